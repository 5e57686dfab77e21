// The languages of the notation's keyword tables and of the labels, by index:
// 0 English, 1 Spanish, 2 French, 3 German, 4 Italian, 5 Czech.
export const LanguageCount = 6;
