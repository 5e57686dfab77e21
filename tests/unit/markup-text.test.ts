// The markup panel's text: what a line's live markup shows as, and that the only
// live elements in it are the panel's own.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { escapeLineMarkup, lineMarkupAsText } from '../../page/panels/markup-text';

/** What the panel reads on screen: its markup's text, with the entities it uses decoded. */
function shown(html: string): string {
  return html
    .replace(/<[^>]*>/g, '')
    .replaceAll('&lt;', '<')
    .replaceAll('&gt;', '>')
    .replaceAll('&nbsp;', '\u00A0')
    .replaceAll('&amp;', '&');
}

/** The contents of the panel's `color-` elements, in order. */
function colored(html: string): string[] {
  return [...html.matchAll(/<color->([\s\S]*?)<\/color->/g)].map((m) => m[1] as string);
}

const SEED = '<div style="background: transparent; font-size: 0.1em;">&nbsp;</div>';
const ZWS = '\u200B';

describe('the markup panel text', () => {
  // [case, live markup, what the panel shows, the words set off in color- elements (non-empty ones)]
  // A "<" in a line's text reads as a tag's start to the colouring, so for those
  // lines only the shown text is checked.
  const cases: ReadonlyArray<readonly [string, string, string, readonly string[] | null]> = [
    [
      'the worked example',
      '<x- style="color: rgb(255, 0, 0);"></x-><t- style="position: relative;"><e-n class="sOW">MyArray</e-n></t->' +
        ZWS +
        '<t-><l-t class="sOW" v="n">uv</l-t></t->',
      '<x-></x-><t-><e-n>MyArray</e-n></t->\u00A0zws\u00A0<t-><l-t v=n>uv</l-t></t->',
      ['MyArray', '<z->&nbsp;zws&nbsp;</z->', 'uv'],
    ],
    ['an empty line with its seed', `<x-></x->${SEED}`, '<x-></x-><div>\u00A0</div>', ['&nbsp;']],
    [
      'an attribute named ▐ vanishes with its empty value',
      '<x- ▐=""></x-><t- ▐=""><e-n>a</e-n></t->',
      '<x-></x-><t-><e-n>a</e-n></t->',
      ['a'],
    ],
    [
      'zero-width spaces between tokens show as markers',
      `<x-></x->${ZWS}<t-><e-n>a</e-n></t->${ZWS}<t-><e-n>b</e-n></t->`,
      '<x-></x->\u00A0zws\u00A0<t-><e-n>a</e-n></t->\u00A0zws\u00A0<t-><e-n>b</e-n></t->',
      ['<z->&nbsp;zws&nbsp;</z->', 'a', '<z->&nbsp;zws&nbsp;</z->', 'b'],
    ],
    [
      'whatever the line-start element wrote into itself is gone',
      '<x- style="opacity: 1;"><span style="position: absolute; left: 0px; color: rgb(255, 0, 0);">--</span></x-><t-><e-n>c</e-n></t->',
      '<x-></x-><t-><e-n>c</e-n></t->',
      ['c'],
    ],
    [
      'the kinds\u2019 own classes go, any other class stays',
      '<x-></x-><k-w class="sKW">if</k-w><e-n class="sOW sKW">a</e-n><e-n class="mine">b</e-n>',
      '<x-></x-><k-w>if</k-w><e-n class=sOW sKW>a</e-n><e-n class=mine>b</e-n>',
      ['if', 'a', 'b'],
    ],
    [
      'everything from a style attribute to the tag\u2019s end goes',
      '<x-></x-><t- v="a" style="top: 0px;" w="b"><e-n>d</e-n></t->',
      '<x-></x-><t- v=a><e-n>d</e-n></t->',
      ['d'],
    ],
    [
      'the spacing a token group writes into itself goes, as serialized before its style',
      '<x-></x-><t- c="G" gpr="0.38em" style="position: relative;"><e-n>g</e-n></t-><t- c="c" v="e" gpr="0.24em" gpr2="0.32em" p-g="1.5em"><e-n>h</e-n></t-><t- t="1" tfactor="0.90"><e-n>i</e-n></t->',
      '<x-></x-><t- c=G><e-n>g</e-n></t-><t- c=c v=e><e-n>h</e-n></t-><t- t=1><e-n>i</e-n></t->',
      ['g', 'h', 'i'],
    ],
    [
      'an integral\u2019s limit lists go',
      '<x-></x-><t- o="\u222B"><o- v="\u222B" class="sKW" lowerlimit="top:1.76em*left:0.05em*font-size:0.64em" upperlimit="top:-1.80em*left:0.33em*font-size:0.64em" style="padding-right: 0.4em;">\u222B</o-><e-n r="L" style="top: 1.76em;">0</e-n></t->',
      '<x-></x-><t- o=\u222B><o- v=\u222B>\u222B</o-><e-n r=L>0</e-n></t->',
      ['\u222B', '0'],
    ],
    [
      'the mark of a split keyword\u2019s drawn tail stays, telling it from the line\u2019s own tokens',
      '<x-></x-><t-><k-u v="e">um</k-u></t-><t- tail="1"><k-u class="sKW" style="padding-left: 0.02em;">zu sein</k-u></t->',
      '<x-></x-><t-><k-u v=e>um</k-u></t-><t- tail=1><k-u>zu sein</k-u></t->',
      ['um', 'zu sein'],
    ],
    [
      'words containing "style" show whole',
      '<x-></x-><t-><l-t v="n"><s->lifestyle</s-></l-t></t-><t-><e-n style="color: red;">styles</e-n></t->',
      '<x-></x-><t-><l-t v=n><s->lifestyle</s-></l-t></t-><t-><e-n>styles</e-n></t->',
      ['lifestyle', 'styles'],
    ],
    [
      'an attribute value containing "style" stays',
      '<x-></x-><l-t v="freestyle">e</l-t>',
      '<x-></x-><l-t v=freestyle>e</l-t>',
      ['e'],
    ],
    [
      'entities show as their characters',
      '<x-></x-><l-t>a &lt; b &amp;&amp; c&nbsp;d</l-t>',
      '<x-></x-><l-t>a < b && c\u00A0d</l-t>',
      null,
    ],
    [
      'a text that reads like markup stays text',
      '<x-></x-><l-t>&lt;img src=x onerror=alert(1)&gt;</l-t>',
      '<x-></x-><l-t><img src=x onerror=alert(1)></l-t>',
      null,
    ],
  ];

  for (const [name, markup, expected, words] of cases) {
    it(name, () => {
      const html = lineMarkupAsText(markup);
      assert.equal(shown(html), expected);
      if (words) {
        assert.deepEqual(
          colored(html).filter((w) => w !== ''),
          words,
        );
      }
      // The panel's own elements are the only live markup.
      assert.deepEqual(
        [...html.matchAll(/<\/?([^\s>]*)/g)].map((m) => m[1]).filter((tag) => tag !== 'color-' && tag !== 'z-'),
        [],
      );
    });
  }

  it('leaves an empty color- element between adjacent tags', () => {
    const html = lineMarkupAsText('<x-></x-><t-><e-n>f</e-n></t->');
    // Between x- and /x-, /x- and t-, t- and e-n, e-n and /e-n (the word), /e-n and /t-.
    assert.deepEqual(colored(html), ['', '', '', 'f', '']);
  });

  it('escapes and cleans the worked example before the words are set off', () => {
    assert.equal(
      escapeLineMarkup(
        '<x- style="color: rgb(255, 0, 0);"></x-><t- style="position: relative;"><e-n class="sOW">MyArray</e-n></t->',
      ),
      '&lt;x-&gt;&lt;/x-&gt;&lt;t-&gt;&lt;e-n&gt;MyArray&lt;/e-n&gt;&lt;/t-&gt;',
    );
  });

  it('removes the line-start content only up to the nearest closing x- tag, within one text line', () => {
    assert.equal(escapeLineMarkup('<x->a</x-><x->b</x->'), '&lt;x-&gt;&lt;/x-&gt;&lt;x-&gt;&lt;/x-&gt;');
    assert.equal(escapeLineMarkup('<x->a\nb</x->'), '&lt;x-&gt;a\nb&lt;/x-&gt;');
  });
});
