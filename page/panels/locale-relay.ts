// The LOCALE relay: one language choice becomes two MI announcements. The
// notation takes the new index from the first, so that the lines redrawn on the
// second already draw their keywords in the new language.
import { listen, raise, type LocaleDetail } from '../bus';

export function relayLocale(detail: LocaleDetail): void {
  raise('MI', { Category: 'LANGUAGEchangedCUSTOMELEMENTS!', Arg1: detail.Arg1, Arg2: '', Arg3: '' });
  raise('MI', { Category: detail.Category, Arg1: detail.Arg1, Arg2: detail.Arg2, Arg3: detail.Arg3 });
}

/** Start-up step 21: the one LOCALE listener. */
export function listenLocaleRelay(): void {
  listen('LOCALE', relayLocale);
}
