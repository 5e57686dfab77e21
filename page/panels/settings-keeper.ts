// Keeping the settings for the next start: the desktop shell writes them when
// asked over its command bridge. The page names no file; without the shell (a
// browser) or in a run that keeps nothing, a change applies for this run only.
import { settingsWriteArguments, type KeptSettings } from '../start-settings';

/** What became of a change: kept, not kept (the shell could not write), or never meant to be kept. */
export type KeepingOutcome = 'kept' | 'notkept' | 'thisrunonly';

interface ShellBridge {
  invoke(command: string, args: unknown): Promise<unknown>;
}

function shellBridge(): ShellBridge | undefined {
  const shell = (window as unknown as { quorShell?: Partial<ShellBridge> }).quorShell;
  return typeof shell?.invoke === 'function' ? (shell as ShellBridge) : undefined;
}

/** Asks the shell to keep `settings`; resolves with the outcome and never rejects. */
export async function keepSettings(settings: KeptSettings, keptByShell: boolean): Promise<KeepingOutcome> {
  const shell = shellBridge();
  if (!keptByShell || !shell) return 'thisrunonly';
  try {
    await shell.invoke('settings_write', settingsWriteArguments(settings));
    return 'kept';
  } catch {
    return 'notkept';
  }
}
