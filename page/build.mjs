// Builds the page into one folder that the shell packs into the program:
//   index.html, assets/index-<hash>.js, assets/index-<hash>.css (esbuild; the
//     drawings in page/images go into the script as PNG data URIs),
//   fonts/files/*.woff2 (local copies of the web fonts; their @font-face rules are
//     written into index.html, so no stylesheet fetch stands before the first frame),
//   vendor/ (jQuery 3.3.1 and the X3DOM runtime, unchanged; loaded when the scene first shows).
// Usage: node page/build.mjs [--out DIR] [--no-minify]   (default: build/dist; unminified for profiling)
import { build } from 'esbuild';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { mkdir, readFile, rm, writeFile, copyFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { asRgbaPng } from './png-rgba.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const outArg = process.argv.indexOf('--out');
const out = resolve(outArg > 0 ? process.argv[outArg + 1] : join(root, 'build', 'dist'));
const modules = join(root, 'node_modules');

// Only the subsets the six languages need: Latin and Latin Extended.
const SUBSETS = ['latin', 'latin-ext'];

// The font groups of the document, in document order. Each takes @font-face
// rules from a fontsource stylesheet, renamed to the family the page asks for.
// The rules go inline into the document's head, before the page stylesheet: a
// face loads only once text is drawn in it, so the faces the first frame does
// not draw are neither fetched nor waited for, and nothing is fetched to learn
// the faces.
const FONT_GROUPS = [
  { group: 'source-sans-3', pkg: '@fontsource/source-sans-3', css: ['400.css'], family: 'Source Sans 3' },
  // The serif of the literals: regular, semibold and bold, each upright and italic, so that styled text draws in its weight.
  {
    group: 'eb-garamond',
    pkg: '@fontsource/eb-garamond',
    css: ['400.css', '400-italic.css', '600.css', '600-italic.css', '700.css', '700-italic.css'],
    family: 'EB Garamond',
  },
  { group: 'caladea', pkg: '@fontsource/caladea', css: ['400.css'], family: 'Caladea' },
  // "Caladea Italic" is asked for as a family of its own: its faces are the italic design, drawn whatever the style.
  { group: 'caladea-italic', pkg: '@fontsource/caladea', css: ['400-italic.css'], family: 'Caladea Italic', style: 'normal' },
  { group: 'petit-formal-script', pkg: '@fontsource/petit-formal-script', css: ['400.css'], family: 'Petit Formal Script' },
  {
    group: 'stix-two-text-source-sans-3',
    parts: [
      { pkg: '@fontsource-variable/stix-two-text', css: ['wght.css', 'wght-italic.css'], family: 'STIX Two Text' },
      { pkg: '@fontsource-variable/source-sans-3', css: ['wght.css', 'wght-italic.css'], family: 'Source Sans 3', weight: '200 900' },
      // The fixed-pitch families the page names ("Courier", "Courier New") are system fonts on the
      // original's platform; Courier Prime, drawn to Courier's metrics, stands in for both on every engine.
      ...['Courier', 'Courier New'].map((family) => ({
        pkg: '@fontsource/courier-prime',
        css: ['400.css', '400-italic.css', '700.css', '700-italic.css'],
        family,
      })),
    ],
  },
];

/** Picks the Latin @font-face blocks of a fontsource stylesheet and points them at fonts/files/. */
async function fontFaces({ pkg, css, family, weight, style }, files) {
  const faces = [];
  for (const name of css) {
    const text = await readFile(join(modules, pkg, name), 'utf8');
    for (const [, label, body] of text.matchAll(/\/\* ([\w-]+) \*\/\s*@font-face\s*\{([^}]*)\}/g)) {
      if (!SUBSETS.some((s) => new RegExp(`-${s}-(wght|\\d+)-`).test(label))) continue;
      const woff2 = body.match(/url\(\.\/files\/([\w.-]+\.woff2)\)/)[1];
      files.add(join(modules, pkg, 'files', woff2));
      let rule = body
        .replace(/font-family:[^;]*;/, `font-family: '${family}';`)
        .replace(/src:[^;]*;/, `src: url(/fonts/files/${woff2}) format('woff2');`);
      if (weight) rule = rule.replace(/font-weight:[^;]*;/, `font-weight: ${weight};`);
      if (style) rule = rule.replace(/font-style:[^;]*;/, `font-style: ${style};`);
      faces.push(`/* ${label} */\n@font-face {${rule}}\n`);
    }
  }
  return faces.join('\n');
}

/** Copies the font files; resolves to the @font-face rules of every group, in document order. */
async function buildFonts() {
  const files = new Set();
  const groups = [];
  await mkdir(join(out, 'fonts', 'files'), { recursive: true });
  for (const group of FONT_GROUPS) {
    const parts = group.parts ?? [group];
    groups.push(`/* ${group.group} */\n${(await Promise.all(parts.map((p) => fontFaces(p, files)))).join('\n')}`);
  }
  for (const f of files) await copyFile(f, join(out, 'fonts', 'files', f.split('/').pop()));
  return groups.join('\n');
}

// The scene's runtime and what the document loaded with it: the page script loads
// them when the scene panel first shows (page/panels/scene-runtime-loader.ts).
const SCENE_RUNTIME_FILES = { Stylesheet: '/vendor/x3dom.css', Scripts: ['/vendor/jquery-3.3.1.min.js', '/vendor/x3dom.js'] };

async function copyVendor() {
  await mkdir(join(out, 'vendor'), { recursive: true });
  await copyFile(join(modules, 'jquery', 'dist', 'jquery.min.js'), join(out, 'vendor', 'jquery-3.3.1.min.js'));
  await copyFile(join(modules, 'x3dom', 'x3dom.js'), join(out, 'vendor', 'x3dom.js'));
  await copyFile(join(modules, 'x3dom', 'x3dom.css'), join(out, 'vendor', 'x3dom.css'));
}

/**
 * "<drawing>.svg?png" imports: rsvg-convert rasterizes the drawing at the size
 * its svg element gives, and the module exports the RGBA PNG as a data URI.
 */
const svgAsPngDataUri = {
  name: 'svg-as-png-data-uri',
  setup(bundler) {
    bundler.onResolve({ filter: /\.svg\?png$/ }, (args) => ({
      path: resolve(args.resolveDir, args.path.slice(0, -'?png'.length)),
      namespace: 'svg-as-png',
    }));
    bundler.onLoad({ filter: /.*/, namespace: 'svg-as-png' }, async (args) => {
      const { stdout } = await promisify(execFile)('rsvg-convert', ['--format', 'png', args.path], {
        encoding: 'buffer',
        maxBuffer: 1 << 24,
      });
      const uri = `data:image/png;base64,${asRgbaPng(stdout).toString('base64')}`;
      return { contents: `export default ${JSON.stringify(uri)};`, loader: 'js', watchFiles: [args.path] };
    });
  },
};

async function buildPage() {
  const result = await build({
    absWorkingDir: root,
    entryPoints: { index: 'page/main.ts' },
    bundle: true,
    format: 'esm',
    target: ['es2022'],
    minify: !process.argv.includes('--no-minify'),
    charset: 'utf8',
    legalComments: 'none',
    outdir: out,
    entryNames: 'assets/[name]-[hash]',
    assetNames: 'assets/[name]-[hash]',
    external: ['/fonts/*'],
    metafile: true,
    logLevel: 'warning',
    plugins: [svgAsPngDataUri],
    define: { QUOR_SCENE_RUNTIME_FILES: JSON.stringify(SCENE_RUNTIME_FILES) },
  });
  const outputs = Object.keys(result.metafile.outputs).map((p) => '/' + p.slice(p.indexOf('assets/')));
  const script = outputs.find((p) => p.endsWith('.js'));
  const style = outputs.find((p) => p.endsWith('.css'));
  if (!script || !style) throw new Error(`page build did not produce a script and a stylesheet: ${outputs}`);
  return { script, style };
}

await rm(out, { recursive: true, force: true });
await mkdir(out, { recursive: true });
const [fontFaceRules, , page] = await Promise.all([buildFonts(), copyVendor(), buildPage()]);
const template = await readFile(join(root, 'page', 'index.html'), 'utf8');
const html = template
  .replace('<!--FONT-FACES-->', () => `<style id="FONTFACES">\n${fontFaceRules}</style>`)
  .replace('%PAGE_SCRIPT%', page.script)
  .replace('%PAGE_STYLE%', page.style);
await writeFile(join(out, 'index.html'), html);
console.log(`page built into ${out}: ${page.script}, ${page.style}`);
