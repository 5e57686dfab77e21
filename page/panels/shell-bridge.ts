// The quor program's command bridge (window.quorShell), when the page runs in
// the program; null in a plain browser.

export interface QuorShell {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
}

export function quorShell(): QuorShell | null {
  const shell = (window as unknown as { quorShell?: QuorShell }).quorShell;
  return shell !== undefined && typeof shell.invoke === 'function' ? shell : null;
}
