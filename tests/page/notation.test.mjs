// @ts-check
// The notation framework: element kinds and when they style themselves, clicks,
// the tail rule, token groups, script positions and pairs, math mode, content
// built once, the line marker and its nesting guides.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { installProbe } from './fixtures/notation-probe.mjs';

// Every tag with its kind: class added at creation, and whether a click raises QUORETTE.
const Kinds = {
  KW: ['k-a', 'k-ka', 'k-e', 'k-f', 'k-m', 'k-n', 'k-o', 'k-q', 'k-r', 'k-s', 'k-t', 'k-u', 'k-g', 'k-c', 'k-i', 'c-t',
    'a-r', 'g-', 'g-b', 'g-s', 'j-', 'o-', 'p-', 'p-r', 'p-e', 'p-1', 'm-m', 'h-', 'gold-', 'x-kg', 'x-q', 'z-',
    'color-', 'r-s', 'r-h', 'r-3'],
  RW: ['c-m'],
  OW: ['c-e', 'c-i', 'e-n', 'e-r', 'e-x', 'a-', 'l-', 'l-9', 'l-t', 'l-p', 'l-e', 'l-s', 'l-m', 'q-', 'u-', 'f-', 'y-',
    'ppp-'],
  MW: ['e-m', 'm-n', 'm-t', 'm-9', 'm-f', 'm-i'],
  NE: ['p-s', 'tempf-', 'tempo-', 'x-anno', 'z-c', 'w-'],
  plain: ['t-', 'x-', 's-', 'ss-', 'k-'],
};
const KindClass = { KW: 'sKW', RW: 'sRW', OW: 'sOW', MW: null, NE: null, plain: null };

describe('notation framework', () => {
  let app;
  before(async () => {
    app = await openApp();
    await installProbe(app);
  });
  after(async () => {
    await app?.close();
  });

  it('defines the 72 tags, each with its kind, and only notation kinds report clicks', async () => {
    const tags = Object.values(Kinds).flat();
    assert.equal(new Set(tags).size, 72);
    const seen = await app.eval((tags) => {
      const events = [];
      document.addEventListener('QUORETTE', (e) => events.push(e.detail.Element));
      const div = window.__notation.draw('<x-></x->' + tags.map((t) => `<${t}></${t}>`).join(''));
      return tags.map((tag) => {
        const element = div.querySelector(tag.replace(/^(\d)/, '\\3$1 '));
        events.length = 0;
        element.click();
        return {
          tag,
          defined: customElements.get(tag) !== undefined,
          classes: ['sKW', 'sRW', 'sOW'].filter((c) => element.classList.contains(c)),
          position: element.style.position,
          italic: element.style.fontStyle,
          clicks: events.filter((e) => e === element).length,
        };
      });
    }, tags);
    for (const [kind, kindTags] of Object.entries(Kinds)) {
      for (const tag of kindTags) {
        const s = seen.find((x) => x.tag === tag);
        const notation = kind !== 'plain';
        // c-e without k takes the keyword look; color- keeps sKW.
        const cls = tag === 'c-e' ? 'sKW' : KindClass[kind];
        assert.deepEqual(
          { defined: s.defined, classes: s.classes, clicks: s.clicks },
          { defined: true, classes: cls ? [cls] : [], clicks: notation ? 1 : 0 },
          `${tag} (${kind})`,
        );
        if (notation && !['k-m'].includes(tag)) assert.equal(s.position, 'relative', `${tag} position`);
        if (kind === 'MW') assert.equal(s.italic, 'italic', `${tag} italic`);
      }
    }
  });

  it('styles by kind at creation and runs tag rules on attach, on both creation paths', async () => {
    const result = await app.eval(() => {
      // document.createElement constructs synchronously: it must not throw, and the
      // kind styling waits for the first connect.
      const created = document.createElement('k-o');
      created.setAttribute('L', '1');
      const bare = { cls: created.className, style: created.getAttribute('style'), text: created.textContent };
      const div = window.__notation.draw('<x-></x->');
      div.append(created);
      const attached = {
        cls: created.className,
        size: created.style.fontSize,
        family: created.style.fontFamily,
        pad: created.style.paddingLeft,
        text: created.textContent,
      };
      // Upgrading a parsed element that is not in the document runs the
      // constructor only: the kind styling is there, the table word is not.
      const holder = document.createElement('div');
      holder.innerHTML = '<k-o L=1>before</k-o><e-m p=1>m</e-m>';
      customElements.upgrade(holder);
      const [ko, em] = holder.children;
      const upgraded = { cls: ko.className, size: ko.style.fontSize, text: ko.textContent, italic: em.style.fontStyle, top: em.style.top };
      div.append(holder);
      const connected = { text: ko.textContent, top: em.style.top };
      const sans = getComputedStyle(document.documentElement).getPropertyValue('--Sans').trim();
      return { bare, attached, upgraded, connected, sans };
    });
    assert.deepEqual(result.bare, { cls: '', style: null, text: '' });
    assert.deepEqual(result.attached, {
      cls: 'sKW',
      size: '0.82rem',
      family: await app.eval((v) => window.__notation.normal('font-family', v), result.sans),
      pad: '0.1em',
      text: 'is',
    });
    assert.deepEqual(result.upgraded, { cls: 'sKW', size: '0.82rem', text: 'before', italic: 'italic', top: '' });
    assert.deepEqual(result.connected, { text: 'is', top: '-0.6em' });
  });

  it('runs every rule again on each attach and keeps the kind styling of the markup', async () => {
    const result = await app.eval(() => {
      const div = window.__notation.draw('<x-></x-><t- c=G><e-n>a</e-n></t-><l-t>x</l-t>');
      const en = div.querySelector('e-n');
      const lt = div.querySelector('l-t');
      lt.style.color = 'rgb(1, 2, 3)';
      // Moved into a group without GpR: the padding follows the new parent.
      const plain = document.createElement('t-');
      div.append(plain);
      plain.append(en);
      return { pad: en.style.paddingRight, kept: lt.style.color, classes: en.className };
    });
    assert.deepEqual(result, { pad: '', kept: 'rgb(1, 2, 3)', classes: 'sOW' });
  });

  it('raises the click of a nested element before its literal\'s (DOM click, every driver)', async () => {
    const events = await app.eval(() => {
      const div = window.__notation.draw('<x-></x-><t-><l-t><k-t _=t></k-t>Milan</l-t></t->');
      const seen = [];
      const note = (e) => seen.push([e.detail.Operator, e.detail.Element.tagName]);
      document.addEventListener('QUORETTE', note);
      div.querySelector('k-t').click();
      document.removeEventListener('QUORETTE', note);
      return seen;
    });
    assert.deepEqual(events, [
      ['click', 'K-T'],
      ['click', 'L-T'],
    ]);
  });

  it('raises one QUORETTE click per nested notation element, innermost first (real pointer click)', async () => {
    await app.eval(() => {
      window.__notation.draw('<x-></x-><t-><l-t><k-t _=t id=probe-kt></k-t>Milan</l-t></t->');
      window.__events = [];
      document.addEventListener('QUORETTE', (e) => window.__events.push([e.detail.Operator, e.detail.Element.tagName]));
    });
    await app.click('#probe-kt');
    const events = await app.eval(() => window.__events.filter(([op]) => op === 'click'));
    assert.deepEqual(events, [
      ['click', 'K-T'],
      ['click', 'L-T'],
    ]);
  });

  it('lights a text literal under the pointer and reports its palette events', async () => {
    await app.eval(() => {
      window.__notation.draw('<x-></x-><t-><l-t id=probe-lt>Kyoto</l-t></t->');
      window.__paletteEvents = [];
      document.addEventListener('QUORETTE', (e) => window.__paletteEvents.push({ ...e.detail, Element: e.detail.Element.id }));
    });
    await app.hover('#probe-lt');
    const over = await app.eval(() => [document.getElementById('probe-lt').style.color, window.__paletteEvents.slice()]);
    await app.moveTo(5, 5);
    const out = await app.eval(() => [document.getElementById('probe-lt').style.color, window.__paletteEvents.slice()]);
    assert.equal(over[0], 'rgb(255, 255, 255)');
    const first = over[1][0];
    assert.deepEqual({ ...first, X: typeof first.X }, { Element: 'probe-lt', Operator: 'mouseover', Operation: 'textpalette', X: 'number' });
    assert.equal(out[0], 'rgb(204, 204, 204)');
    assert.deepEqual(out[1].at(-1), { Element: 'probe-lt', Operator: 'mouseout', Operation: 'textpalette', X: 'dummy' });
  });

  describe('tail rule', () => {
    const Line = '<x-></x-><t-><e-n>x</e-n></t->&#8203;<t-><k-q L=2></k-q></t-><z-c>note</z-c>';

    it('draws "um" in place and "zu sein" at the end of a German line, then no tail in English', async () => {
      const german = await app.eval((markup) => {
        const div = window.__notation.draw(markup, 3);
        const kq = div.querySelector('k-q');
        const tail = div.lastElementChild;
        const copy = tail.firstElementChild;
        const events = [];
        const listener = (e) => events.push(e.detail.Element.tagName);
        document.addEventListener('QUORETTE', listener);
        copy.click();
        document.removeEventListener('QUORETTE', listener);
        return {
          head: kq.innerHTML,
          order: [...div.children].map((e) => e.tagName),
          tail: { tag: tail.tagName, attr: tail.getAttribute('tail'), children: tail.childElementCount },
          copy: {
            tag: copy.tagName,
            cls: copy.className,
            text: copy.textContent,
            family: copy.style.fontFamily === kq.style.fontFamily,
            size: copy.style.fontSize,
            left: copy.style.paddingLeft,
            right: copy.style.paddingRight,
          },
          events,
        };
      }, Line);
      assert.deepEqual(german, {
        head: 'um',
        order: ['X-', 'T-', 'T-', 'Z-C', 'T-'],
        tail: { tag: 'T-', attr: '1', children: 1 },
        copy: { tag: 'K-Q', cls: 'sKW', text: 'zu sein', family: true, size: '0.82rem', left: '0.02em', right: '0.1em' },
        // the copy is a drawing only: a click on it reports nothing
        events: [],
      });

      const english = await app.eval(() => {
        const div = window.__notation.redraw(0);
        return { head: div.querySelector('k-q').textContent, tails: div.querySelectorAll('[tail]').length, order: [...div.children].map((e) => e.tagName) };
      });
      assert.deepEqual(english, { head: 'to be', tails: 0, order: ['X-', 'T-', 'T-', 'Z-C'] });

      // And back to German: one tail again, redrawn in place.
      const again = await app.eval(() => {
        const div = window.__notation.redraw(3);
        return [div.querySelector('k-q').textContent, [...div.querySelectorAll('[tail]')].map((t) => t.textContent)];
      });
      assert.deepEqual(again, ['um', ['zu sein']]);
    });

    it('gathers the tails of two split phrases in one group, so one redraw clears them', async () => {
      const Two = '<x-></x-><t-><k-q L=2></k-q></t-><t-><e-n>x</e-n></t-><t-><k-u v=e L=2></k-u></t-><z-c>note</z-c>';
      const german = await app.eval((markup) => {
        const div = window.__notation.draw(markup, 3);
        return {
          heads: [div.querySelector('k-q').textContent, div.querySelector('k-u').textContent],
          tails: [...div.querySelectorAll(':scope > [tail]')].map((t) => [...t.children].map((c) => c.textContent)),
          last: div.lastElementChild.hasAttribute('tail'),
        };
      }, Two);
      assert.deepEqual(german, { heads: ['um', 'müssen'], tails: [['zu sein', 'haben']], last: true });
      const english = await app.eval(() => {
        const div = window.__notation.redraw(0);
        return [div.textContent, div.querySelectorAll('[tail]').length];
      });
      assert.deepEqual(english, ['to bexmust havenote', 0]);
    });

    it('splits k-u phrases, empties a k-u without v, and leaves a keyword outside any line unchanged', async () => {
      const cases = [
        { markup: '<x-></x-><k-u L=2 v=a></k-u>', language: 3, sel: 'k-u', text: 'könnten', tail: 'haben' },
        { markup: '<x-></x-><k-u L=1 v=e></k-u>', language: 3, sel: 'k-u', text: 'müssen', tail: 'sein' },
        { markup: '<x-></x-><k-u L=3 v=e></k-u>', language: 3, sel: 'k-u', text: 'müssen', tail: null },
        { markup: '<x-></x-><k-u L=2 v=a></k-u>', language: 0, sel: 'k-u', text: 'could have', tail: null },
        { markup: '<x-></x-><k-u L=2>kept</k-u>', language: 3, sel: 'k-u', text: '', tail: null },
        // other tags draw slash cells whole
        { markup: '<x-></x-><g- i=4></g->', language: 3, sel: 'g-', text: 'können/sein', tail: null },
        { markup: '<x-></x-><k-a a=b L=4></k-a>', language: 3, sel: 'k-a', text: 'sie/sind', tail: null },
      ];
      assert.deepEqual(await app.eval((c) => window.__notation.check(c), cases), []);

      const outside = await app.eval(() => {
        const span = document.createElement('span');
        span.innerHTML = '<k-q L=2>kept</k-q>';
        window.__notation.setLanguage(3);
        document.body.append(span);
        const result = [span.textContent, document.querySelectorAll('body > [tail]').length];
        span.remove();
        window.__notation.setLanguage(0);
        return result;
      });
      assert.deepEqual(outside, ['kept', 0]);
    });
  });

  describe('token group', () => {
    it('spaces its items by GpR and marks "G" and "c" groups', async () => {
      const result = await app.eval(() => {
        const n = window.__notation;
        const read = (markup) => {
          const div = n.draw(markup);
          const group = div.querySelector('t-');
          return {
            group: { ...n.computed(group, ['color', 'padding-right']), GpR: group.getAttribute('GpR'), GpR2: group.getAttribute('GpR2'), pg: group.getAttribute('p-g') },
            children: [...group.children].map((c) => c.style.paddingRight),
          };
        };
        return {
          Ge: read('<x-></x-><t- c=G v=e><e-n>MyCat</e-n><e-n>YourCat</e-n><l-t>t</l-t></t->'),
          G: read('<x-></x-><t- c=G><e-n>MyCat</e-n><c-e>c</c-e></t->'),
          cs: read('<x-></x-><t- c=c v=s><l-e>a</l-e><l-s>b</l-s><l-m>c</l-m></t->'),
          plain: read('<x-></x-><t-><e-n>MyCat</e-n><e-n>YourCat</e-n></t->'),
          Q: read('<x-></x-><t- c=Q><e-n>q</e-n></t->'),
        };
      });
      const px = (em) => `${+(em * 16).toFixed(2)}px`;
      assert.deepEqual(result.Ge, {
        group: { color: 'rgb(255, 0, 0)', 'padding-right': px(0.18), GpR: '0.38em', GpR2: null, pg: '1.5em' },
        children: ['0.38em', '0.38em', '0.38em'],
      });
      assert.deepEqual(result.G.group.GpR, '0.38em');
      assert.equal(result.G.group.pg, null);
      assert.notEqual(result.G.group.color, 'rgb(255, 0, 0)');
      assert.deepEqual(result.G.children, ['0.38em', '0.38em']);
      assert.deepEqual(result.cs.group, { color: 'rgb(255, 0, 0)', 'padding-right': px(0.18), GpR: '0.24em', GpR2: '0.32em', pg: '1.5em' });
      assert.deepEqual(result.cs.children, ['0.24em', '0.24em', '0.24em']);
      assert.deepEqual(result.plain.children, ['', '']);
      assert.equal(result.plain.group['padding-right'], px(0.4));
      assert.equal(result.plain.group.GpR, null);
      assert.deepEqual([result.Q.group.GpR, result.Q.children], ['0.38em', ['0.38em']]);
    });

    it('applies v "n/a", the t factors and marks, and ignores other values', async () => {
      const cases = [
        { markup: '<x-></x-><t- v=n/a>a</t->', sel: 't-', style: { 'padding-left': '0.10em', 'padding-right': '0.70em' } },
        // a plain group of literals (v "e") takes the theme's keyword colour; v "s" alone colours nothing
        { markup: '<x-></x-><t- v=e><l-p>red</l-p></t->', sel: 't-', style: { color: 'var(--dnKWColor)' }, attrs: { 'p-g': null, GpR: null } },
        { markup: '<x-></x-><t- v=s><l-p>red</l-p></t->', sel: 't-', style: { color: '' } },
        { markup: '<x-></x-><t- t=1>a</t->', sel: 't-', attrs: { tfactor: '0.90' }, style: { 'padding-left': '1%' } },
        { markup: '<x-></x-><t- t=-1>a</t->', sel: 't-', attrs: { tfactor: '0.90' }, style: { background: '#f00' } },
        { markup: '<x-></x-><t- t=-2>a</t->', sel: 't-', attrs: { tfactor: '0.80' }, style: { background: '' } },
        { markup: '<x-></x-><t- t=-3>a</t->', sel: 't-', attrs: { tfactor: '0.70' } },
        { markup: '<x-></x-><t- t=7 c=e f=1 g=2 i=3 m=4 r=5>a</t->', sel: 't-', attrs: { tfactor: null, GpR: null },
          style: { background: '', 'padding-left': '', 'padding-right': '0.40em', color: '' } },
      ];
      assert.deepEqual(await app.eval((c) => window.__notation.check(c), cases), []);
    });

    it('reserves the wider script of a pair from the real widths, before the children style themselves', async () => {
      const result = await app.eval(() => {
        const n = window.__notation;
        const pair = (b, children) => {
          const div = n.draw(`<x-></x-><t- b=${b}>${children}</t-><e-n>C</e-n>`);
          const group = div.querySelector('t-');
          return { left: group.style.paddingLeft, right: group.style.paddingRight, positions: [...group.children].map((c) => c.style.position) };
        };
        const box = (w, t) => `<l-9 a=a style="display:inline-block;width:${w}px">${t}</l-9>`;
        return {
          FB: pair('FB', box(20, '14') + box(30, '6')),
          wideHigh: pair('FB', box(40, '235') + box(30, '92')),
          BB: pair('BB', box(20, '14') + box(30, '6')),
          one: pair('FB', box(20, '14')),
          oneBB: pair('BB', box(20, '14')),
        };
      });
      assert.ok(Math.abs(parseFloat(result.FB.left) - (30 * 0.76) / 16) < 1e-9, result.FB.left);
      assert.ok(result.FB.left.endsWith('em'));
      assert.deepEqual(result.FB.positions, ['absolute', 'absolute']);
      assert.ok(Math.abs(parseFloat(result.wideHigh.left) - (40 * 0.72) / 16) < 1e-9, result.wideHigh.left);
      assert.ok(Math.abs(parseFloat(result.BB.right) - (30 * 0.76) / 16) < 1e-9, result.BB.right);
      assert.equal(result.BB.left, '');
      assert.equal(result.one.left, '');
      assert.equal(result.oneBB.right, '0.4em');
    });
  });

  it('places scripts by position code, further down and less far up when absolutely placed', async () => {
    const result = await app.eval(() => {
      const n = window.__notation;
      const read = (markup, sel) => {
        const element = n.draw(`<x-></x-><t->${markup}</t->`).querySelector(sel);
        return { ...n.computed(element, ['top', 'font-size', 'right', 'left', 'padding-left', 'padding-right']), inlineTop: element.style.top };
      };
      return {
        group5: read('<t- p=5>a</t->', 't- t-'),
        abs1: read('<l-9 a=a p=1>11</l-9>', 'l-9'),
        abs4: read('<l-9 a=a p=4>11</l-9>', 'l-9'),
        rel1: read('<e-n p=1>y</e-n>', 'e-n'),
        rel4: read('<l-9 p=4>2</l-9>', 'l-9'),
        abs7: read('<l- a=a p=7>2</l->', 'l-'),
        s1: read('<ppp- v=l p=1s>p</ppp->', 'ppp-'),
        zero: read('<l-9 p=0s>0</l-9>', 'l-9'),
        other: read('<l-9 p=3>3</l-9>', 'l-9'),
        inline: n.draw('<x-></x-><t-><l-9 a=a p=1>11</l-9></t->').querySelector('l-9').style.top,
      };
    });
    const near = (actual, expected, what) => assert.ok(Math.abs(parseFloat(actual) - expected) < 0.01, `${what}: ${actual} vs ${expected}`);
    // a group with p "5": top 0.40em, font size 0.76em, paddings 0.05em (em of its own size)
    near(result.group5['font-size'], 16 * 0.76, 'p=5 size');
    near(result.group5.top, 0.4 * 16 * 0.76, 'p=5 top');
    near(result.group5['padding-left'], 0.05 * 16 * 0.76, 'p=5 padding-left');
    near(result.group5['padding-right'], 0.05 * 16 * 0.76, 'p=5 padding-right (the code overwrites step 1)');
    // absolutely placed "1": 0.76em down at 0.76em, right 0.1em
    near(result.abs1['font-size'], 12.16, 'abs 1 size');
    near(result.abs1.top, 0.76 * 12.16, 'abs 1 top');
    near(result.abs1.right, 0.1 * 12.16, 'abs 1 right');
    // absolutely placed "4": 0.36em up at 0.72em
    near(result.abs4['font-size'], 11.52, 'abs 4 size');
    near(result.abs4.top, -0.36 * 11.52, 'abs 4 top');
    near(result.rel1.top, 0.4 * 12.16, 'relative 1 top');
    near(result.rel4.top, -0.45 * 11.52, 'relative 4 top');
    near(result.abs7['font-size'], 16 * 0.46, '7 size');
    near(result.abs7.top, -0.35 * 0.8 * 16 * 0.46, 'abs 7 top');
    near(result.abs7.left, -0.3 * 16 * 0.46, 'abs 7 left');
    near(result.s1.top, 0.25 * 12.16, '1s top');
    near(result.zero['font-size'], 0.82 * 16, '0s size');
    assert.deepEqual([result.zero.inlineTop, result.other['font-size'], result.other.inlineTop], ['', '16px', '']);
    assert.match(result.inline, /^calc\(/);
  });

  describe('math mode', () => {
    it('is decided by the line marker alone', async () => {
      const result = await app.eval(() => {
        const n = window.__notation;
        const fonts = (markup) => {
          const div = n.draw(markup);
          return [...div.querySelectorAll('e-n, l-')].map((e) => [e.tagName, e.style.fontFamily, e.style.fontStyle]);
        };
        const math = n.normal('font-family', '@--MathSerif');
        const sans = n.normal('font-family', '@--Sans');
        return {
          math,
          sans,
          on: fonts('<x- d=M></x-><t-><e-n>x</e-n><l->1</l-></t->'),
          off: fonts('<x-></x-><t-><e-n d=M>x</e-n><l- d=M>1</l-></t->'),
          nested: fonts('<x- d=M></x-><t-><t-><e-n>y</e-n></t-></t->'),
        };
      });
      assert.notEqual(result.math, result.sans);
      assert.deepEqual(result.on, [
        ['E-N', result.math, 'italic'],
        ['L-', result.math, ''],
      ]);
      assert.deepEqual(result.off, [
        ['E-N', result.sans, ''],
        ['L-', result.sans, ''],
      ]);
      assert.deepEqual(result.nested, [['E-N', result.math, 'italic']]);
    });

    it('places integral limits in a microtask after the attach work', async () => {
      const Line =
        '<x- d=M></x-><t-><e-n>t</e-n></t->&#8203;<t- o=∫><o- v=∫></o-><e-n r=Lp>u</e-n><l- r=Up>-1</l-><e-n>y</e-n><o- ==d r=d></o-><e-n r=v>x</e-n></t-><z-c v=a>ab ovo</z-c> ';
      const result = await app.evalAsync(async (markup) => {
        const div = window.__notation.draw(markup);
        const limits = () =>
          [...div.querySelectorAll('[r]')].map((e) => [e.tagName, e.style.top, e.style.left, e.style.fontSize]);
        const sync = limits();
        await new Promise((r) => setTimeout(r, 0));
        const o = div.querySelector('o-');
        const d = div.querySelector('o-[r=d]');
        return {
          sync,
          later: limits(),
          sign: [o.getAttribute('LowerLimit'), o.getAttribute('UpperLimit'), o.style.paddingRight, o.querySelectorAll('svg').length],
          differential: [d.textContent, d.className, d.style.fontSize],
        };
      }, Line);
      assert.deepEqual(result.sync, [
        ['E-N', '', '', '1rem'],
        ['L-', '', '', '1rem'],
        ['O-', '', '', '1rem'],
        ['E-N', '', '', '1rem'],
      ]);
      assert.deepEqual(result.later, [
        ['E-N', '1.76em', '0.05em', '0.64em'],
        ['L-', '-1.8em', '0.33em', '0.64em'],
        ['O-', '', '', '1rem'],
        ['E-N', '', '', '1rem'],
      ]);
      assert.deepEqual(result.sign, [
        'top:1.76em*left:0.05em*font-size:0.64em',
        'top:-1.80em*left:0.33em*font-size:0.64em',
        '0.4em',
        1,
      ]);
      assert.deepEqual(result.differential, ['d', 'sOW', '1rem']);
    });

    it('reports nothing when an integral group does not start with a notation tag', async () => {
      const result = await app.evalAsync(async () => {
        const rejections = [];
        const note = (e) => rejections.push(String(e.reason));
        window.addEventListener('unhandledrejection', note);
        const div = window.__notation.draw('<x- d=M></x-><t- o=∫><i>∫</i><e-n r=Lp>u</e-n></t-><t- o=∫><e-n r=Up>v</e-n></t->');
        await new Promise((r) => setTimeout(r, 50));
        window.removeEventListener('unhandledrejection', note);
        return { rejections, tops: [...div.querySelectorAll('e-n')].map((e) => e.style.top) };
      });
      assert.deepEqual(result, { rejections: [], tops: ['', ''] });
    });
  });

  it('builds fractions, m-f and the integral glyph once, however often the line is redrawn', async () => {
    const Line =
      '<x-></x-><t- d=M><t-><e-n d=M>x</e-n><o- v=e>2</o-></t->&#8203;<t->//</t->&#8203;<t-><e-n d=M>a</e-n><o- v=e>2</o-></t-></t->&#8203;<t-><o- _=+></o-></t->&#8203;<t- d=M><t-><e-n d=M>y</e-n><o- v=e>2</o-></t->&#8203;<t->//</t->&#8203;<t-><e-n d=M>b</e-n><o- v=e>2</o-></t-></t->' +
      '<m-f>some</m-f> <m-i></m-i><t- o=∫><o- v=∫></o-></t-><t- d=M><t->only two</t-><t->groups</t-></t->';
    const result = await app.eval((markup) => {
      const n = window.__notation;
      const shape = (div) => {
        const groups = [...div.querySelectorAll(':scope > t-[d=M]')].slice(0, 2);
        return {
          fractions: groups.map((g) => ({
            children: [...g.children].map((c) => c.tagName.toLowerCase()),
            hidden: [g.firstElementChild.style.display, g.lastElementChild.style.display, g.lastElementChild.textContent],
            priorKept: g.firstElementChild.textContent.endsWith('...MathML') && g.firstElementChild.querySelectorAll('e-n').length,
            mi: [...g.querySelectorAll('mi')].map((m) => m.textContent),
            denominator: g.querySelector('mfrac > :last-child')?.localName,
            denominatorNs: g.querySelector('mfrac > :last-child')?.namespaceURI,
            denominatorDrawn: g.querySelector('mfrac > :last-child')?.getBoundingClientRect().height > 0,
            mrowStyle: g.querySelector('mfrac > mrow')?.getAttribute('style'),
            cls: g.className,
          })),
          mf: [div.querySelectorAll('m-f math').length, div.querySelector('m-f mfrac')?.textContent],
          mi: [div.querySelectorAll('m-i math').length, [...div.querySelectorAll('m-i msubsup > *')].map((e) => [e.localName, e.textContent])],
          glyphs: div.querySelectorAll('o-[v="∫"] svg').length,
          path: (() => {
            const p = div.querySelector('o-[v="∫"] path');
            const box = p.closest('span');
            return [p.getAttribute('class'), p.getAttribute('transform'), p.getAttribute('stroke-width'), p.getAttribute('d').slice(0, 12),
              box.style.cssText.replace(/\s/g, ''), p.ownerSVGElement.getAttribute('viewBox')];
          })(),
        };
      };
      const first = shape(n.draw(markup));
      const last = n.line().querySelectorAll(':scope > t-[d=M]')[2];
      first.unchanged = [last.childElementCount, last.querySelector('math'), last.className];
      n.redraw(0);
      n.redraw(0);
      const third = shape(n.line());
      const lastAgain = n.line().querySelectorAll(':scope > t-[d=M]')[2];
      third.unchanged = [lastAgain.childElementCount, lastAgain.querySelector('math'), lastAgain.className];
      return { first, third };
    }, Line);
    const fraction = (a, b) => ({
      children: ['p', 'math', 'p'],
      hidden: ['none', 'none', 'MathML...'],
      priorKept: 2,
      mi: [a, '2', b, '2'],
      denominator: 'mrow',
      denominatorNs: 'http://www.w3.org/1998/Math/MathML',
      denominatorDrawn: true,
      mrowStyle: '',
      cls: 'sOW',
    });
    const expected = {
      fractions: [
        fraction('x', 'a'),
        fraction('y', 'b'),
      ],
      // without three groups nothing is rewritten
      unchanged: [2, null, ''],
      mf: [1, 'some3'],
      mi: [1, [['mo', ' ∫ '], ['mn', ' 0 '], ['mn', ' 1 ']]],
      glyphs: 1,
      path: ['sMathSVG', 'translate(113,20) scale(-0.132,0.132) rotate(5)', '4', 'M114 -798Q13',
        'position:absolute;top:-1.2em;left:0em;width:1em;height:3.8em;', '0 0 100 100'],
    };
    assert.deepEqual(result.first, expected);
    assert.deepEqual(result.third, expected);
  });

  it('draws the line marker with its nesting guides and indent', async () => {
    const result = await app.eval(() => {
      const n = window.__notation;
      const div = n.draw('<x- b=2 t=2></x-><t-><e-n>a</e-n></t->');
      const x = div.querySelector('x-');
      const guides = [...x.children].map((g) => ({
        tag: g.tagName,
        v: g.getAttribute('v'),
        left: g.style.paddingLeft,
        right: g.style.paddingRight,
        size: g.style.fontSize,
        width: g.style.width,
        bar: g.firstElementChild && [g.firstElementChild.tagName, g.firstElementChild.style.cssText.replace(/\s/g, '')],
      }));
      const color = getComputedStyle(x).color;
      // the indent is a percentage of the line's width: measure where the first guide starts
      const pad = (x.firstElementChild.getBoundingClientRect().left - x.getBoundingClientRect().left) / div.clientWidth;
      const inline = x.style.paddingLeft;
      const one = n.draw('<x- b=1 t=9>keep</x->').querySelector('x-');
      const other = n.draw('<x- b=3>kept</x->').querySelector('x-');
      return {
        color,
        pad,
        inline,
        guides,
        one: [one.children.length, one.style.paddingLeft],
        other: other.textContent,
      };
    });
    assert.equal(result.color, 'rgb(255, 0, 0)');
    assert.equal(result.inline, '2%');
    assert.ok(Math.abs(result.pad - 0.02) < 0.001, `indent ${result.pad}`);
    const bar = ['I', 'position:absolute;background:rgb(42,42,42);top:-0.36em;height:2.7em;width:0.1em;font-size:0.7em;'];
    assert.deepEqual(result.guides, [
      { tag: 'P-S', v: null, left: '0.9em', right: '0.8em', size: '0.8em', width: '1.8em', bar },
      { tag: 'P-S', v: '2', left: '0.6em', right: '0.8em', size: '0.8em', width: '1.8em', bar },
    ]);
    assert.deepEqual(result.one, [1, '']);
    assert.equal(result.other, 'kept');
  });

  it('reads the odd attribute spellings of the markup as the parser gives them', async () => {
    const attrs = await app.eval(() => {
      const div = window.__notation.draw('<x-></x-><j- _== d=M></j-><o- ==d r=d></o-><l-9 v=8▐ ▐>234</l-9><k-o L=1></k-o>');
      const [j, o, l, k] = div.querySelectorAll('j-, o-, l-9, k-o');
      return {
        j: [j.getAttribute('_'), j.textContent],
        o: [o.getAttribute('='), o.textContent],
        l: [l.getAttribute('v'), l.hasAttribute('▐'), l.getAttribute('▐'), l.style.zIndex],
        k: [k.getAttribute('L'), k.attributes[0].name, k.textContent],
      };
    });
    assert.deepEqual(attrs, {
      j: ['=', '='],
      o: ['d', 'd'],
      l: ['8▐', true, '', ''],
      k: ['1', 'l', 'is'],
    });
  });

  it('keeps the language index within the six columns', async () => {
    const result = await app.eval(() => {
      const n = window.__notation;
      n.setLanguage(4);
      const set = window.quorPage.ElementLanguageIndex;
      n.setLanguage(9);
      const afterBad = window.quorPage.ElementLanguageIndex;
      n.setLanguage(-1);
      n.setLanguage('2');
      const afterText = window.quorPage.ElementLanguageIndex;
      n.setLanguage(0);
      return [set, afterBad, afterText, window.quorPage.ElementLanguageIndex];
    });
    assert.deepEqual(result, [4, 4, 4, 0]);
  });
});
