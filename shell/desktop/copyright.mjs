// Writes the package's copyright file: quor's own notice, then every component
// the program carries inside its page store, with its licence text taken from
// the installed npm package so the two cannot drift apart.
// Usage: node shell/desktop/copyright.mjs OUT   (run from the repository root)
import { readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const [out] = process.argv.slice(2);
if (!out) throw new Error('usage: copyright.mjs OUT');
const modules = join(process.cwd(), 'node_modules');

// What page/build.mjs copies into the page: the web fonts, jQuery and X3DOM.
const FONTS = [
  '@fontsource/source-sans-3',
  '@fontsource-variable/source-sans-3',
  '@fontsource/eb-garamond',
  '@fontsource/caladea',
  '@fontsource/petit-formal-script',
  '@fontsource-variable/stix-two-text',
];
const JQUERY = { pkg: 'jquery', licenseFile: 'LICENSE.txt' };
const X3DOM = 'x3dom';

// X3DOM's npm package ships no licence file; it is offered under MIT or GPL-3.0
// (package.json), and quor takes it under MIT.
const MIT = `Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in
all copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
THE SOFTWARE.`;

const manifest = async (pkg) => JSON.parse(await readFile(join(modules, pkg, 'package.json'), 'utf8'));
const title = async (pkg) => {
  const { name, version, license } = await manifest(pkg);
  return `${name} ${version} (${license})`;
};
const rule = (heading) => `\n${heading}\n${'='.repeat(heading.length)}\n`;

const parts = [
  `quor

Copyright: the quor developers.
No licence has been granted for quor yet: all rights are reserved.

The program carries the components below inside its page store. Each keeps its
own copyright and licence.`,
];

// Each font's notice is its own; the licence that follows it is the same SIL
// Open Font License 1.1 for all, printed once.
parts.push(rule('Web fonts'));
let fontLicense;
for (const pkg of FONTS) {
  const text = await readFile(join(modules, pkg, 'LICENSE'), 'utf8');
  const split = text.search(/^-{10,}$/m);
  if (split < 0) throw new Error(`${pkg}: no licence text in LICENSE`);
  const body = text.slice(split).trim();
  if (fontLicense !== undefined && body !== fontLicense) throw new Error(`${pkg}: another font licence`);
  fontLicense = body;
  parts.push(`${await title(pkg)}\n${text.slice(0, split).trim()}\n`);
}
parts.push(fontLicense);

parts.push(rule('jQuery'));
parts.push(await title(JQUERY.pkg));
parts.push((await readFile(join(modules, JQUERY.pkg, JQUERY.licenseFile), 'utf8')).trim());

parts.push(rule('X3DOM'));
parts.push(`${await title(X3DOM)}
Copyright the X3DOM authors (https://www.x3dom.org)

X3DOM is offered under the MIT licence or the GNU General Public License,
version 3 (on Debian systems in /usr/share/common-licenses/GPL-3); quor takes
it under the MIT licence:

${MIT}`);

await writeFile(out, parts.join('\n') + '\n');
