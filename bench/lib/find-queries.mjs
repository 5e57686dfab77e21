// @ts-check
// What the benchmarks type into the find box, a letter at a time: keywords in
// two languages, a phrase, a name, one letter found everywhere, and nothing found.
export const FIND_QUERIES = ['deben', 'egalite', 'must be', 'planets', 'e', 'zzqx'];
