// The keyboard classifier: keydown/keyup become KEYBOARD events, the wheel WE events.
// Placeholder until the classifier is built: registers nothing yet.
export function installKeyboardClassifier(): void {}
