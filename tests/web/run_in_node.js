// Plays a script in the browser build's program under node, headless (no drawing, no sound), and prints what
// the native program prints for --headless --script FILE --trace: the trace and the dumps on standard output,
// the game's log on standard error.
//   node run_in_node.js <site folder> <script file>
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [site, scriptFile] = process.argv.slice(2);
  if (!site || !scriptFile) {
    process.stderr.write('usage: node run_in_node.js <site folder> <script file>\n');
    process.exit(2);
  }
  const createGame = require(path.resolve(site, 'game.js'));
  const game = await createGame({
    wasmBinary: fs.readFileSync(path.join(site, 'game.wasm')),
    print: (line) => process.stdout.write(line + '\n'),
    printErr: (line) => process.stderr.write(line + '\n'),
  });
  // The same files, in the same place, as the page puts them.
  game.FS.mkdir('/assets');
  const list = fs.readFileSync(path.join(site, 'assets.txt'), 'utf8').split('\n').filter((l) => l);
  for (const line of list) {
    const name = line.slice(line.indexOf(' ') + 1);
    game.FS.writeFile('/assets/' + name, fs.readFileSync(path.join(site, 'assets', name)));
  }
  // The script's bytes go through the heap, as the page passes them.
  const script = fs.readFileSync(scriptFile);
  const scriptAt = game._malloc(script.length + 1);
  game.HEAPU8.set(script, scriptAt);
  const started = game.ccall('ho_start', 'number', ['number', 'number', 'number', 'number', 'number', 'number',
                                                     'number', 'string', 'string'],
                             [1024, 768, 1, 1, 0, scriptAt, script.length, '', '']);
  game._free(scriptAt);
  if (started !== 0) process.exit(started);
  while (!game._ho_finished()) game._ho_fast_forward(10000);
  game._ho_flush();
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack || e) + '\n');
  process.exit(1);
});
