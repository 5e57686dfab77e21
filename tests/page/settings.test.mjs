// @ts-check
// The settings panel (control-bar item 0) and the settings kept between starts.
// A plain --automation start uses the defaults and keeps nothing, on both engines
// (Chromium has no shell at all). The real program is also started with a settings
// folder of the test's own (--test-config-home, honoured only with --automation):
// the same reading and writing as a normal start under $XDG_CONFIG_HOME, with the
// page state read through WebDriver. The report on standard error is checked on a
// normal start in shell/tests/program_smoke.mjs.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { engine, openApp } from './lib/app.mjs';
import { collectErrors } from './lib/in-page.mjs';
import { importPageModule } from './lib/page-module.mjs';
import { poll } from './lib/waiting.mjs';

/** @type {typeof import('../../page/panels/label-tables')} */
const { ControlBarLabels, SettingsLabel, SettingsPanelLabels: PANEL_LABELS } = await importPageModule('page/panels/label-tables.ts');
const TITLES = ControlBarLabels[0];
const STATUS_ROW = { kept: SettingsLabel.Kept, notkept: SettingsLabel.NotKept, thisrunonly: SettingsLabel.ThisRunOnly };
const column = (language) => PANEL_LABELS.map((row) => row[language]);
const DEFAULTS = { Language: 0, DaytimeMode: '--n', MasterFontSize: 16 };
const ITEM_0 = '#CONTROLBAR > :nth-child(4)';
const ITEM_9 = '#CONTROLBAR > :nth-child(13)';

/** What the page shows and holds of the settings now. */
function pageState() {
  const q = window.quorPage;
  const text = (id) => document.getElementById(id).textContent;
  return {
    start: q.StartSettings,
    kept: q.SettingsPanel.Settings,
    status: q.SettingsPanel.Status,
    language: q.ElementLanguageIndex,
    item0: q.ControlBar.Bar.children[3].textContent,
    mode: q.GlobalSettings.DaytimeMode,
    themeMode: q.ThemeState.ModePrefix,
    body: getComputedStyle(document.body).backgroundColor,
    fontSize: getComputedStyle(document.documentElement).fontSize,
    title: text('SETTINGSTITLE'),
    textSize: text('SETTINGSTEXTSIZE'),
    statusText: text('SETTINGSSTATUS'),
    visibility: document.getElementById('SETTINGS').style.visibility,
  };
}

/** The panel's labels as shown, in the order of the label table's first six rows. */
function shownPanelLabels() {
  const panel = document.getElementById('SETTINGS');
  const [, language, , dayNight, choices, textSize, , restore] = panel.children;
  return [
    language.textContent,
    dayNight.textContent,
    choices.children[0].textContent,
    choices.children[1].textContent,
    textSize.textContent,
    restore.textContent,
  ];
}

/** Waits until every change sent to be kept has its answer. */
async function settled(app) {
  const read = () => app.eval(() => window.quorPage.SettingsPanel);
  const { value, met } = await poll(read, (panel) => panel.Answered === panel.Writes, { timeout: 10000, every: 50 });
  if (!met) throw new Error(`${value.Writes - value.Answered} settings changes have no answer`);
  return value.Writes;
}

const writes = (app) => app.eval(() => window.quorPage.SettingsPanel.Writes);
const errors = (app) => app.eval(() => window.__errors ?? []);

describe('settings panel, started with the defaults (kept nowhere)', () => {
  let app;
  before(async () => {
    app = await openApp();
    await app.eval(collectErrors, { rejections: true });
  });
  after(async () => {
    await app?.close();
  });

  it('starts as specified, opens from item 0 and is labelled in six languages', async () => {
    const start = await app.eval(pageState);
    assert.deepEqual(start.start, { ...DEFAULTS, Kept: false });
    assert.deepEqual(start.kept, DEFAULTS);
    assert.deepEqual([start.language, start.mode, start.fontSize, start.visibility], [0, '--n', '16px', 'hidden']);
    await app.click(ITEM_0);
    assert.equal((await app.eval(pageState)).visibility, 'visible');
    // Each language from the panel takes the language menu's road: the bar, the
    // notation and the panel follow; English last.
    for (const language of [1, 2, 3, 4, 5, 0]) {
      await app.click(`#SETTINGSLANGUAGE${language}`);
      await settled(app);
      const state = await app.eval(pageState);
      assert.deepEqual(
        [state.language, state.item0, state.title, state.kept.Language, state.status],
        [language, TITLES[language], TITLES[language], language, 'thisrunonly'],
        `language ${language}`,
      );
      assert.equal(state.statusText, PANEL_LABELS[STATUS_ROW.thisrunonly][language]);
      assert.deepEqual(await app.eval(shownPanelLabels), column(language).slice(0, 6), `language ${language}`);
      assert.deepEqual(await app.eval(() => window.quorPage.LocaleTables.cthSettingsPanelLabel), column(language));
    }
    assert.deepEqual(await errors(app), []);
  });

  it("follows the bar's language menu in its labels without changing the language kept", async () => {
    const before = await writes(app);
    await app.click(ITEM_9);
    await app.click('.sLANGUAGESYMBOLSMENU > span:nth-of-type(4)');
    const state = await app.eval(pageState);
    assert.deepEqual([state.language, state.title, state.kept.Language], [3, TITLES[3], 0]);
    assert.deepEqual(await app.eval(shownPanelLabels), column(3).slice(0, 6));
    assert.equal(await writes(app), before, 'the language menu keeps nothing');
    // Choosing the kept language in the panel applies it again, and keeps nothing new.
    await app.click('#SETTINGSLANGUAGE0');
    assert.deepEqual([(await app.eval(pageState)).language, await writes(app)], [0, before]);
  });

  it('applies day or night and the text size at once, and restores the defaults', async () => {
    await app.click('#SETTINGSDAY');
    await app.click('#SETTINGSLARGER');
    await app.click('#SETTINGSLARGER');
    await app.click('#SETTINGSSMALLER');
    await settled(app);
    const changed = await app.eval(pageState);
    assert.deepEqual(changed.kept, { Language: 0, DaytimeMode: '--d', MasterFontSize: 17 });
    assert.deepEqual(
      [changed.mode, changed.themeMode, changed.body, changed.fontSize, changed.textSize],
      ['--d', '--d', 'rgb(255, 255, 255)', '17px', '17 px'],
    );
    // The switch in the bar shows the theme in force, as after its own click.
    assert.match(await app.eval(() => /** @type {HTMLImageElement} */ (document.getElementById('DAYTIMESWITCHIMAGE')).src), /^data:image\/png/);
    await app.click('#SETTINGSLANGUAGE4');
    await app.click('#SETTINGSRESTORE');
    await settled(app);
    const restored = await app.eval(pageState);
    assert.deepEqual(restored.kept, DEFAULTS);
    assert.deepEqual(
      [restored.language, restored.mode, restored.body, restored.fontSize, restored.status],
      [0, '--n', 'rgb(17, 17, 18)', '16px', 'thisrunonly'],
    );
    if (engine === 'webkit') {
      // A plain --automation run writes no settings where a normal start keeps them.
      assert.equal(existsSync(join(/** @type {string} */ (process.env.XDG_CONFIG_HOME), 'quor')), false);
    }
    await app.click('#SETTINGSCLOSE');
    assert.equal((await app.eval(pageState)).visibility, 'hidden');
    assert.deepEqual(await errors(app), []);
  });

  it('closes, as a menu does, on Escape and on a click elsewhere', async () => {
    for (const close of [() => app.keys('\uE00C'), () => app.click('#CONTROLBAR > :nth-child(7)'), () => app.click('#BASE')]) {
      await app.click(ITEM_0);
      assert.equal((await app.eval(pageState)).visibility, 'visible');
      await close();
      assert.equal((await app.eval(pageState)).visibility, 'hidden', String(close));
    }
    await app.keys('\uE00C'); // the I/O menu the second case opened
    assert.deepEqual(await errors(app), []);
  });
});

/** A settings folder of the test's own, with `file` (text, or a folder by that name) in its quor folder. */
function settingsHome(file) {
  const home = mkdtempSync(join(tmpdir(), 'quor-settings-'));
  const path = join(home, 'quor', 'settings.ini');
  if (file !== undefined) {
    mkdirSync(join(home, 'quor'));
    if (file === 'a folder') mkdirSync(path);
    else writeFileSync(path, file);
  }
  return { home, path, args: [`--test-config-home=${home}`] };
}

/** The file's bytes; 'a folder' for a folder; null when there is nothing. */
const fileOf = (path) => {
  if (!existsSync(path)) return null;
  return statSync(path).isDirectory() ? 'a folder' : readFileSync(path);
};

describe('settings kept in a folder of its own (the real program)', { skip: engine !== 'webkit' && 'the browser has no shell to keep settings' }, () => {
  it('starts with the defaults without a file; a change writes it, and the next load starts with it', async () => {
    const { home, path, args } = settingsHome();
    const app = await openApp({ programArgs: args });
    try {
      const start = await app.eval(pageState);
      assert.deepEqual(start.start, { ...DEFAULTS, Kept: true });
      assert.deepEqual([start.language, start.mode, start.fontSize], [0, '--n', '16px']);
      assert.equal(existsSync(join(home, 'quor')), false, 'starting writes nothing');
      await app.click(ITEM_0);
      await app.click('#SETTINGSLANGUAGE2');
      await app.click('#SETTINGSDAY');
      await app.click('#SETTINGSLARGER');
      await settled(app);
      const changed = await app.eval(pageState);
      assert.deepEqual([changed.status, changed.statusText], ['kept', PANEL_LABELS[STATUS_ROW.kept][2]]);
      assert.equal(
        readFileSync(path, 'utf8'),
        "# quor's settings, written by quor when they are changed in its settings panel.\n" +
          '[Settings]\nLanguage=fr\nDayNight=day\nTextSize=17\n',
      );
      // A new load of the page (F5) starts as now kept.
      await app.reload();
      const again = await app.eval(pageState);
      assert.deepEqual(again.start, { Language: 2, DaytimeMode: '--d', MasterFontSize: 17, Kept: true });
      assert.deepEqual(
        [again.language, again.item0, again.mode, again.body, again.fontSize],
        [2, TITLES[2], '--d', 'rgb(255, 255, 255)', '17px'],
      );
      await app.click(ITEM_0);
      await app.click('#SETTINGSRESTORE');
      await settled(app);
      assert.equal((await app.eval(pageState)).status, 'kept');
      assert.match(readFileSync(path, 'utf8'), /\[Settings\]\nLanguage=en\nDayNight=night\nTextSize=16\n$/);
    } finally {
      await app.close();
      rmSync(home, { recursive: true, force: true });
    }
  });

  // [case, the file, the settings the page starts with]
  /** @type {[string, string | Buffer, typeof DEFAULTS][]} */
  const cases = [
    ['the language', '[Settings]\nLanguage=de\n', { Language: 3, DaytimeMode: '--n', MasterFontSize: 16 }],
    ['day', '[Settings]\nDayNight=day\n', { Language: 0, DaytimeMode: '--d', MasterFontSize: 16 }],
    ['the text size', '[Settings]\nTextSize=24\n', { Language: 0, DaytimeMode: '--n', MasterFontSize: 24 }],
    ['every setting', '# mine\n[Settings]\nLanguage=cs\nDayNight=day\nTextSize=20\n', { Language: 5, DaytimeMode: '--d', MasterFontSize: 20 }],
    ['a corrupt file', Buffer.from([0x00, 0xff, 0x5b, 0x5b, 0x0a, 0x3d, 0x0a, 0xc3, 0x28, 0x1b, 0x5b, 0x32, 0x4a]), DEFAULTS],
    ['unknown keys and bad values', '[Settings]\nLanguage=fr\nColour=red\nDayNight=dusk\nTextSize=99\n[Window]\nWidth=3\n', { Language: 2, DaytimeMode: '--n', MasterFontSize: 16 }],
    ['a file that cannot be read', 'a folder', DEFAULTS],
  ];
  for (const [name, file, expected] of cases) {
    it(`starts with ${name} and leaves the file as it was`, async () => {
      const { home, path, args } = settingsHome(file);
      const before = fileOf(path);
      const app = await openApp({ programArgs: args });
      try {
        await app.eval(collectErrors, { rejections: true });
        const state = await app.eval(pageState);
        assert.deepEqual(state.start, { ...expected, Kept: true });
        assert.deepEqual(state.kept, expected);
        assert.deepEqual(
          [state.language, state.item0, state.mode, state.themeMode, state.body, state.fontSize],
          [
            expected.Language,
            TITLES[expected.Language],
            expected.DaytimeMode,
            expected.DaytimeMode,
            expected.DaytimeMode === '--d' ? 'rgb(255, 255, 255)' : 'rgb(17, 17, 18)',
            `${expected.MasterFontSize}px`,
          ],
        );
        // The keywords of the lines draw in the language kept.
        const language = await app.eval(() => window.quorPage.ElementLanguageIndex);
        assert.equal(language, expected.Language);
        assert.deepEqual(await errors(app), []);
      } finally {
        await app.close();
        assert.deepEqual(fileOf(path), before, 'the file is not rewritten');
        rmSync(home, { recursive: true, force: true });
      }
    });
  }

  it('with a read-only folder: a change applies, is reported as not kept, and the file stays', async (t) => {
    const { home, path, args } = settingsHome('[Settings]\nDayNight=day\n');
    const folder = join(home, 'quor');
    execFileSync('chmod', ['0555', folder]);
    // The superuser writes through file modes: make the folder immutable as well.
    let immutable = false;
    if (process.getuid?.() === 0) {
      try {
        execFileSync('chattr', ['+i', folder], { stdio: 'ignore' });
        immutable = true;
      } catch {
        // checked below
      }
    }
    const probe = join(folder, 'probe');
    let writable = true;
    try {
      writeFileSync(probe, '');
      rmSync(probe);
    } catch {
      writable = false;
    }
    if (writable) {
      if (immutable) execFileSync('chattr', ['-i', folder]);
      rmSync(home, { recursive: true, force: true });
      t.skip('no way to make a folder read-only here');
      return;
    }
    const before = fileOf(path);
    const app = await openApp({ programArgs: args });
    try {
      await app.eval(collectErrors, { rejections: true });
      assert.equal((await app.eval(pageState)).mode, '--d');
      await app.click(ITEM_0);
      await app.click('#SETTINGSLARGER');
      await settled(app);
      const english = await app.eval(pageState);
      assert.deepEqual(
        [english.fontSize, english.kept.MasterFontSize, english.status, english.statusText],
        ['17px', 17, 'notkept', PANEL_LABELS[STATUS_ROW.notkept][0]],
      );
      await app.click('#SETTINGSLANGUAGE5');
      await settled(app);
      const czech = await app.eval(pageState);
      assert.deepEqual(
        [czech.language, czech.status, czech.statusText],
        [5, 'notkept', PANEL_LABELS[STATUS_ROW.notkept][5]],
      );
      assert.deepEqual(await errors(app), []);
    } finally {
      await app.close();
      if (immutable) execFileSync('chattr', ['-i', folder]);
      execFileSync('chmod', ['0755', folder]);
      assert.deepEqual(fileOf(path), before, 'the file stays as it was');
      assert.deepEqual(readFileSync(path, 'utf8').length > 0, true);
      rmSync(home, { recursive: true, force: true });
    }
  });
});
