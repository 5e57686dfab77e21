// STUB (owner: line-view helper)
export function createOperationState(): void {}
export function operationState(): unknown { return {}; }
