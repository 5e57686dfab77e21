// @ts-check
// The I/O menu and, on the real program, the desktop's own dialogs driven with
// real keys: save as, save, open, a refused file, the unsaved-edits question and
// the window's title.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync, existsSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { openApp, engine } from './lib/app.mjs';
import { dropOnWindow } from './lib/drag-source.mjs';
import { poll, sleep, waitFor } from './lib/waiting.mjs';

const menuState = () => {
  const menu = document.getElementById('IOMENU');
  return {
    visibility: menu.style.visibility,
    labels: [...menu.children].map((entry) => entry.textContent),
    disabled: [...menu.children].map((entry) => entry.getAttribute('aria-disabled')),
    titles: [...menu.children].map((entry) => /** @type {HTMLElement} */ (entry).title),
  };
};
const ioItem = '#CONTROLBAR > span.sCONTROLBARITEM:nth-of-type(5)';
const entry = (k) => `#IOMENU > span:nth-child(${k + 1})`;

function xdotool(...args) {
  return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
}

/** Waits for a window whose name matches `name` and returns its id. */
async function windowNamed(name) {
  const ids = () => {
    try {
      return xdotool('search', '--onlyvisible', '--name', name).split('\n').filter(Boolean);
    } catch {
      return []; // none yet
    }
  };
  const { value, met } = await poll(ids, (found) => found.length > 0, { timeout: 15000, every: 100 });
  if (!met) throw new Error(`no window named ${name}`);
  return value[value.length - 1];
}

function isShown(id) {
  try {
    return xdotool('search', '--onlyvisible', '--name', '.*').split('\n').includes(id);
  } catch {
    return false;
  }
}

async function windowGone(id, timeout = 10000) {
  return (await poll(() => isShown(id), (shown) => !shown, { timeout, every: 100 })).met;
}

/** Waits for `check` to find something (for at most 10 s); resolves with what it found. @returns {Promise<any>} */
const until = (what, check) => waitFor(what, check, Boolean, { timeout: 10000, every: 100 });

/** Types a path into a file dialog's location and accepts it. */
async function answerFileDialog(title, path) {
  const dialog = await windowNamed(title);
  xdotool('windowactivate', '--sync', dialog);
  await sleep(300);
  // Control+L opens the location field in an open dialog; in a save dialog the name field has focus.
  if (title.startsWith('Open')) xdotool('key', '--clearmodifiers', 'ctrl+l');
  xdotool('key', '--clearmodifiers', 'ctrl+a');
  xdotool('type', '--delay', '20', path);
  await sleep(300);
  // The first Return may only accept the location's completion.
  for (let attempt = 0; attempt < 3; attempt += 1) {
    xdotool('key', '--clearmodifiers', 'Return');
    if (await windowGone(dialog, 3000)) return;
  }
  throw new Error(`the dialog ${title} stays open`);
}

/** Folders the tests write their files into, removed at the end. */
const folders = [];
function newFolder(prefix) {
  const folder = mkdtempSync(join(tmpdir(), prefix));
  folders.push(folder);
  return folder;
}

describe('I/O menu', () => {
  let app;
  before(async () => {
    app = await openApp({ keepsState: true });
  });
  after(async () => {
    await app?.close();
    for (const folder of folders) rmSync(folder, { recursive: true, force: true });
  });

  it('opens beside its item with its entries in the chosen language, and Escape or a click elsewhere closes it', async () => {
    assert.equal((await app.eval(menuState)).visibility, 'hidden');
    await app.click(ioItem);
    const open = await app.eval(menuState);
    assert.equal(open.visibility, 'visible');
    assert.deepEqual(open.labels, ['open…', 'save', 'save as…', 'export PDF…']);
    // In a browser the entries need the program and say so; in the program they work.
    const inProgram = engine === 'webkit';
    assert.deepEqual(open.disabled, inProgram ? [null, null, null, null] : ['true', 'true', 'true', 'true']);
    assert.deepEqual(open.titles, Array(4).fill(inProgram ? '' : 'only in the quor program'));
    const [menu, item] = [await app.rect('#IOMENU'), await app.rect(ioItem)];
    assert.ok(Math.abs(menu.left - item.left) < 2 && menu.top >= item.top, JSON.stringify({ menu, item }));

    await app.keys('\uE00C');
    assert.equal((await app.eval(menuState)).visibility, 'hidden');
    await app.click(ioItem);
    assert.equal((await app.eval(menuState)).visibility, 'visible');
    await app.click('#BASE', 900, 600);
    assert.equal((await app.eval(menuState)).visibility, 'hidden');
    await app.click(ioItem);
    await app.click(ioItem);
    assert.equal((await app.eval(menuState)).visibility, 'hidden');

    // German: the bar's item reads "E/A" and the entries follow.
    await app.click('#CONTROLBAR > span.sCONTROLBARITEM:nth-of-type(11)');
    await app.click('.sLANGUAGESYMBOLSMENU > span:nth-of-type(4)');
    await app.click(ioItem);
    const german = await app.eval(menuState);
    assert.deepEqual(german.labels, ['öffnen…', 'speichern', 'speichern unter…', 'als PDF exportieren…']);
    await app.keys('\uE00C');
    await app.click('#CONTROLBAR > span.sCONTROLBARITEM:nth-of-type(11)');
    await app.click('.sLANGUAGESYMBOLSMENU > span:nth-of-type(1)');
  });

  it('saves, opens and asks about unsaved edits through the desktop dialogs', { skip: engine !== 'webkit' && 'the dialogs are the program’s' }, async () => {
    const folder = newFolder('quor-io-');
    const saved = join(folder, 'saved');
    await app.eval(() => window.quorPage.loadChapter(7));
    const windowName = () => xdotool('getwindowname', xdotool('search', '--onlyvisible', '--class', 'quor').split('\n')[0]);

    // Save as…: the name typed without its extension gets ".quor".
    await app.click(ioItem);
    await app.click(entry(2));
    await answerFileDialog('Save the lines', saved);
    await until('the saved file', () => existsSync(saved + '.quor'));
    const text = await app.eval(() => window.quorPage.linesFileText());
    assert.equal(readFileSync(saved + '.quor', 'utf8'), text);
    assert.match(text, /^quor-lines 1\ntitle: an introductory mix/);
    await until('the title naming the file', () => windowName() === 'saved.quor \u2014 quor');
    assert.deepEqual(readdirSync(folder), ['saved.quor']);

    // An edit marks the title; Save writes to the same file without a dialog.
    await app.click('#T2', 5, 10);
    await app.keys('Z');
    await until('the title marking unsaved edits', () => windowName() === '\u2022 saved.quor \u2014 quor');
    await app.click(ioItem);
    await app.click(entry(1));
    await until('the edit in the file', () => readFileSync(saved + '.quor', 'utf8') !== text);
    assert.equal(readFileSync(saved + '.quor', 'utf8'), await app.eval(() => window.quorPage.linesFileText()));
    await until('the title without the mark', () => windowName() === 'saved.quor \u2014 quor');

    // Save as… into a folder that cannot be written to: the message says so, the window keeps its file.
    await app.click(ioItem);
    await app.click(entry(2));
    await answerFileDialog('Save the lines', '/sys/quor-denied.quor');
    await until('the write failure', async () =>
      /could not save “quor-denied\.quor”: the folder cannot be written to/.test(
        await app.eval(() => document.getElementById('IOMESSAGE').textContent),
      ),
    );
    assert.equal(windowName(), 'saved.quor \u2014 quor');
    assert.equal(existsSync('/sys/quor-denied.quor'), false);

    // Export PDF…: the lines as drawn, as text a reader can search.
    await app.click(ioItem);
    await app.click(entry(3));
    await answerFileDialog('Export the lines as PDF', join(folder, 'lines.pdf'));
    await until('the PDF', () => existsSync(join(folder, 'lines.pdf')));
    const pdfText = execFileSync('pdftotext', [join(folder, 'lines.pdf'), '-'], { encoding: 'utf8' });
    assert.match(pdfText, /Distance/);
    assert.match(pdfText, /entities take values/);
    assert.deepEqual(readdirSync(folder).sort(), ['lines.pdf', 'saved.quor']);

    // Open…: a file written by hand, in the language chosen now.
    const mine = join(folder, 'mine.quor');
    writeFileSync(mine, 'quor-lines 1\r\ntitle: by hand\r\n<x-></x-><t-><k-g L=1></k-g></t-><script>window.__ran = 1</script>\r\n' +
      '<x-></x-><t-><e-n>Distance</e-n></t->&#8203;<t-><p- _==></p-></t->&#8203;<t-><l->42</l-><u->km</u-></t->\r\n');
    await app.click(ioItem);
    await app.click(entry(0));
    await answerFileDialog('Open lines', mine);
    await until('the opened file', async () => (await app.eval(() => window.quorPage.OpenedLinesFile?.Name)) === 'mine.quor');
    const opened = await app.eval(() => ({
      title: window.quorPage.TitleLine.textContent,
      rows: document.querySelectorAll('#BASE > div[id^="T"]').length,
      message: document.getElementById('IOMESSAGE').textContent,
      ran: window.__ran ?? 0,
    }));
    assert.match(opened.title, /^mine\.quor\s+by hand$/);
    assert.equal(opened.rows, 2);
    assert.match(opened.message, /mine\.quor.*1 line held markup that was left out/);
    assert.equal(opened.ran, 0);
    await until('the title naming the opened file', () => windowName() === 'mine.quor \u2014 quor');

    // A refused file: the lines stay, the message names the file and the reason.
    const bad = join(folder, 'bad.quor');
    writeFileSync(bad, Buffer.from([0x71, 0x75, 0x6f, 0x72, 0xe9, 0x0a]));
    await app.click(ioItem);
    await app.click(entry(0));
    await answerFileDialog('Open lines', bad);
    await until('the refusal', async () => /bad\.quor.*not UTF-8/.test(await app.eval(() => document.getElementById('IOMESSAGE').textContent)));
    assert.equal(await app.eval(() => window.quorPage.OpenedLinesFile?.Name), 'mine.quor');

    // Unsaved edits and a chapter pick: Cancel keeps them, Discard lets the chapter in.
    await app.click('#T1', 5, 10);
    await app.keys('Q');
    await until('the mark', () => windowName().startsWith('\u2022 '));
    await app.eval(() => void window.quorPage.LinesDocument.loadChapter(3));
    let question = await until('the question', () => {
      try {
        return xdotool('search', '--onlyvisible', '--class', 'quor').split('\n').find((id) => xdotool('getwindowname', id) === '');
      } catch {
        return undefined;
      }
    });
    xdotool('windowactivate', '--sync', question);
    xdotool('key', '--clearmodifiers', 'Escape');
    assert.equal(await windowGone(question), true);
    assert.equal(await app.eval(() => window.quorPage.OpenedLinesFile?.Name), 'mine.quor');
    await app.eval(() => void window.quorPage.LinesDocument.loadChapter(3));
    question = await until('the question again', () => {
      try {
        return xdotool('search', '--onlyvisible', '--class', 'quor').split('\n').find((id) => xdotool('getwindowname', id) === '');
      } catch {
        return undefined;
      }
    });
    xdotool('windowactivate', '--sync', question);
    xdotool('key', '--clearmodifiers', 'alt+d');
    await until('chapter 3', async () => (await app.eval(() => window.quorPage.TitleLine.querySelector('b')?.textContent)) === '3');
    await until('the plain title', () => windowName() === 'quor');
    assert.equal(readFileSync(mine, 'utf8').includes('Q'), false);
  });

  it('opens a .quor file dropped on the window', { skip: engine !== 'webkit' && 'drops reach the program’s window' }, async () => {
    const folder = newFolder('quor-drop-');
    const file = join(folder, 'dropped.quor');
    writeFileSync(file, 'quor-lines 1\ntitle: dropped here\n<x-></x-><t-><e-n>Dropped</e-n></t->\n');
    await app.eval(() => window.quorPage.loadChapter(12));
    await dropOnWindow(`file://${file}`);
    await until('the dropped file', async () => (await app.eval(() => window.quorPage.OpenedLinesFile?.Name)) === 'dropped.quor');
    assert.match(await app.eval(() => window.quorPage.TitleLine.textContent), /^dropped\.quor\s+dropped here$/);
    assert.equal(await app.eval(() => location.href), 'quor://app/index.html');
    await until('the title naming the dropped file', () => {
      try {
        return xdotool('search', '--onlyvisible', '--name', '^dropped\\.quor — quor$');
      } catch {
        return undefined;
      }
    });
  });

  it('asks before the window closes with unsaved edits: Cancel keeps it, Save writes the file and closes', { skip: engine !== 'webkit' && 'the window is the program’s' }, async () => {
    const folder = newFolder('quor-close-');
    const file = join(folder, 'closing.quor');
    await app.eval(() => window.quorPage.loadChapter(7));
    await app.click(ioItem);
    await app.click(entry(2));
    await answerFileDialog('Save the lines', file);
    const quorWindow = await until('the window named after the file', () => {
      try {
        return xdotool('search', '--onlyvisible', '--name', '^closing\\.quor').split('\n')[0];
      } catch {
        return undefined;
      }
    });
    await app.click('#T2', 5, 10);
    await app.keys('Y');
    await until('the mark', () => xdotool('getwindowname', quorWindow).startsWith('\u2022 '));
    const before = readFileSync(file, 'utf8');

    const question = async () =>
      until('the question', () => {
        try {
          return xdotool('search', '--onlyvisible', '--class', 'quor').split('\n').find((id) => id !== quorWindow && xdotool('getwindowname', id) === '');
        } catch {
          return undefined;
        }
      });
    xdotool('windowactivate', '--sync', quorWindow);
    xdotool('key', '--clearmodifiers', 'alt+F4');
    let asked = await question();
    xdotool('windowactivate', '--sync', asked);
    await sleep(300);
    xdotool('key', '--clearmodifiers', 'Escape');
    assert.equal(await windowGone(asked), true);
    assert.equal(isShown(quorWindow), true);
    assert.equal(readFileSync(file, 'utf8'), before);

    xdotool('windowactivate', '--sync', quorWindow);
    xdotool('key', '--clearmodifiers', 'alt+F4');
    asked = await question();
    xdotool('windowactivate', '--sync', asked);
    await sleep(300);
    xdotool('key', '--clearmodifiers', 'alt+s');
    const after = await until('the saved edit', () => {
      const now = readFileSync(file, 'utf8');
      return now !== before && now;
    });
    assert.match(after, /Y/);
    assert.equal(await windowGone(quorWindow, 15000), true);
    app = null; // the window, and with it the session, has ended
  });
});
