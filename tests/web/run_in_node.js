// Plays a script in the browser build's program under node, headless (no drawing, no sound), and prints what
// the native program prints for --headless --script FILE --trace: the trace and the dumps on standard output,
// the game's log on standard error.
//   node run_in_node.js <site folder> <asset folder> <script file>
// The asset folder is the native build's (the PNGs): the site's pictures are WebP, which the browser decodes for
// the page, and a headless run under node reads the pictures it loads itself.
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [site, assets, scriptFile] = process.argv.slice(2);
  if (!site || !assets || !scriptFile) {
    process.stderr.write('usage: node run_in_node.js <site folder> <asset folder> <script file>\n');
    process.exit(2);
  }
  const list = JSON.parse(fs.readFileSync(path.join(site, /data-assets="([^"]+)"/.exec(
      fs.readFileSync(path.join(site, 'index.html'), 'utf8'))[1]), 'utf8'));
  const createGame = require(path.resolve(site, fs.readdirSync(site).find((n) => /^game\.[0-9a-f]{10}\.js$/.test(n))));
  const game = await createGame({
    wasmBinary: fs.readFileSync(path.join(site, list.wasm)),
    print: (line) => process.stdout.write(line + '\n'),
    printErr: (line) => process.stderr.write(line + '\n'),
  });
  // The files of the page's list, in the same place as the page puts them.
  game.FS.mkdir('/assets');
  for (const {name} of list.assets) game.FS.writeFile('/assets/' + name, fs.readFileSync(path.join(assets, name)));
  // The options as the page gives them: one record of named fields.
  const started = game.hoStart({width: 1024, height: 768, headless: true, trace: true, inputs: false,
                                script: fs.readFileSync(scriptFile), more: '', pictures: '', steps: ''});
  if (started !== 0) process.exit(started);
  while (!game._ho_finished()) game._ho_fast_forward(10000);
  game._ho_flush();
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
