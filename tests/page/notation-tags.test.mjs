// @ts-check
// The rules of the individual tags: each case draws a small line in a language
// and compares one element's content, classes, attributes and inline style with
// what the tag should produce.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { openApp } from './lib/app.mjs';
import { installProbe } from './fixtures/notation-probe.mjs';

const X = '<x-></x->';
const line = (markup) => X + markup;

/** One case per entry: [markup after the marker, selector, expectation, language]. */
function cases(list) {
  return list.map(([markup, sel, expect, language = 0]) => ({ markup: line(markup), sel, language, ...expect }));
}

const KeywordCases = cases([
  // k-o: words, signs and its own position codes
  ['<k-o L=1></k-o>', 'k-o', { text: 'je', style: { 'padding-left': '0.10em', 'padding-right': '0.10em' } }, 5],
  ['<k-o _=cpy></k-o>', 'k-o', { text: 'c=' }, 3],
  ['<k-o _=cpy></k-o>', 'k-o > span:nth-child(1)', { text: 'c', style: { position: 'relative', top: '-0.50em', 'font-size': '0.60em', color: '#787878' } }],
  ['<k-o _=cpy></k-o>', 'k-o > span:nth-child(2)', { text: '=', style: { position: '', 'font-size': '0.90em', color: '#787878' } }],
  ['<k-o L=2 _=cpy></k-o>', 'k-o', { text: 'c=' }],
  ['<k-o _=lt></k-o>', 'k-o', { text: '<' }],
  ['<k-o _=gt></k-o>', 'k-o', { text: '>' }],
  ['<k-o _=∧></k-o>', 'k-o', { text: '∧', style: { top: '-0.55em', 'font-size': '0.70em' } }],
  ['<k-o _=∨ p=-></k-o>', 'k-o', { text: '∨', style: { top: '-0.45em', 'font-size': '0.60em' } }],
  ['<k-o _=´></k-o>', 'k-o', { text: '´', style: { 'font-weight': '700' } }],
  ['<k-o _=+></k-o>', 'k-o', { text: '+', style: { top: '', 'font-size': '0.82rem' } }],
  ['<k-o>kept</k-o>', 'k-o', { text: '' }],
  ['<k-o _=∀ p=e></k-o>', 'k-o', { text: '∀', style: { top: '-0.25em', 'font-size': '0.80em', 'padding-right': '0.00em', color: 'var(--dnKWColor)' } }],
  ['<k-o _== p=1></k-o>', 'k-o', { text: '=', style: { top: '-0.55em', 'font-size': '0.70em' } }],
  ['<k-o _== p=1s></k-o>', 'k-o', { style: { top: '-0.50em', 'font-size': '0.60em' } }],
  ['<k-o _== p=2></k-o>', 'k-o', { style: { top: '-0.30em', 'font-size': '0.80em', 'padding-right': '0.05em' } }],
  ['<k-o _== p=5></k-o>', 'k-o', { style: { top: '', 'font-size': '0.82rem' } }],
  // k-f, k-a and the indent steps
  ['<k-f v=3 L=3>x</k-f>', 'k-f', { text: 'does' }],
  ['<k-f v=3 L=3>x</k-f>', 'k-f', { text: 'sí' }, 1],
  ['<k-f v=3 L=3>x</k-f>', 'k-f', { text: '' }, 2],
  ['<k-f v=4 L=1>kept</k-f>', 'k-f', { text: 'kept' }],
  ['<k-f v=1 L=1 t=0></k-f>', 'k-f', { text: 'are', style: { 'padding-left': '' } }],
  ['<k-f v=1 L=1 t=3></k-f>', 'k-f', { style: { 'padding-left': '3%' } }],
  ['<k-f v=1 L=1 t=6></k-f>', 'k-f', { style: { 'padding-left': '0.1em' } }],
  ['<k-f v=1 L=1 t=x></k-f>', 'k-f', { style: { 'padding-left': '0.1em' } }],
  ['<k-a a=h L=1></k-a>', 'k-a', { text: 'a de', style: { 'padding-left': '0.1em', 'padding-right': '0.1em' } }, 2],
  ['<k-a a=x L=1>kept</k-a>', 'k-a', { text: 'kept' }],
  ['<k-ka L=1></k-ka>', 'k-ka', { text: 'sind', style: { 'padding-left': '0.1em', 'padding-right': '0.1em' } }, 3],
  ['<k-g L=3></k-g>', 'k-g', { text: 'odk na ', style: { 'padding-left': '0.15em', 'padding-right': '0.15em' } }, 5],
  ['<k-r L=1></k-r>', 'k-r', { text: 'odk na', style: { 'padding-left': '0.10em', 'padding-right': '0.10em' } }, 5],
  ['<k-c L=2></k-c>', 'k-c', { text: 'tuple', style: { 'padding-left': '0.15em', 'padding-right': '0.15em' } }],
  // k-q and k-u with a tail; k-u paddings
  ['<k-q L=2></k-q>', 'k-q', { text: 'um', tail: 'zu sein' }, 3],
  ['<k-q L=2></k-q>', 'k-q', { text: 'to be', tail: null }],
  ['<k-q L=4></k-q>', 'k-q', { text: 'um zu', tail: null }, 3],
  ['<k-u L=2 v=a></k-u>', 'k-u', { text: 'könnten', tail: 'haben' }, 3],
  ['<k-u L=1 v=a t=2></k-u>', 'k-u', { text: 'podrían ser', style: { 'padding-left': '2%', 'padding-right': '0.1em' } }, 1],
  ['<k-u L=1>kept</k-u>', 'k-u', { text: '' }],
  ['<k-u L=1 v=x>kept</k-u>', 'k-u', { text: '' }],
  // k-n: number words from L
  ['<k-n L=4></k-n>', 'k-n', { text: 'four' }],
  ['<k-n L=4></k-n>', 'k-n', { text: 'čtyři' }, 5],
  ['<k-n L=12></k-n>', 'k-n', { text: 'twelve' }],
  ['<k-n L=13></k-n>', 'k-n', { text: 'hundred' }],
  ['<k-n L=0></k-n>', 'k-n', { text: 'many' }],
  ['<k-n L=-1></k-n>', 'k-n', { text: 'more' }],
  ['<k-n L=-2></k-n>', 'k-n', { text: 'one' }],
  ['<k-n L=-3>kept</k-n>', 'k-n', { text: 'kept' }],
  ['<k-n L=14>kept</k-n>', 'k-n', { text: 'kept' }],
  ['<k-n L=four>kept</k-n>', 'k-n', { text: 'kept' }],
  ['<k-n>kept</k-n>', 'k-n', { text: 'kept' }],
  // k-m: markers, raw text, words and signs
  ["<k-m v=f>f1'</k-m>", 'k-m', { text: "f1'", style: { 'padding-right': '0.2em', 'padding-left': '0.1em' } }],
  ["<k-m v=r>r'</k-m><s->raw</s->", 's-', { style: { 'font-family': '@--Courier', 'font-size': '0.82rem' } }],
  ["<k-m v=fra>r'</k-m><e-n>raw</e-n>", 'k-m', { text: "r'", style: { 'padding-right': '0.2em' } }],
  ["<k-m v=ra>r'</k-m>raw<s-></s->", 's-', { style: { 'font-family': '', 'font-size': '' } }],
  ['<k-m _=x></k-m>', 'k-m', { text: 'x', style: { top: '-0.3em', 'font-size': '0.66em', position: 'absolute', 'padding-left': '0.05em' } }],
  ['<k-m L=1></k-m>', 'k-m', { text: 'nommé', style: { 'padding-left': '0.05em', top: '' } }, 2],
  ['<k-m L=7 _=.></k-m>', 'k-m', { text: '.', style: { top: '' } }],
  ['<k-m _=. p=1></k-m>', 'k-m', { text: '.', style: { top: '-0.45em', 'font-size': '1.15em' } }],
  ['<k-m _=⬥></k-m>', 'k-m', { text: '⬥', style: { color: '#555' } }],
  ['<k-m _=±></k-m>', 'k-m', { text: '±', style: { top: '-0.45em', 'font-size': '0.75em', color: '#666' } }],
  ['<k-m _=-></k-m>', 'k-m', { text: '-', style: { color: '#666' } }],
  ['<k-m _=?></k-m>', 'k-m', { text: '?', style: { top: '-0.45em', 'font-size': '0.75em', color: '' } }],
  ['<k-m _=A>kept</k-m>', 'k-m', { text: 'A', style: { top: '' } }],
  // c-t: row from i, else from v
  ['<c-t i=5></c-t>', 'c-t', { text: 'lexical', style: { 'padding-right': '0.12em' } }],
  ['<c-t v=r></c-t>', 'c-t', { text: 'nomina' }],
  ['<c-t v=t></c-t>', 'c-t', { text: 'textual' }],
  ['<c-t v=n></c-t>', 'c-t', { text: 'textuals' }],
  ['<c-t v=l></c-t>', 'c-t', { text: 'nomen' }],
  ['<c-t i=9 v=l></c-t>', 'c-t', { text: 'nomen' }],
  ['<c-t i=2 v=r></c-t>', 'c-t', { text: 'textuals' }],
  ['<c-t L=1>textual</c-t>', 'c-t', { text: 'textual', style: { 'padding-right': '0.12em' } }],
  ['<c-t v=x>kept</c-t>', 'c-t', { text: 'kept' }],
  ['<c-t i=6></c-t>', 'c-t', { text: 'lessical1' }, 4],
  // c-m: the reserved-word look
  ['<c-m d=C #=1>acid</c-m>', 'c-m', { text: 'saure', cls: ['sRW'], notCls: ['sKW'], style: { 'font-size': '0.82rem', 'padding-left': '' } }, 3],
  ['<c-m d=c #=1>acid</c-m>', 'c-m', { text: 'acid' }, 3],
  ['<c-m #=2>acid</c-m>', 'c-m', { text: 'acid' }, 3],
  // particles
  ['<a-r L=2></a-r>', 'a-r', { text: 'txt' }],
  ['<g- i=2></g->', 'g-', { text: 'their', style: { 'padding-left': '0.15em', 'padding-right': '0.15em' } }],
  ['<g-b></g-b>', 'g-b', { text: 'being' }],
  ['<g-b></g-b>', 'g-b', { text: 'sei' }, 3],
  ['<g-s _=s></g-s>', 'g-s', { text: 's', style: { top: '-0.6em', 'font-size': '0.6em', 'padding-left': '0.12em', 'padding-right': '0.2em' } }],
  ['<g-s _=s></g-s>', 'g-s', { text: 's' }, 3],
  ['<g-s _=s></g-s>', 'g-s', { text: '' }, 2],
  ['<g-s _></g-s>', 'g-s', { text: '' }, 4],
  ['<g-s></g-s>', 'g-s', { text: '.', style: { 'font-size': '1.0em', top: '' } }],
  // p-, p-r, p-e
  ['<p- v=3></p->', 'p-', { text: 'copies', style: { 'padding-left': '0.1em', 'padding-right': '0.1em' } }],
  ['<p- _=c v=1></p->', 'p-', { text: 'c=' }],
  ['<p- _=c v=1></p->', 'p- > span', { text: 'c', style: { position: 'relative', top: '-0.45em', 'font-size': '0.7em' } }],
  ['<p- _==></p->', 'p-', { text: '=' }, 3],
  ['<p-r L=2></p-r>', 'p-r', { text: 'liefert', style: { 'padding-left': '0.15em' } }, 3],
  ['<p-r L=1></p-r>', 'p-r', { text: 'return', style: { 'padding-left': '0.1em' } }],
  ['<p-e L=2>kept</p-e>', 'p-e', { text: 'then keep' }],
  ['<p-e L=2>kept</p-e>', 'p-e', { text: 'kept' }, 1],
  // signs drawn from attributes
  ['<k-s _=⠤></k-s>', 'k-s', { text: '⠤', style: { top: '0.04rem' } }],
  ['<k-s _=.></k-s>', 'k-s', { text: '.', style: { top: '0.005rem', 'font-size': '1.16rem', 'padding-right': '0.05rem' } }],
  ['<k-s _=⠴ p=1></k-s>', 'k-s', { text: '⠴', style: { top: '-0.50em', 'font-size': '0.75em' } }],
  ['<k-s _=. p=-></k-s>', 'k-s', { style: { top: '-0.30em', 'font-size': '0.85em', 'padding-right': '0.05rem' } }],
  ['<k-s>kept</k-s>', 'k-s', { text: '' }],
  ['<k-t _=A></k-t>', 'k-t', { text: 'A', style: { top: '-0.3em', 'font-size': '0.66em', position: 'absolute', 'padding-left': '0.1em' } }],
  ['<k-t _=t></k-t>', 'k-t', { text: "'", style: { 'font-weight': '600', 'font-family': '@--Sans', top: '' } }],
  ['<k-t _=/></k-t>', 'k-t', { text: '/', style: { top: '-0.30em', 'font-size': '0.90em', 'font-weight': '600', 'padding-left': '0.16em' } }],
  ['<k-t _=q></k-t>', 'k-t', { text: 'q', style: { top: '', 'font-weight': '' } }],
  ['<k-t></k-t>', 'k-t', { text: '' }],
  ['<m-m _=S></m-m>', 'm-m', { text: 'S', style: { top: '-0.3em', 'font-size': '0.66em', position: 'absolute', 'padding-left': '0.1em', 'padding-right': '0.1em' } }],
  ['<m-m _=q></m-m>', 'm-m', { text: "'", style: { top: '-0.2em', 'font-weight': '600', 'font-family': '@--Sans', 'padding-right': '0.1em' } }],
  ['<m-m _=/></m-m>', 'm-m', { text: '/', style: { top: '-0.3em', 'font-size': '0.90em', 'font-weight': '600', 'padding-left': '0.16em' } }],
  ['<m-m _=t></m-m>', 'm-m', { text: 't', style: { top: '', 'padding-right': '0.1em' } }],
  ['<k-i v=es></k-i>', 'k-i', { text: 'es' }],
  ['<k-i v=es></k-i>', 'k-i > span', { text: 's', style: { 'font-size': '0.75em' } }],
  ['<k-i v=∃></k-i>', 'k-i', { text: '∃' }],
  ['<j- _== d=M></j->', 'j-', { text: '=' }],
  ['<x-kg _=W></x-kg>', 'x-kg', { text: 'W' }],
  ['<p-1></p-1>', 'p-1', { text: '↘', style: { top: '-0.4em', 'font-size': '0.7em', 'padding-left': '0.3em', 'padding-right': '0.1em' } }],
  ['<x-q>?</x-q>', 'x-q', { text: '?', style: { color: '#f00', 'padding-right': '0.30em' } }],
  ['<k-e style="color:#0f0">k</k-e>', 'k-e', { text: 'k', style: { color: '' } }],
  ['<r-s v=x>r</r-s>', 'r-s', { text: 'r', style: { 'font-size': '0.70em' } }],
  ['<r-3>r</r-3>', 'r-3', { text: 'r', style: { 'font-size': '0.82rem' } }],
]);

const WordCases = cases([
  // names and concepts
  ['<e-n f=d><f- c=#f0f>Celestial</f-></e-n>', 'e-n', {
    style: { 'text-decoration-line': 'underline', 'text-decoration-style': 'dotted', 'text-decoration-thickness': '0.16em',
      'text-underline-offset': '0.2em', 'text-decoration-color': 'var(--dnOWColor)' } }],
  ['<e-n f=d><f- c=#f0f>Celestial</f-></e-n>', 'f-', { style: { color: '#f0f', 'font-family': '@--Serif', 'font-size': '1.05em' } }],
  ['<t- c=G><e-n p=5>x</e-n></t->', 'e-n', { style: { 'padding-right': '0.38em', 'padding-left': '0.05em', 'font-size': '0.76em' } }],
  ['<t-><e-n p=5>x</e-n></t->', 'e-n', { style: { 'padding-right': '', 'padding-left': '0.05em' } }],
  ['<e-r>ref</e-r>', 'e-r', { style: { 'text-decoration-line': 'underline', 'text-decoration-style': 'solid', 'text-decoration-thickness': '0.04em', 'text-underline-offset': '0.2em' } }],
  ['<e-m p=1>m</e-m>', 'e-m', { style: { top: '-0.60em', 'font-size': '0.75em', 'font-style': 'italic', 'font-family': '@--MathSerif' } }],
  ['<e-m p=3>m</e-m>', 'e-m', { style: { top: '0.25em', 'font-size': '0.75em', 'padding-left': '0.1em' } }],
  ['<e-x>ex</e-x>', 'e-x', { style: { color: '#f0f', 'font-family': '"Source Sans Pro"', 'text-underline-offset': '0.2em' } }],
  ['<t- c=c><c-e>colors</c-e></t->', 'c-e', { cls: ['sKW'], notCls: ['sOW'], style: { 'font-size': '0.82rem', 'padding-right': '0.24em' } }],
  ['<c-e k=1 _=i8>i8</c-e>', 'c-e', { cls: ['sOW'], notCls: ['sKW'], style: { 'font-size': '1.0rem' } }],
  ['<c-i k=1>ci</c-i>', 'c-i', { cls: ['sKW'], notCls: ['sOW'], style: { 'font-size': '0.82rem' } }],
  ['<c-i k=2>ci</c-i>', 'c-i', { cls: ['sOW'], notCls: ['sKW'] }],
  ['<a- t=2>a</a->', 'a-', { style: { 'padding-left': '2%', 'padding-right': '0.2em' } }],
  ['<a- t=-1>a</a->', 'a-', { style: { 'padding-left': '' } }],
  ['<q->q</q->', 'q-', { cls: ['sOW'], style: { 'font-size': '1.0rem', 'padding-right': '' } }],
  ['<y->y</y->', 'y-', { style: { 'padding-right': '0.50em' } }],
  ['<ppp- v=l p=1s>p</ppp->', 'ppp-', { style: { 'padding-right': '0.12em', 'font-size': '0.76em', top: 'calc(1 * 0.25em)' } }],
  ['<ppp- p=1s>p</ppp->', 'ppp-', { style: { 'font-size': '1.0rem', top: '' } }],
  ['<ppp- v=v>p</ppp->', 'ppp-', { style: { 'z-index': '0' } }],
  ['<ppp- o=r3>p</ppp->', 'ppp-', { style: { color: 'var(--dnOWColor)' } }],
  ['<gold- n=8>g</gold->', 'gold-', { cls: ['sKW'], style: { color: '#0ff' } }],
  ['<gold- n=7>g</gold->', 'gold-', { style: { color: '' } }],
  // literals
  ['<t- c=G><l-t v=p>Paris</l-t></t->', 'l-t', { style: { 'padding-right': '0.38em', 'font-family': '@--Serif', 'font-size': '0.95em' } }],
  ['<l-t>Paris</l-t>', 'l-t', { style: { 'font-size': '1.05rem', 'padding-right': '' } }],
  ['<l-9 a=a p=4>11</l-9>', 'l-9', { style: { position: 'absolute', 'font-size': '0.72em', top: 'calc(0.8 * -0.45em)', right: '0.1em' } }],
  ['<l-9 v=16>16</l-9>', 'l-9', { style: { 'z-index': '0', position: 'relative' } }],
  ['<l-9 v=8▐>234</l-9>', 'l-9', { style: { 'z-index': '' } }],
  ['<l- a=a v=32 p=1>2</l->', 'l-', { style: { position: 'absolute', 'z-index': '0', top: 'calc(1.9 * 0.40em)', 'font-size': '0.76em' } }],
  ['<l-p a=Q>red</l-p>', 'l-p', { style: { 'padding-right': '0.0em' } }],
  ['<t- c=G><l-e>e</l-e></t->', 'l-e', { style: { 'padding-right': '0.38em' } }],
  ['<t- c=c><l-s p=5>s</l-s></t->', 'l-s', { style: { 'padding-right': '0.24em', top: '0.60em', 'font-size': '0.70em' } }],
  ['<l-m d=C #=2></l-m>', 'l-m', { html: 'OH<sup>-</sup>' }],
  ['<l-m d=C #=2></l-m>', 'l-m', { html: 'OH<sup>-</sup>' }, 5],
  ['<l-m d=C #=1></l-m>', 'l-m', { html: 'H<sub>2</sub>SO<sub>4</sub>' }, 3],
  ['<l-m d=C #=0>kept</l-m>', 'l-m', { text: '' }],
  ['<l-m d=C #=3>kept</l-m>', 'l-m', { text: 'kept' }],
  ['<l-m d=X #=1>kept</l-m>', 'l-m', { text: 'kept' }],
  ['<u->ml</u->', 'u-', { style: { 'font-size': '0.80rem', 'padding-left': '0.15rem' } }],
]);

const SignCases = cases([
  ['<o- _=+></o->', 'o-', { text: '+', cls: ['sKW'] }],
  ['<o- _=+ v=e>2</o->', 'o-', { text: '+', style: { top: '' } }],
  ['<o- ==d r=d></o->', 'o-', { text: 'd', cls: ['sOW'], notCls: ['sKW'], style: { 'font-size': '1.0rem', 'font-family': '@--MathSerif' } }],
  ['<o- v=e>2</o->', 'o-', { text: '2', style: { top: '-0.6em', 'padding-right': '0em' } }],
  ['<o- v=.></o->', 'o-', { text: '', style: { 'padding-left': '0.07em', 'padding-right': '0.07em' } }],
  ['<o- v=√></o->', 'o-', { style: { 'padding-left': '0.07em', 'padding-right': '0.07em' } }],
  ['<o- v=x>x</o->', 'o-', { text: 'x', style: { 'padding-left': '0.1em', 'padding-right': '0.1em', top: '' } }],
  ['<m-n>n</m-n>', 'm-n', { style: { 'font-family': '@--MathSerif', 'font-size': '1.0em', 'font-style': 'italic' } }],
  ['<m-9>9</m-9>', 'm-9', { text: '9', style: { 'font-style': 'italic' } }],
  // s- and ss- compare v with "0" as text
  ['<s- v=1></s->', 's-', { style: { 'padding-right': '1em', 'padding-left': '' } }],
  ['<s- v=0.5></s->', 's-', { style: { 'padding-right': '0.5em' } }],
  ['<s- v=2></s->', 's-', { style: { 'padding-right': '2em' } }],
  ['<s- v=0></s->', 's-', { style: { 'padding-left': '0em', 'padding-right': '' } }],
  ['<s- v=-1></s->', 's-', { style: { 'padding-left': '', 'padding-right': '' } }],
  ['<s- v=.5></s->', 's-', { style: { 'padding-left': '0.5em', 'padding-right': '' } }],
  ['<s-></s->', 's-', { attrs: { style: null } }],
  ['<ss- v=1>s</ss->', 'ss-', { style: { 'padding-right': '1em' } }],
  ['<ss- v=.5>s</ss->', 'ss-', { style: { 'padding-left': '0.5em' } }],
  // w-: one preserved blank, or an empty gap
  ['<w- ></w->', 'w-', { text: ' ', style: { 'white-space': 'pre', 'padding-right': '0.1em', 'padding-left': '' } }],
  ['<w- v=p></w->', 'w-', { text: ' ', style: { 'padding-left': '0.00em' } }],
  ['<w- v=1></w->', 'w-', { text: '', style: { 'padding-left': '0.1em' } }],
  ['<w- v=2></w->', 'w-', { text: '', style: { 'padding-left': '0.2em', 'padding-right': '0.1em' } }],
  ['<w- v=3></w->', 'w-', { text: '', style: { 'padding-left': '0.3em' } }],
  ['<k->k</k->', 'k-', { attrs: { style: null, class: null } }],
  // comments and display elements
  ['<z-c>note</z-c>', 'z-c', { style: { color: '#4d407d', 'font-size': '0.8em', 'font-family': '@--SerifComment', 'font-style': 'italic', position: 'relative' } }],
  ['<z-c v=a>note</z-c>', 'z-c', { style: { position: 'absolute', width: '400px', left: '787px', color: '#443388' } }],
  ['<x-anno>a</x-anno>', 'x-anno', { style: { color: '#909090', 'font-size': '0.80em', 'font-family': '"Courier new"', 'padding-left': '24px' } }],
  ['<f- _=2>f</f->', 'f-', { style: { 'font-size': '2em', color: '', 'font-family': '@--Serif' } }],
  ['<h->h</h->', 'h-', { style: { color: '#f0f', 'font-size': '1.2em' } }],
  ['<tempf->t</tempf->', 'tempf-', { style: { color: '#f00' } }],
  ['<tempo- p=u1>t</tempo->', 'tempo-', { style: { color: '#f00', 'font-size': '0.6em', 'padding-left': '0.10em', 'padding-right': '0.10em', top: '-0.50em' } }],
  ['<tempo->t</tempo->', 'tempo-', { style: { top: '' } }],
  ['<z->z</z->', 'z-', { style: { color: '#64a', 'font-size': '0.90em' } }],
  ['<color->#123</color->', 'color-', { cls: ['sKW', 'sCOLORIZER'], style: { 'font-size': '1.0em', 'font-family': '"Courier"' } }],
]);

describe('notation tags', () => {
  let app;
  before(async () => {
    app = await openApp();
    await installProbe(app);
  });
  after(async () => {
    await app?.eval(() => window.__notation.setLanguage(0));
    await app?.close();
  });

  it('keyword elements draw their words and signs and set their styles', async () => {
    assert.deepEqual(await app.eval((c) => window.__notation.check(c), KeywordCases), []);
  });

  it('name and literal elements style their own words', async () => {
    assert.deepEqual(await app.eval((c) => window.__notation.check(c), WordCases), []);
  });

  it('operator, spacing, comment and display elements', async () => {
    assert.deepEqual(await app.eval((c) => window.__notation.check(c), SignCases), []);
  });

  it('places right-column comments 787px from the line, or from their group', async () => {
    const lefts = await app.eval(() => {
      const n = window.__notation;
      const offset = (markup) => {
        const div = n.draw(markup);
        const comment = div.querySelector('z-c');
        return comment.getBoundingClientRect().left - div.getBoundingClientRect().left;
      };
      const group = n.draw('<x-></x-><t-><e-n>a</e-n></t-><t- id=g><e-n>b</e-n><z-c v=a>in a group</z-c></t->');
      const comment = group.querySelector('z-c').getBoundingClientRect();
      const inGroup = comment.left - group.querySelector('#g').getBoundingClientRect().left;
      return {
        inGroup,
        inLine: comment.left - group.getBoundingClientRect().left,
        width: comment.width,
        short: offset('<x-></x-><t-><e-n>a</e-n></t-><z-c v=a>short line</z-c>'),
        long: offset('<x-></x-><t-><e-n>a much longer line of names and names and names</e-n></t-><t-><l-t>text</l-t></t-><z-c v=a>long line</z-c>'),
      };
    });
    assert.ok(Math.abs(lefts.short - 787) < 0.5, `short: ${lefts.short}`);
    assert.ok(Math.abs(lefts.long - 787) < 0.5, `long: ${lefts.long}`);
    assert.ok(Math.abs(lefts.inGroup - 787) < 0.5, `in a group: ${lefts.inGroup}`);
    assert.ok(lefts.inLine > 787 + 5, `a grouped comment starts further right: ${lefts.inLine}`);
    assert.equal(lefts.width, 400);
  });
});
