// The clock badge. Placeholder until the clock is built (it will register MI listener 2).
export function createClockBadge(): void {}
