// The browser build's program under node, headless, against the native program: for each script, the trace
// and dumps (standard output) and the game's log (standard error) must be the same to the byte.
//   node node_trace_test.js <site folder> <native program> <asset folder> <script>...
'use strict';
const {spawnSync} = require('child_process');
const path = require('path');

const [site, program, assets, ...scripts] = process.argv.slice(2);
let failures = 0;
for (const script of scripts) {
  const native = spawnSync(program, ['--headless', '--assets', assets, '--script', script, '--trace'],
                           {encoding: 'buffer', maxBuffer: 1 << 28});
  const web = spawnSync(process.execPath, [path.join(__dirname, 'run_in_node.js'), site, assets, script],
                        {encoding: 'buffer', maxBuffer: 1 << 28});
  const name = path.basename(script);
  const problems = [];
  if (native.status !== 0) problems.push(`the native program exited with ${native.status}`);
  if (web.status !== 0) problems.push(`the wasm under node exited with ${web.status}: ${web.stderr}`);
  if (native.stdout.length === 0) problems.push('the native program printed no trace');
  if (!native.stdout.equals(web.stdout)) problems.push(firstDifference('trace', native.stdout, web.stdout));
  if (!native.stderr.equals(web.stderr)) problems.push(firstDifference('log', native.stderr, web.stderr));
  if (problems.length) {
    ++failures;
    console.log(`FAIL ${name}:\n  ${problems.join('\n  ')}`);
  } else {
    console.log(`ok   ${name}: ${native.stdout.toString().split('\n').length - 1} lines of trace and ` +
                `${native.stderr.toString().split('\n').length - 1} of log, the same to the byte`);
  }
}
process.exit(failures ? 1 : 0);

function firstDifference(what, expected, actual) {
  const a = expected.toString().split('\n'), b = actual.toString().split('\n');
  for (let i = 0; i < Math.max(a.length, b.length); ++i)
    if (a[i] !== b[i]) return `${what} differs at line ${i + 1}:\n    native: ${a[i]}\n    wasm:   ${b[i]}`;
  return `${what} differs`;
}
