// The README's Selenium example, run as written against the built program
// (Debian's python3 with python3-selenium, WebKitWebDriver on the PATH).
//   xvfb-run -a node shell/desktop/tests/readme_selenium.mjs /abs/build/quor
import { it } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

const [program] = process.argv.slice(2);
assert.ok(program?.startsWith('/'), 'usage: readme_selenium.mjs /abs/quor');

it("drives the program with Selenium's WebKitGTK driver as the README shows", () => {
  const readme = readFileSync(new URL('../../../README.md', import.meta.url), 'utf8');
  const blocks = [...readme.matchAll(/^```python\n([\s\S]*?)^```$/gm)].map((m) => m[1]);
  assert.equal(blocks.length, 1, 'one Python example in the README');
  // The example names the installed program; this run uses the one just built.
  const installed = '"/usr/bin/quor"';
  assert.equal(blocks[0].split(installed).length, 2, `the example names ${installed} once`);
  const script = blocks[0].replace(installed, JSON.stringify(program));

  // Debian's interpreter, which has python3-selenium, whatever else is on the PATH.
  const result = spawnSync('/usr/bin/python3', ['-'], { input: script, encoding: 'utf8', timeout: 180000 });
  assert.equal(result.status, 0, result.stderr);
  assert.equal(result.stdout, 'quor\n');
});
