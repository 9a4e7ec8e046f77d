// The same sources give the same site, byte for byte: make_site.js is run twice from scratch (each time with a
// conversion cache of its own, so that every picture and sound is converted again) on a few assets of each kind, and
// every file of the two sites is compared. A site that differs would give its files other hashed names on every
// clean build, and a returning player's browser would fetch them all again.
//   node site_reproducible_test.js <make_site.js> <work folder> <make_site's inputs: --assets ... --icons DIR>
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');

const [makeSite, work, ...inputs] = process.argv.slice(2);
const tiersAt = inputs.indexOf('--tiers') + 1;
fs.rmSync(work, {recursive: true, force: true});
fs.mkdirSync(work, {recursive: true});

// Two pictures, two effects and one of every other kind, from the site's own list of tiers.
const lines = fs.readFileSync(inputs[tiersAt], 'utf8').split('\n').filter((l) => l);
const taken = [];
for (const ending of ['.png', '.png', '.wav', '.wav', '.mp3', '.plist']) {
  const line = lines.find((l) => l.toLowerCase().endsWith(ending) && !taken.includes(l));
  if (line) taken.push(line);
}
const tiers = path.join(work, 'tiers.txt');
fs.writeFileSync(tiers, taken.join('\n') + '\n');
const given = [...inputs];
given[tiersAt] = tiers;

function build(name) {
  const out = path.join(work, name);
  const run = spawnSync(process.execPath, [makeSite, '--out', out, '--cache', path.join(work, name + '-cache'),
                                           '--jobs', '2', ...given], {encoding: 'utf8'});
  if (run.status !== 0) throw new Error(`make_site exited with ${run.status}: ${run.stderr}`);
  const files = new Map();
  const walk = (folder) => {
    for (const e of fs.readdirSync(folder, {withFileTypes: true})) {
      const at = path.join(folder, e.name);
      if (e.isDirectory()) walk(at);
      else files.set(path.relative(out, at), fs.readFileSync(at));
    }
  };
  walk(out);
  return files;
}

const first = build('first'), second = build('second');
const differ = [...new Set([...first.keys(), ...second.keys()])]
                   .filter((f) => !first.has(f) || !second.has(f) || !first.get(f).equals(second.get(f)));
const kinds = taken.map((l) => path.extname(l)).join(' ');
if (taken.filter((l) => /\.wav$/i.test(l)).length < 2 || first.size < 10) {
  console.log(`FAIL too little to compare: ${kinds}, ${first.size} files`);
  process.exit(1);
}
if (differ.length) {
  console.log(`FAIL two builds of the same sources differ in ${differ.length} of ${first.size} files: ` +
              differ.slice(0, 8).join(', '));
  process.exit(1);
}
console.log(`ok   two builds from scratch (${kinds}) give the same ${first.size} files`);
fs.rmSync(work, {recursive: true, force: true});
