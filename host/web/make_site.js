// Puts the page together: the program, the page's modules, the font and every asset under names that carry a hash
// of their content (so a server may let browsers keep them for a year and a new version never meets an old file),
// pictures as lossy WebP and the short effects as Opus (both made with Debian's tools), every file that compresses
// with a .br and a .gz beside it, the asset list the page loads in tiers, the web app manifest with its icons, and
// the service worker that keeps each version for offline play.
//   node make_site.js --out SITE --assets DIR --tiers FILE --program DIR --page DIR --modules A.js,B.js
//                     --font FILE --icons DIR [--cache DIR] [--jobs N] [--label TEXT]
// --modules are the page's ES modules (any order; start.js, the page's entry, among them), which import each
// other as './name.js': each goes under a hashed name, its imports rewritten to the hashed names of what it
// imports (so that a module's name changes with anything it imports, and a kept page never mixes versions).
'use strict';
const {execFile} = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

// Lossy at 85 keeps the scenes' fine clutter (the objects must stay as findable as in the PNGs) at about a fifth of
// the PNGs' bytes; the alpha channel stays lossless so that outlines do not fray.
const WEBP_OPTIONS = ['-q', '85', '-m', '4', '-alpha_q', '100', '-metadata', 'none', '-quiet'];
// The effects are short and mono: 48 kbit/s Opus is transparent for them. opusenc numbers each stream with a
// random serial unless given one: the serial comes from the source's hash, so that the same sources give the same
// site, byte for byte (and a returning player's worker keeps what it has).
const OPUS_OPTIONS = ['--quiet', '--bitrate', '48'];
const opusSerial = (bytes) => String(parseInt(hashOf(bytes).slice(0, 8), 16) & 0x7fffffff);
const COMPRESSED = /\.(html|js|css|json|webmanifest|wasm|ttf|plist|txt|svg)$/;

function options() {
  const args = process.argv.slice(2);
  const out = {jobs: 4, label: ''};
  for (let i = 0; i < args.length; i += 2) {
    if (!args[i].startsWith('--') || i + 1 >= args.length) throw new Error(`unexpected argument ${args[i]}`);
    out[args[i].slice(2)] = args[i + 1];
  }
  for (const needed of ['out', 'assets', 'tiers', 'program', 'page', 'modules', 'font', 'icons'])
    if (!out[needed]) throw new Error(`--${needed} is missing`);
  out.jobs = Math.max(1, parseInt(out.jobs, 10) || 1);
  out.cache = out.cache || path.join(out.out, '..', 'site-cache');
  return out;
}

const hashOf = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 10);

// "PLAY.png" with bytes b and ending ".webp" -> "PLAY.<hash>.webp"; spaces and other odd characters stay, the page
// encodes them.
function hashedName(name, bytes, ending) {
  const stem = name.slice(0, name.length - path.extname(name).length);
  return `${stem}.${hashOf(bytes)}${ending || path.extname(name)}`;
}

function run(command, args) {
  return new Promise((resolve, reject) => {
    execFile(command, args, (error, stdout, stderr) => {
      if (error) reject(new Error(`${command} ${args.join(' ')}: ${stderr || error.message}`));
      else resolve(stdout);
    });
  });
}

// Runs `work` over `items`, `jobs` at a time.
async function eachLimited(items, jobs, work) {
  let next = 0;
  const results = new Array(items.length);
  await Promise.all(Array.from({length: Math.min(jobs, items.length)}, async () => {
    while (next < items.length) {
      const i = next++;
      results[i] = await work(items[i]);
    }
  }));
  return results;
}

// The width and height a PNG's IHDR gives.
function pngSize(bytes) {
  if (bytes.length < 24 || bytes.toString('latin1', 12, 16) !== 'IHDR') throw new Error('not a PNG');
  return {width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20)};
}

// 20 ms of silence as Ogg Opus, made as the effects are: the page decodes it to learn whether this browser's Web
// Audio decodes Opus at all (some say they play it and do not decode it).
async function opusProbe(cache) {
  const samples = 960, wav = Buffer.alloc(44 + samples * 2);
  wav.write('RIFF', 0, 'latin1');
  wav.writeUInt32LE(36 + samples * 2, 4);
  wav.write('WAVEfmt ', 8, 'latin1');
  wav.writeUInt32LE(16, 16);
  wav.writeUInt16LE(1, 20);       // PCM
  wav.writeUInt16LE(1, 22);       // mono
  wav.writeUInt32LE(48000, 24);
  wav.writeUInt32LE(96000, 28);   // bytes a second
  wav.writeUInt16LE(2, 32);
  wav.writeUInt16LE(16, 34);
  wav.write('data', 36, 'latin1');
  wav.writeUInt32LE(samples * 2, 40);
  const source = path.join(cache, 'opus-probe.wav');
  fs.writeFileSync(source, wav);
  const options = [...OPUS_OPTIONS, '--serial', opusSerial(wav)];
  return converted(cache, wav, '.opus', options, (to) => run('opusenc', [...options, source, to]));
}

// A module's imports of the page's other modules: './name.js' after `from`, `import` or `import(`.
const IMPORT = /(\bfrom\s*|\bimport\s*\(\s*|\bimport\s+)(['"])\.\/([\w.-]+\.js)\2/g;

// The page's modules under hashed names, each written after the modules it imports, whose hashed names its
// imports then give. Every import must name one of `files` and every file be reached from the entry; a cycle is
// refused (a module's name would depend on itself). Gives {entry, modules} (site names, the entry's first).
function hashModules(files, entry, write) {
  const sources = new Map(files.map((f) => [path.basename(f), fs.readFileSync(f, 'utf8')]));
  if (!sources.has(entry)) throw new Error(`the page's modules have no ${entry}`);
  const named = new Map();  // source name -> site name
  const visiting = new Set();
  const visit = (name, from) => {
    if (named.has(name)) return named.get(name);
    if (!sources.has(name)) throw new Error(`${from} imports ./${name}, which is not among the page's modules`);
    if (visiting.has(name)) throw new Error(`the page's modules import each other in a circle through ${name}`);
    visiting.add(name);
    const text = sources.get(name).replace(IMPORT, (all, before, quote, imported) =>
      `${before}${quote}./${visit(imported, name)}${quote}`);
    visiting.delete(name);
    const bytes = Buffer.from(text);
    named.set(name, write(hashedName(name, bytes), bytes));
    return named.get(name);
  };
  const entryName = visit(entry, 'index.html');
  const unreached = [...sources.keys()].filter((n) => !named.has(n));
  if (unreached.length) throw new Error(`no module of the page imports ${unreached.join(', ')}`);
  return {entry: entryName, modules: [entryName, ...[...named.values()].filter((n) => n !== entryName)]};
}

// Converts through a cache keyed by the source's hash and the tool's options, so that a rebuild converts only what
// changed.
async function converted(cache, sourceBytes, ending, options, convert) {
  const cached = path.join(cache, hashOf(Buffer.concat([sourceBytes, Buffer.from(JSON.stringify(options))])) + ending);
  if (!fs.existsSync(cached)) {
    const partial = cached + '.part';
    await convert(partial);
    fs.renameSync(partial, cached);
  }
  return fs.readFileSync(cached);
}

async function main() {
  const o = options();
  fs.rmSync(o.out, {recursive: true, force: true});
  for (const folder of ['', 'assets', 'fonts', 'icons']) fs.mkdirSync(path.join(o.out, folder), {recursive: true});
  fs.mkdirSync(o.cache, {recursive: true});
  const written = [];  // site-relative names of everything the service worker may keep
  const write = (name, bytes) => {
    fs.writeFileSync(path.join(o.out, name), bytes);
    written.push(name);
    return name;
  };

  const tiers = fs.readFileSync(o.tiers, 'utf8').split('\n').filter((l) => l).map((l) => {
    const space = l.indexOf(' ');
    return {tier: l.slice(0, space), name: l.slice(space + 1)};
  });
  const assets = await eachLimited(tiers, o.jobs, async ({tier, name}) => {
    const source = path.join(o.assets, name);
    const bytes = fs.readFileSync(source);
    const entry = {name, tier};
    let served = bytes, ending = null;
    if (/\.png$/i.test(name)) {
      Object.assign(entry, pngSize(bytes));
      served = await converted(o.cache, bytes, '.webp', WEBP_OPTIONS,
                               (to) => run('cwebp', [...WEBP_OPTIONS, source, '-o', to]));
      ending = '.webp';
    } else if (/\.wav$/i.test(name)) {
      const options = [...OPUS_OPTIONS, '--serial', opusSerial(bytes)];
      served = await converted(o.cache, bytes, '.opus', options, (to) => run('opusenc', [...options, source, to]));
      ending = '.opus';
      // Browsers without Ogg Opus in Web Audio (Safari before 17) take the original.
      entry.fallback = {url: write('assets/' + hashedName(name, bytes), bytes), bytes: bytes.length};
    }
    entry.url = write('assets/' + hashedName(name, served, ending), served);
    entry.bytes = served.length;
    return entry;
  });

  const copyHashed = (file, folder = '') => {
    const bytes = fs.readFileSync(file);
    return write(path.posix.join(folder, hashedName(path.basename(file), bytes)), bytes);
  };
  const programDir = o.program;
  const wasm = copyHashed(path.join(programDir, 'game.wasm'));
  const program = copyHashed(path.join(programDir, 'game.js'));
  const {entry, modules} = hashModules(o.modules.split(','), 'start.js', write);
  const style = copyHashed(path.join(o.page, 'page.css'));
  const font = copyHashed(o.font, 'fonts');
  const icons = [192, 512].map((size) => ({
    src: copyHashed(path.join(o.icons, `hidden-objects-${size}.png`), 'icons'),
    sizes: `${size}x${size}`, type: 'image/png', purpose: 'any'}));

  const list = {
    label: o.label,
    opusProbe: (await opusProbe(o.cache)).toString('base64'),
    wasm, font: {url: font, bytes: fs.statSync(path.join(o.out, font)).size, name: path.basename(o.font)},
    tiers: [...new Set(tiers.map((t) => t.tier))],
    assets,
  };
  const listText = JSON.stringify(list);
  const listName = write(`assets.${hashOf(listText)}.json`, listText);
  // The version is the asset list's hash with the program's: every file the game uses is named in one of them.
  const version = hashOf(listName + wasm + program + modules.join() + style);

  const manifest = {
    name: 'Hidden Objects', short_name: 'Hidden Objects', description: 'Find the ten hidden objects of nine scenes.',
    start_url: './', scope: './', display: 'fullscreen', orientation: 'landscape',
    background_color: '#1d1408', theme_color: '#1d1408', icons,
  };
  fs.writeFileSync(path.join(o.out, 'manifest.webmanifest'), JSON.stringify(manifest, null, 1) + '\n');

  const template = fs.readFileSync(path.join(o.page, 'index.html'), 'utf8');
  // What the first frame needs is asked for by the page itself, before its scripts run: the list, the program, the
  // font and the menu's files come in parallel with the scripts instead of after them, and every module at once
  // rather than as each import is found (the entry names the modules that did not arrive from these links).
  const preload = [listName, wasm, font, ...assets.filter((a) => a.tier === 'menu').map((a) => a.url)]
                      .map((u) => `<link rel="preload" href="${encodeURI(u)}" as="fetch" crossorigin>`)
                      .concat(modules.map((m) => `<link rel="modulepreload" href="${encodeURI(m)}">`)).join('\n');
  const fill = {PRELOAD: preload, STYLE: style, SCRIPTS: `<script src="${program}"></script>`,
                PAGE: `<script type="module" src="${entry}"></script>`,
                LIST: listName, VERSION: version, ICON: icons[0].src};
  const html = template.replace(/@(\w+)@/g, (all, key) => {
    if (!(key in fill)) throw new Error(`index.html: no value for ${all}`);
    return fill[key];
  });
  fs.writeFileSync(path.join(o.out, 'index.html'), html);

  // What a first visit keeps at once (the page and what the menu needs); the other assets are kept as the page
  // fetches them.
  const shell = ['./', 'manifest.webmanifest', listName, wasm, program, ...modules, style, font,
                 ...icons.map((i) => i.src), ...assets.filter((a) => a.tier === 'menu').map((a) => a.url)];
  const worker = fs.readFileSync(path.join(o.page, 'service_worker.js'), 'utf8')
                     .replace('@VERSION@', version).replace('"@SHELL@"', JSON.stringify(shell));
  fs.writeFileSync(path.join(o.out, 'sw.js'), worker);

  for (const name of [...written, 'index.html', 'sw.js', 'manifest.webmanifest']) {
    if (!COMPRESSED.test(name)) continue;
    const bytes = fs.readFileSync(path.join(o.out, name));
    fs.writeFileSync(path.join(o.out, name + '.br'), zlib.brotliCompressSync(bytes, {
      params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}));
    fs.writeFileSync(path.join(o.out, name + '.gz'), zlib.gzipSync(bytes, {level: 9}));
  }
  const sum = (filter) => assets.filter(filter).reduce((s, a) => s + a.bytes, 0);
  console.log(`site ${version}: ${assets.length} assets, ${(sum(() => true) / 1024).toFixed(0)} KB ` +
              `(the menu's ${(sum((a) => a.tier === 'menu') / 1024).toFixed(0)} KB)`);
}

main().catch((e) => {
  console.error(`make_site: ${e.message}`);
  process.exit(1);
});
