// The browser build's start options under node: the page gives them as one record of named fields (the program's
// hoStart writes it), and the game refuses a record it cannot read whole, saying why, rather than start with
// half of it. Each case in a program of its own (one game a program).
//   node start_options_test.js <site folder>
'use strict';
const fs = require('fs');
const path = require('path');

const site = process.argv[2];
const list = JSON.parse(fs.readFileSync(path.join(site, /data-assets="([^"]+)"/.exec(
    fs.readFileSync(path.join(site, 'index.html'), 'utf8'))[1]), 'utf8'));
const createGame = require(path.resolve(site, fs.readdirSync(site).find((n) => /^game\.[0-9a-f]{10}\.js$/.test(n))));
const wasmBinary = fs.readFileSync(path.join(site, list.wasm));
const FRAME = {width: 1024, height: 768, headless: true};

// Raw records, past hoStart's writer, for what it never writes.
const raw = (text) => (game) => {
  const bytes = Buffer.from(text);
  const at = game._malloc(bytes.length + 1);
  game.HEAPU8.set(bytes, at);
  const started = game._ho_start(at, bytes.length);
  game._free(at);
  return started;
};
const CASES = [
  {what: 'the options a page gives', start: {...FRAME, trace: true, inputs: false, script: Buffer.from('wait 0.1\nquit\n'),
                                            more: 'https://example.org/', pictures: '', steps: '600'}, code: 0,
   read: (game) => game._ho_steps_per_turn() === 600},
  {what: 'no options at all (the defaults)', start: raw(''), code: 0},
  {what: 'a field the game does not know', start: {...FRAME, colour: 'red'}, code: 2,
   says: 'a field the game does not know: "colour"'},
  {what: 'a width that is not a number', start: {...FRAME, width: 'wide'}, code: 2,
   says: 'start option width does not read: "wide"'},
  {what: 'a switch that is neither on nor off', start: {...FRAME, trace: 'yes'}, code: 2,
   says: 'start option trace does not read: "yes"'},
  {what: 'steps= that is not a number of steps', start: {...FRAME, steps: '0'}, code: 2,
   says: 'steps= takes a whole number of steps a turn from 1 to 1000000, not "0"'},
  {what: 'a value longer than the record', start: raw('width 12\n1024'), code: 2,
   says: 'the page\'s start options are cut short or damaged'},
  {what: 'a length that is not a number', start: raw('width x\n1024'), code: 2,
   says: 'the page\'s start options are cut short or damaged'},
];

async function main() {
  let failures = 0;
  for (const c of CASES) {
    const errors = [];
    const game = await createGame({wasmBinary, print: () => {}, printErr: (line) => errors.push(line)});
    game.FS.mkdir('/assets');
    const code = typeof c.start === 'function' ? c.start(game) : game.hoStart(c.start);
    const refusal = errors.filter((l) => l.startsWith('hidden-objects:')).join(' | ');
    const ok = code === c.code && (c.says ? errors.length === 1 && refusal.includes(c.says) : !refusal) &&
               (!c.read || c.read(game));
    if (!ok) ++failures;
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${c.what}: ${code}${refusal ? ` (${refusal})` : ''}`);
  }
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.log(`FAIL ${e && e.stack || e}`);
  process.exit(1);
});
