// The editing engine: KEYBOARD and WE become pending operations, STIX performs them.
// Placeholders until the engine is built: they register nothing yet.
export function listenWheelAndKeyboard(): void {}
export function listenDispatchOperation(): void {}
