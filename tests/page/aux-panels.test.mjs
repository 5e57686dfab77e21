// @ts-check
// The auxiliary panels at start, shown by their triggers and closed by their
// close sensors, and the sticky note under the real pointer. Control-bar items
// are raised as CONTROLBAR events.
import { after, before, beforeEach, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { engine, openApp } from './lib/app.mjs';
import { assistantEntries, controlBar, panelVisibility } from './lib/panels.mjs';
import { collectErrors } from './lib/in-page.mjs';
import { sleep, waitFor } from './lib/waiting.mjs';

let app;
before(async () => {
  app = await openApp();
});
after(() => app?.close());

describe('panels at start', () => {
  before(() => app.reload());

  it('are built hidden, placed in percent of the window, and published', async () => {
    const state = await app.eval(() => {
      const page = window.quorPage;
      const box = (element) => {
        const r = element.getBoundingClientRect();
        const pc = (v, of) => Math.round((v / of) * 1000) / 10;
        return [pc(r.left, innerWidth), pc(r.top, innerHeight), pc(r.width, innerWidth), pc(r.height, innerHeight)];
      };
      const z = (element) => getComputedStyle(element).zIndex;
      return {
        published: ['AssistantPanel', 'ScenePanel', 'CommandTable', 'ResponseLine'].filter((n) => n in page),
        commands: [typeof page.CommandTable.txt, typeof page.CommandTable.put],
        boxes: {
          UVArea: box(document.getElementById('UVAREA')),
          Assistant: box(page.AssistantPanel.PanelBase),
          Scene: box(page.ScenePanel.OuterDiv),
          Sticker: box(document.getElementById('STICKER')),
          Response: box(document.getElementById('MIRESPONSE')).slice(0, 2),
        },
        z: [document.getElementById('UVAREA'), page.AssistantPanel.PanelBase, page.AssistantPanel.Panel,
          page.ScenePanel.OuterDiv, document.getElementById('STICKER'), document.getElementById('MIRESPONSE')].map(z),
        uvClass: document.getElementById('UVAREA').className,
        response: {
          text: document.getElementById('MIRESPONSE').innerHTML,
          className: document.getElementById('MIRESPONSE').className,
          background: getComputedStyle(document.getElementById('MIRESPONSE')).backgroundColor,
          same: page.ResponseLine.ResponseDIV === document.getElementById('MIRESPONSE'),
        },
        editable: [page.AssistantPanel.Panel, page.ScenePanel.OuterDiv, document.getElementById('NOTE01')].map(
          (e) => [e.isContentEditable, e.spellcheck],
        ),
        alerts: document.querySelectorAll('#ALERT').length,
      };
    });
    assert.deepEqual(state.published, ['AssistantPanel', 'ScenePanel', 'CommandTable', 'ResponseLine']);
    assert.deepEqual(state.commands, ['function', 'function']);
    assert.deepEqual(await app.eval(panelVisibility), {
      UVArea: 'hidden',
      Assistant: 'hidden',
      Scene: 'hidden',
      Sticker: 'hidden',
    });
    assert.deepEqual(state.boxes, {
      UVArea: [10, 21, 62, 54],
      Assistant: [30.5, 0, 38, 39],
      Scene: [21.5, 37, 56, 52],
      Sticker: [40, 10, 10, 5],
      Response: [39, 9],
    });
    assert.deepEqual(state.z, ['20', '29', '30', '40', '21', '11']);
    assert.equal(state.uvClass, 'fOWD');
    assert.deepEqual(state.response, { text: '', className: 'fnt3 blink', background: 'rgb(255, 255, 0)', same: true });
    assert.deepEqual(state.editable, [
      [true, false],
      [true, false],
      [true, false],
    ]);
    assert.equal(state.alerts, 0);
  });

  it('give the UV pane its hint and the dotted columns their 36 lines in the column colour', async () => {
    const state = await app.eval(() => {
      const area = document.getElementById('UVAREA');
      const pane = /** @type {HTMLElement} */ (area.firstElementChild);
      const hint = pane.querySelector('span');
      const column = document.getElementById('LHSDots');
      // the last dot of the column stands on its 36th line
      const range = document.createRange();
      range.selectNodeContents(column);
      const rects = [...range.getClientRects()].filter((r) => r.width > 0);
      return {
        pane: [...pane.childNodes].map((n) => (n.nodeType === Node.TEXT_NODE ? n.textContent : n.nodeName)),
        hint: [hint.textContent, getComputedStyle(hint).color],
        paneBackground: getComputedStyle(pane).backgroundColor,
        glow: getComputedStyle(area.children[1], '::after').boxShadow,
        columns: ['LHSDots', 'RHSDots'].map((id) => {
          const style = getComputedStyle(document.getElementById(id));
          return [style.color, style.textAlign, Math.round((parseFloat(style.lineHeight) / innerHeight) * 10000) / 100];
        }),
        lastDotLine: Math.round((/** @type {DOMRect} */ (rects.at(-1)).top - column.getBoundingClientRect().top) / parseFloat(getComputedStyle(column).lineHeight)),
      };
    });
    assert.deepEqual(state.pane, ['BR', 'BR', 'BR', '\u00A0'.repeat(16), 'SPAN']);
    assert.deepEqual(state.hint, ['dark code = pointer *MyColor', 'rgb(119, 68, 204)']);
    assert.equal(state.paneBackground, 'rgb(10, 10, 12)');
    assert.match(state.glow, /rgb\(60, 50, 100\) 0px 0px 24px 24px/);
    assert.deepEqual(state.columns, [
      ['rgb(85, 68, 153)', 'center', 2.73],
      ['rgb(85, 68, 153)', 'center', 2.73],
    ]);
    assert.equal(state.lastDotLine, 35);
  });
});

describe('showing and closing', () => {
  beforeEach(async () => {
    await app.reload();
    await app.eval(collectErrors);
  });

  /** Clicks the middle of where the close sensor lies over the panel's content; checks the sensor is on top there. */
  /** The scene's runtime loads when the panel first shows: waits until its canvas stands. */
  const runtimeDrawing = () =>
    waitFor('the runtime’s canvas', () => app.eval(() => document.querySelector('.x3dom-canvas') !== null), (shown) => shown);

  async function clickSensorOverContent(sensorOf, contentOf) {
    const point = await app.eval(
      (sensorSource, contentSource) => {
        const sensor = (0, eval)(sensorSource)();
        const content = (0, eval)(contentSource)();
        const s = sensor.getBoundingClientRect();
        const c = content.getBoundingClientRect();
        const left = Math.max(s.left, c.left);
        const right = Math.min(s.right, c.right);
        const top = Math.max(s.top, c.top);
        const bottom = Math.min(s.bottom, c.bottom);
        const x = Math.round((left + right) / 2);
        const y = Math.round((top + bottom) / 2);
        return { overlap: [right - left, bottom - top], x, y, sensorOnTop: document.elementFromPoint(x, y) === sensor };
      },
      sensorOf.toString(),
      contentOf.toString(),
    );
    assert.ok(point.overlap[0] >= 2 && point.overlap[1] >= 2, `the sensor overlaps the content: ${point.overlap}`);
    assert.equal(point.sensorOnTop, true);
    await app.moveTo(point.x, point.y);
    await app.clickPoint(point.x, point.y);
  }

  it('"UV/AST" opens the UV area and its close sensor closes it', async () => {
    await app.eval(controlBar, '2');
    assert.equal((await app.eval(panelVisibility)).UVArea, 'visible');
    await clickSensorOverContent(
      () => document.getElementById('UVAREA').lastElementChild,
      () => document.getElementById('UVAREA').children[1],
    );
    assert.equal((await app.eval(panelVisibility)).UVArea, 'hidden');
    await app.eval(controlBar, '2');
    assert.equal((await app.eval(panelVisibility)).UVArea, 'visible');
  });

  it('the assistant panel shows for a command, keeps its clicks, and its close sensor hides it', async () => {
    await app.eval(() => {
      window.__documentClicks = 0;
      document.addEventListener('click', () => window.__documentClicks++);
      window.quorPage.CommandTable.txt('<b>done</b>');
      window.quorPage.AssistantPanel.Panel.dataset.probe = 'assistant';
    });
    assert.equal((await app.eval(panelVisibility)).Assistant, 'visible');
    assert.deepEqual(await app.eval(assistantEntries), [['reply', '<b>done</b>', false]]);
    await app.clickPoint(1800, 1000); // the page outside the panel: the document hears it
    const outside = await app.eval(() => window.__documentClicks);
    assert.equal(outside, 1);
    await app.click('[data-probe="assistant"]'); // its middle: the control bar covers its top
    assert.equal(await app.eval(() => window.__documentClicks), outside, 'a click inside the panel stays there');
    await clickSensorOverContent(
      () => window.quorPage.AssistantPanel.PanelBase.lastElementChild,
      () => window.quorPage.AssistantPanel.Panel,
    );
    assert.equal((await app.eval(panelVisibility)).Assistant, 'hidden');
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('the scene shows for a command and its close sensor hides it, over the drawing', async () => {
    await app.eval(() => window.quorPage.CommandTable.put('box', 'diffusecolor:1 0 0'));
    assert.equal((await app.eval(panelVisibility)).Scene, 'visible');
    await runtimeDrawing();
    await clickSensorOverContent(
      () => window.quorPage.ScenePanel.OuterDiv.lastElementChild,
      () => document.querySelector('.x3dom-canvas'),
    );
    assert.equal((await app.eval(panelVisibility)).Scene, 'hidden');
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });

  it('keys typed into the scene panel leave the runtime’s own nodes alone', async () => {
    await app.eval(() => window.quorPage.CommandTable.put('box', 'diffusecolor:1 0 0'));
    await runtimeDrawing();
    // The panel's own parts (drawing, close mark and sensor), and what the runtime added beside the scene
    // (canvas, progress and status boxes), which it writes into every frame.
    const runtimeNodes = () => {
      const panel = window.quorPage.ScenePanel;
      const x3d = /** @type {HTMLElement} */ (panel.Scene.parentElement);
      return {
        // typed text and line breaks may stand beside them; the parts themselves stay in the panel
        parts: (window.__sceneParts ??= [...panel.OuterDiv.children]).map((e) => e.parentElement === panel.OuterDiv),
        // the status box rewrites its own figures; the progress box keeps its two spans
        // a text node has no class name
        runtime: [...x3d.childNodes].map((/** @type {any} */ n) => [n.nodeName, n.className ?? '', /progress/.test(n.className) ? n.childNodes.length : '']),
      };
    };
    await sleep(500);
    const before = await app.eval(runtimeNodes);
    const canvas = await app.rect('.x3dom-canvas');
    await app.clickPoint(canvas.left + canvas.width / 2, canvas.top + canvas.height / 2);
    // the caret where the click put it, at the end of the runtime's last text, and after the close sensor
    for (const place of ['click', 'runtime text', 'after the sensor']) {
      await app.eval((where) => {
        const panel = window.quorPage.ScenePanel;
        const selection = getSelection();
        if (where === 'runtime text') {
          const walker = document.createTreeWalker(/** @type {HTMLElement} */ (panel.Scene.parentElement), NodeFilter.SHOW_TEXT);
          /** @type {Text | null} */
          let last = null;
          for (let n = /** @type {Text | null} */ (walker.nextNode()); n; n = /** @type {Text | null} */ (walker.nextNode())) if (n.data.length) last = n;
          if (last) selection.collapse(last, last.data.length);
        } else if (where === 'after the sensor') {
          selection.collapse(panel.OuterDiv, panel.OuterDiv.childNodes.length);
        }
      }, place);
      await app.keys('\uE003', '\uE003', '\uE003', '\uE017', '\uE017', '\uE017', 'x', '\uE007', '\uE003', '\uE003', '\uE003');
      await sleep(500); // a few frames of the runtime
      assert.deepEqual(await app.eval(() => window.__errors), [], place);
      assert.deepEqual(await app.eval(runtimeNodes), before, place);
    }
  });
});

describe('the scene’s own navigation', () => {
  before(async () => {
    await app.reload();
    await app.eval(collectErrors);
  });

  // "l" over the drawing switches the runtime to look-at navigation (the panel allows every mode);
  // a click on an object then measures from the viewer's position, which only a frame drawn while
  // the button is held sets: a click quicker than a frame (the real program's) found it unset.
  it('a click on an object in look-at navigation raises no error', async () => {
    await app.eval(() => window.quorPage.CommandTable.put('box', 'scale:3 3 3, diffusecolor:1 0 0'));
    await sleep(500);
    const canvas = await app.rect('.x3dom-canvas');
    const middle = [canvas.left + canvas.width / 2, canvas.top + canvas.height / 2];
    if (engine === 'webkit') {
      // the wheel gives the drawing the focus; the key then reaches the runtime
      await app.wheel(...middle, 1);
      await app.keys('l');
    } else {
      // Chromium hands typed keys to the editable panel around the drawing: the mode is set as the key would
      await app.eval(() => window.x3dom.canvases[0].doc._scene.getNavigationInfo().setType('lookat'));
    }
    assert.equal(await app.eval(() => window.x3dom.canvases[0].doc._scene.getNavigationInfo().getType()), 'lookat');
    await app.clickPoint(...middle);
    await sleep(300);
    assert.deepEqual(await app.eval(() => window.__errors), []);
  });
});

describe('the sticky note', () => {
  beforeEach(() => app.reload());

  const note = () => {
    const r = document.getElementById('STICKER').getBoundingClientRect();
    return { left: r.left, top: r.top, inline: [document.getElementById('STICKER').style.left, document.getElementById('STICKER').style.top] };
  };

  it('"sticker" shows it, and it is dragged by its writing area by the pointer’s movement', async () => {
    // Shown twice: the second show must not make a drag count twice.
    await app.eval(controlBar, '5');
    await app.eval(controlBar, '5');
    assert.equal((await app.eval(panelVisibility)).Sticker, 'visible');
    const start = await app.eval(note);
    const area = await app.rect('#NOTE01');
    const from = { x: area.left + 20, y: area.top + 10 };
    await app.drag(from, { x: from.x + 137, y: from.y + 211 });
    const moved = await app.eval(note);
    assert.deepEqual([moved.left - start.left, moved.top - start.top], [137, 211]);
    assert.deepEqual(moved.inline, [`${Math.round(start.left + 137)}px`, `${Math.round(start.top + 211)}px`]);

    // After the release the pointer moves freely.
    await app.moveTo(from.x + 300, from.y + 300);
    assert.deepEqual(await app.eval(note), moved);

    // A second drag, back and up, from the note's own edge.
    await app.drag({ x: moved.left + 3, y: moved.top + 2 }, { x: moved.left - 97, y: moved.top - 52 });
    const back = await app.eval(note);
    assert.deepEqual([back.left - moved.left, back.top - moved.top], [-100, -54]);
    assert.equal((await app.eval(panelVisibility)).Sticker, 'visible', 'once shown, the note stays');
  });

  // The keys typed into the note are the browser's: the editor neither hears nor performs them.
  it('can be written in, and the lines are left alone meanwhile', async () => {
    const lines = () => [...document.querySelectorAll('#BASE > div[id^="T"]')].map((cell) => cell.innerHTML);
    await app.eval(() => {
      window.__keyboardEvents = 0;
      document.addEventListener('KEYBOARD', () => window.__keyboardEvents++);
    });
    const before = await app.eval(lines);
    await app.eval(controlBar, '5');
    await app.click('#NOTE01');
    await app.keys('note 1');
    await app.keys('\uE003'); // Backspace
    // an editable area keeps a trailing blank as a no-break space
    assert.equal(await app.eval(() => document.getElementById('NOTE01').textContent.replace(/\u00a0/g, ' ')), 'note ');
    assert.equal(await app.eval(() => window.__keyboardEvents), 0);
    assert.deepEqual(await app.eval(lines), before);
  });
});
