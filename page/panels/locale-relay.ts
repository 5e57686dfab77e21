// The LOCALE relay: one language choice becomes two MI announcements. Placeholder.
export function listenLocaleRelay(): void {}
