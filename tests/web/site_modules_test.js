// The page's modules as make_site.js puts them together: it follows the imports from start.js, and stops, saying
// why, where a module imports a file that is not one of the page's, where modules import each other in a circle
// (a module's hashed name would depend on itself), and where a module is given that nothing imports (it would be
// kept and never run). Each case is the page's own modules with one small module changed or added.
//   node site_modules_test.js <make_site.js> <work folder> <make_site's inputs: --assets ... --icons DIR>
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');

const [makeSite, work, ...inputs] = process.argv.slice(2);
fs.rmSync(work, {recursive: true, force: true});
fs.mkdirSync(work, {recursive: true});
const given = [...inputs];
// One asset is enough: the modules are what is looked at.
const tiersAt = given.indexOf('--tiers') + 1;
const oneAsset = fs.readFileSync(given[tiersAt], 'utf8').split('\n').find((l) => /\.plist$/.test(l));
given[tiersAt] = path.join(work, 'tiers.txt');
fs.writeFileSync(given[tiersAt], oneAsset + '\n');
const modulesAt = given.indexOf('--modules') + 1;
const modules = given[modulesAt].split(',');

// make_site over the page's modules with `changed` ({name: text}) put in place or added.
function build(name, changed) {
  const folder = path.join(work, name);
  fs.mkdirSync(folder);
  const list = modules.map((m) => (path.basename(m) in changed ? path.join(folder, path.basename(m)) : m));
  for (const [file, text] of Object.entries(changed)) {
    fs.writeFileSync(path.join(folder, file), text);
    if (!list.some((m) => path.basename(m) === file)) list.push(path.join(folder, file));
  }
  const args = [...given];
  args[modulesAt] = list.join(',');
  return spawnSync(process.execPath, [makeSite, '--out', path.join(folder, 'site'), '--cache',
                                      path.join(work, 'cache'), ...args], {encoding: 'utf8'});
}

const options = fs.readFileSync(modules.find((m) => path.basename(m) === 'options.js'), 'utf8');
const CASES = [
  {what: 'the page\'s own modules', changed: {}, says: null},
  {what: 'an import of a file that is not a module of the page',
   changed: {'options.js': "import './nowhere.js';\n" + options}, says: 'options.js imports ./nowhere.js, which is not'},
  {what: 'two modules that import each other',
   changed: {'options.js': "import './circle.js';\n" + options, 'circle.js': "import './options.js';\n"},
   says: 'import each other in a circle'},
  {what: 'a module nothing imports', changed: {'lonely.js': 'export const alone = true;\n'},
   says: 'no module of the page imports lonely.js'},
];
let failures = 0;
for (const c of CASES) {
  const run = build(c.what.replace(/\W+/g, '-'), c.changed);
  const ok = c.says ? run.status !== 0 && run.stderr.includes(c.says) : run.status === 0;
  if (!ok) ++failures;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${c.what}: ${run.status === 0 ? 'built' : run.stderr.trim()}`);
}
if (!failures) fs.rmSync(work, {recursive: true, force: true});
process.exit(failures ? 1 : 0);
