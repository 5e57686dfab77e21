// The installed desktop application and its Debian package: the install tree
// under DESTDIR and a prefix, the validators' verdicts on the desktop entry, the
// metainfo and the manual page, the package's control fields and file list, and
// lintian.
//   node shell/desktop/tests/install_and_package.mjs /abs/build
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, realpathSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gunzipSync } from 'node:zlib';

const [build] = process.argv.slice(2);
assert.ok(build?.startsWith('/'), 'usage: install_and_package.mjs /abs/build');

const appId = 'com.quor.app';
const iconSizes = [16, 24, 32, 48, 64, 128, 256, 512];
// Every file the install puts under its prefix, and nothing else.
const installedFiles = [
  'bin/quor',
  `share/applications/${appId}.desktop`,
  'share/doc/quor/changelog.gz',
  'share/doc/quor/copyright',
  ...iconSizes.map((n) => `share/icons/hicolor/${n}x${n}/apps/${appId}.png`),
  `share/icons/hicolor/scalable/apps/${appId}.svg`,
  'share/man/man1/quor.1.gz',
  `share/metainfo/${appId}.metainfo.xml`,
  `share/mime/packages/${appId}.xml`,
].sort();

const run = (command, args, options = {}) => {
  const result = spawnSync(command, args, { encoding: 'utf8', ...options });
  if (result.error) throw new Error(`${command}: ${result.error.message} (is it installed? scripts/install-deps.sh)`);
  return result;
};
const succeed = (command, args, options) => {
  const result = run(command, args, options);
  assert.equal(result.status, 0, `${command} ${args.join(' ')}:\n${result.stdout}${result.stderr}`);
  return result.stdout;
};

/** Every file below `root`, relative to it, sorted. */
const filesBelow = (root) => {
  const found = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else found.push(relative(root, path));
    }
  };
  walk(root);
  return found.sort();
};

/** The width and height a PNG file states in its header. */
const pngSize = (path) => {
  const bytes = readFileSync(path);
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', path);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
};

/** The keys of a desktop entry's main group. */
const desktopEntry = (text) =>
  Object.fromEntries(
    text
      .split('[Desktop Entry]\n')[1]
      .split('\n')
      .filter((line) => line.includes('='))
      .map((line) => [line.slice(0, line.indexOf('=')), line.slice(line.indexOf('=') + 1)]),
  );

const work = mkdtempSync(join(tmpdir(), 'quor-install-'));
after(() => rmSync(work, { recursive: true, force: true }));

/** Installs under DESTDIR=work/name and the given prefix; returns DESTDIR. */
const installInto = (name, prefix) => {
  const destdir = join(work, name);
  succeed('cmake', ['--install', build, '--prefix', prefix], { env: { ...process.env, DESTDIR: destdir } });
  return destdir;
};

const version = succeed(join(build, 'quor'), ['--version']).trim().split(' ')[1];

describe('cmake --install', () => {
  let usr;
  before(() => {
    usr = join(installInto('usr', '/usr'), 'usr');
  });

  it('puts exactly the application under DESTDIR and the prefix', () => {
    for (const prefix of ['/usr', '/opt/quor']) {
      const destdir = installInto(prefix.replaceAll('/', '-'), prefix);
      assert.deepEqual(
        filesBelow(destdir),
        installedFiles.map((f) => join(prefix, f).slice(1)),
        prefix,
      );
    }
  });

  it('installs a program that runs', () => {
    assert.equal(succeed(join(usr, 'bin/quor'), ['--version']), `quor ${version}\n`);
    assert.equal(statSync(join(usr, 'bin/quor')).mode & 0o777, 0o755);
  });

  it('draws every icon from the logo at its own size', () => {
    for (const n of iconSizes) {
      assert.deepEqual(pngSize(join(usr, `share/icons/hicolor/${n}x${n}/apps/${appId}.png`)), [n, n]);
    }
    const svg = readFileSync(join(usr, `share/icons/hicolor/scalable/apps/${appId}.svg`), 'utf8');
    assert.equal(svg, readFileSync(new URL('../../../page/images/logo.svg', import.meta.url), 'utf8'));
  });

  it('has a desktop entry that desktop-file-validate accepts and that launches quor with its icon', (t) => {
    const path = join(usr, `share/applications/${appId}.desktop`);
    const result = run('desktop-file-validate', [path]);
    t.diagnostic(`desktop-file-validate: status ${result.status}, output: ${JSON.stringify(result.stdout + result.stderr)}`);
    assert.equal(result.status, 0);
    assert.equal(result.stdout + result.stderr, '');
    const entry = desktopEntry(readFileSync(path, 'utf8'));
    assert.equal(entry.Type, 'Application');
    assert.equal(entry.Name, 'quor');
    assert.equal(entry.Exec, 'quor %f');
    assert.equal(entry.MimeType, 'application/x-quor;');
    assert.equal(entry.Icon, appId);
    assert.equal(entry.StartupNotify, 'true');
    // What the running window reports is checked by the session test.
    assert.equal(entry.StartupWMClass, 'quor');
    // A comment in each of the six languages of the notation.
    for (const language of ['es', 'fr', 'de', 'it', 'cs']) assert.ok(entry[`Comment[${language}]`], language);
  });

  it('has AppStream metainfo that appstreamcli accepts, for this release and this desktop entry', (t) => {
    const path = join(usr, `share/metainfo/${appId}.metainfo.xml`);
    const result = run('appstreamcli', ['validate', '--no-net', path]);
    t.diagnostic(`appstreamcli validate --no-net: status ${result.status}, output: ${(result.stdout + result.stderr).trim()}`);
    assert.equal(result.status, 0);
    assert.match(result.stdout, /Validation was successful/);
    const xml = readFileSync(path, 'utf8');
    assert.match(xml, new RegExp(`<id>${appId}</id>`));
    assert.match(xml, new RegExp(`<launchable type="desktop-id">${appId}.desktop</launchable>`));
    assert.match(xml, /<content_rating type="oars-1\.1"\s*\/>/);
    assert.match(xml, /<screenshot type="default">/);
    assert.match(xml, /<provides>[\s\S]*<mediatype>application\/x-quor<\/mediatype>[\s\S]*<\/provides>/);
    // The newest release comes first and is the program's own version.
    assert.equal(/<release version="([^"]+)"/.exec(xml)?.[1], version);
  });

  it('declares the MIME type of lines files: the shared MIME database takes it, by name and by content', () => {
    const database = join(work, 'mime');
    mkdirSync(join(database, 'packages'), { recursive: true });
    copyFileSync(join(usr, `share/mime/packages/${appId}.xml`), join(database, 'packages', `${appId}.xml`));
    const result = run('update-mime-database', ['-V', database]);
    assert.equal(result.status, 0, result.stdout + result.stderr);
    assert.doesNotMatch(result.stdout + result.stderr, /warning|error|invalid/i);
    assert.match(readFileSync(join(database, 'globs2'), 'utf8'), /^\d+:application\/x-quor:\*\.quor$/m);
    assert.ok(readFileSync(join(database, 'magic')).includes('quor-lines '), 'magic from the header');
    assert.match(readFileSync(join(database, 'types'), 'utf8'), /^application\/x-quor$/m);
    assert.match(readFileSync(join(database, 'subclasses'), 'utf8'), /^application\/x-quor text\/plain$/m);
  });

  it('has a manual page without formatting warnings that documents every option', (t) => {
    const path = join(usr, 'share/man/man1/quor.1.gz');
    const result = run('man', ['--warnings', '-l', path], { env: { ...process.env, MANWIDTH: '80' } });
    t.diagnostic(`man --warnings: ${JSON.stringify(result.stderr)}`);
    assert.equal(result.status, 0);
    assert.equal(result.stderr, '');
    const source = gunzipSync(readFileSync(path)).toString('utf8');
    assert.match(source, new RegExp(`^\\.TH QUOR 1 "[^"]+" "quor ${version.replaceAll('.', '\\.')}"`, 'm'));
    const usage = succeed(join(build, 'quor'), ['--help']);
    const options = usage.match(/(?<=\s)--?[a-z]+/g);
    assert.ok(options.length >= 3, usage);
    for (const option of new Set(options)) assert.ok(source.includes(option.replaceAll('-', '\\-')), option);
    assert.match(usage, /\[FILE\]/);
    assert.match(source, /^\.I FILE$/m);
  });

  it('ships its copyright and a release log that names this version', () => {
    const copyright = readFileSync(join(usr, 'share/doc/quor/copyright'), 'utf8');
    for (const component of ['quor', 'source-sans-3', 'SIL OPEN FONT LICENSE', 'jquery', 'x3dom']) {
      assert.ok(copyright.toLowerCase().includes(component.toLowerCase()), component);
    }
    const changelog = gunzipSync(readFileSync(join(usr, 'share/doc/quor/changelog.gz'))).toString('utf8');
    assert.equal(changelog.split('\n')[0], `quor (${version}) unstable; urgency=medium`);
  });
});

describe('Debian package', () => {
  let deb;
  const fields = {};
  const architecture = () => succeed('dpkg', ['--print-architecture']).trim();

  before(() => {
    const out = join(work, 'package');
    succeed('cpack', ['--config', join(build, 'CPackConfig.cmake'), '-B', out]);
    deb = join(out, `quor_${version}_${architecture()}.deb`);
    const control = succeed('dpkg-deb', ['--field', deb]);
    for (const match of control.matchAll(/^([A-Za-z-]+): (.*(?:\n .*)*)/gm)) fields[match[1]] = match[2];
  });

  it('is named and described as quor', () => {
    assert.equal(fields.Package, 'quor');
    assert.equal(fields.Version, version);
    assert.equal(fields.Architecture, architecture());
    assert.equal(fields.Section, 'devel');
    assert.equal(fields.Priority, 'optional');
    assert.match(fields.Maintainer, /^[^<>]+ <[^<>@\s]+@[^<>@\s]+>$/);
    assert.match(fields.Description, /^prototype editor for a multilingual programming notation\n /);
  });

  it('depends on the packages of every library the program links', () => {
    const depends = fields.Depends.split(/,\s*/).map((d) => d.split(' ')[0]);
    const needed = [...succeed('readelf', ['--dynamic', join(build, 'quor')]).matchAll(/\(NEEDED\).*\[(.+)\]/g)].map(
      (m) => m[1],
    );
    assert.ok(needed.length > 3, 'the program links shared libraries');
    const resolved = Object.fromEntries(
      [...succeed('ldd', [join(build, 'quor')]).matchAll(/^\s*(\S+) => (\S+)/gm)].map((m) => [m[1], m[2]]),
    );
    // dpkg knows a library by one of its paths (/lib is /usr/lib on merged-/usr
    // systems); one query for all of them, as each query reads the whole database.
    const candidates = (path) => [path, `/usr${path}`, realpathSync(path)];
    const owners = new Map(
      [...run('dpkg', ['--search', ...needed.flatMap((l) => (resolved[l] ? candidates(resolved[l]) : []))])
        .stdout.matchAll(/^([^:\s]+)(?::\S+)?: (\S+)$/gm)].map((m) => [m[2], m[1]]),
    );
    for (const library of needed) {
      assert.ok(resolved[library], `${library} resolves`);
      const owner = candidates(resolved[library]).map((p) => owners.get(p)).find(Boolean);
      assert.ok(owner, `a package owns ${resolved[library]}`);
      assert.ok(depends.includes(owner), `${library} (${owner}) in Depends: ${fields.Depends}`);
    }
  });

  it('holds exactly the install tree, owned by root, with plain modes', () => {
    const entries = succeed('dpkg-deb', ['--contents', deb])
      .trim()
      .split('\n')
      .map((line) => {
        const [mode, owner, , , , path] = line.split(/\s+/);
        return { mode, owner, path: path.replace(/^\.\//, '') };
      });
    const files = entries.filter((e) => !e.mode.startsWith('d'));
    assert.deepEqual(
      files.map((e) => e.path).sort(),
      installedFiles.map((f) => `usr/${f}`),
    );
    // Directories only to hold those files.
    for (const dir of entries.filter((e) => e.mode.startsWith('d'))) {
      assert.ok(files.some((f) => f.path.startsWith(dir.path)), dir.path);
      assert.equal(dir.mode, 'drwxr-xr-x', dir.path);
    }
    for (const entry of entries) assert.equal(entry.owner, 'root/root', entry.path);
    for (const file of files) assert.equal(file.mode, file.path === 'usr/bin/quor' ? '-rwxr-xr-x' : '-rw-r--r--', file.path);
  });

  it('passes lintian without errors', (t) => {
    const result = run('lintian', ['--pedantic', '--display-info', '--tag-display-limit', '0', deb]);
    const tags = result.stdout.trim();
    t.diagnostic(`lintian: status ${result.status}\n${tags || '(no tags)'}`);
    assert.doesNotMatch(tags, /^E: /m);
    assert.equal(result.status, 0, result.stderr);
  });

  it('installs with apt, its dependencies resolved', () => {
    const result = run('apt-get', ['install', '--simulate', '--no-install-recommends', deb]);
    assert.equal(result.status, 0, result.stdout + result.stderr);
    assert.match(result.stdout, /^Inst quor /m);
  });
});
