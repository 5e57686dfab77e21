// The assistant panel, the 3D scene panel, the command table and the demo (CONTROLBAR listener 3). Placeholders.
export function createAssistantPanel(): void {}
export function createScenePanel(): void {}
export function createCommandTable(): void {}
export function listenAssistantDemo(): void {}
