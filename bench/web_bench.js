// The browser build's figures beside the desktop's (make bench runs this after ho_bench): the size of what a
// player downloads, the time from the page's start to the game's first frame in headless Chromium, and the
// frame times there while a session goes from the menu to a level in real time.
//   node bench/web_bench.js <site folder>
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {serve, launch} = require('../tests/web/web_fixture');

const site = path.resolve(process.argv[2] || 'build-web/site');
const RUNS = 3;

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}
const kb = (bytes) => (bytes / 1024).toFixed(0) + ' KB';

async function main() {
  const file = (name) => fs.readFileSync(path.join(site, name));
  const gzipped = (name) => zlib.gzipSync(file(name), {level: 9}).length;
  const program = ['game.wasm', 'game.js', 'page.js', 'web_gl.js', 'web_audio.js', 'index.html', 'page.css'];
  const assets = fs.readdirSync(path.join(site, 'assets')).reduce(
      (sum, n) => sum + fs.statSync(path.join(site, 'assets', n)).size, 0);
  const font = fs.statSync(path.join(site, 'fonts/LiberationSans-Regular.ttf')).size;

  const server = await serve(site);
  const browser = await launch();
  const firstFrames = [], work = [], intervals = [], levelCalls = [];
  try {
    for (let run = 0; run < RUNS; ++run) {
      const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 1});
      const page = await context.newPage();
      await page.route('**/scripts/bench.script', (route) =>
        route.fulfill({body: 'wait 1\ntap 693 255\nwait 2.5\ntap 512 384\nwait 4\nquit\n'}));
      await page.addInitScript(() => {
        // Every animation frame's start, to read the intervals between them.
        window.hoFrameStarts = [];
        // And the WebGL draw calls each animation frame makes.
        window.hoDrawCalls = [];
        let calls = 0;
        for (const gl of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
          if (!gl) continue;
          const draw = gl.prototype.drawElements;
          gl.prototype.drawElements = function(...args) { ++calls; return draw.apply(this, args); };
        }
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (f) => request((t) => {
          window.hoFrameStarts.push(t);
          f(t);
          window.hoDrawCalls.push(calls);
          calls = 0;
        });
      });
      await page.goto(server.url + 'index.html?script=scripts/bench.script');
      await page.waitForFunction(() => window.hoGame && window.hoGame.firstFrameMs !== null, null, {timeout: 60000});
      await page.waitForFunction(() => window.hoGame.finished(), null, {timeout: 60000, polling: 100});
      const figures = await page.evaluate(() => ({first: window.hoGame.firstFrameMs, work: window.hoGame.frameMs,
                                                  starts: window.hoFrameStarts, calls: window.hoDrawCalls}));
      // The script's last seconds are level 1 settled (its thumbnails arrived): its steady frames' draw calls.
      levelCalls.push(percentile(figures.calls.slice(-60).filter((n) => n > 0), 50));
      firstFrames.push(figures.first);
      work.push(...figures.work.slice(5));
      for (let i = 6; i < figures.starts.length; ++i) intervals.push(figures.starts[i] - figures.starts[i - 1]);
      await context.close();
    }
  } finally {
    await browser.close();
    server.stop();
  }
  const row = (name, value) => console.log(`  ${name.padEnd(44)} ${value}`);
  console.log('Web build (headless Chromium, SwiftShader WebGL, 1024x768)');
  row('game.wasm', `${kb(file('game.wasm').length)} (${kb(gzipped('game.wasm'))} gzipped)`);
  row('program and page, gzipped', kb(program.reduce((sum, n) => sum + gzipped(n), 0)));
  row('assets + font', kb(assets + font));
  row(`first frame after the page starts (median of ${RUNS})`, `${percentile(firstFrames, 50).toFixed(0)} ms ` +
      `(${Math.min(...firstFrames).toFixed(0)} to ${Math.max(...firstFrames).toFixed(0)})`);
  row(`frame work: steps + drawing, p50 / p99 (${work.length})`,
      `${percentile(work, 50).toFixed(2)} / ${percentile(work, 99).toFixed(2)} ms`);
  row(`draw calls a steady frame of level 1 (median of ${RUNS})`, `${percentile(levelCalls, 50)}`);
  row(`frame interval p50 / p99 (${intervals.length})`,
      `${percentile(intervals, 50).toFixed(2)} / ${percentile(intervals, 99).toFixed(2)} ms`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
