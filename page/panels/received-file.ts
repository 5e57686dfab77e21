// A lines file the program hands over (its command line, a second launch, a
// drop): shown once unsaved edits are settled; the answer is the message shown.
import { ioMenu } from './io-menu';
import { lineFileDocument } from './lines-document';

export async function receiveLinesFile(text: string, name: string): Promise<string> {
  const lines = lineFileDocument();
  if (!(await lines.mayReplace())) return '';
  const message = lines.receive(String(text), String(name));
  ioMenu().showMessage(message);
  return message;
}
