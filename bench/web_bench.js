// The browser build's figures beside the desktop's (make bench runs this after ho_bench), the site served by nginx
// as the README shows: what a player downloads, and over Chromium's own network and CPU emulation (a phone on 4G,
// and on slow 3G, each with the CPU four times slower) the time from the page's start to the main menu's first
// frame and to level 1, the bytes before the first frame and for a session that plays level 1, a second visit
// (the service worker's cache), and the frame times of a session from the menu to a level in real time. Each
// figure is the median of three page loads, each in a fresh browser profile, with the spread of the three.
//   node bench/web_bench.js <site folder>
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, launch, launchProfile, waitInPage} = require('../tests/web/web_fixture');

const site = path.resolve(process.argv[2] || 'build-web/site');
const RUNS = 3;
// Chromium DevTools' presets: 4G is 9 Mbit/s down at 60 ms (the issue's phone), slow 3G 400 kbit/s at 400 ms.
const PROFILES = {
  '4G': {latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8},
  'slow 3G': {latency: 400, downloadThroughput: 400e3 / 8, uploadThroughput: 400e3 / 8},
};
const CPU_SLOWDOWN = 4;
// A quick player: the play button at once, the level's card as soon as level selection is in (0.3 s before the
// play button acts, then the fade of 1 s).
const LEVEL_SCRIPT = 'wait 0.1\ntap 693 255\nwait 1.4\ntap 512 384\nwait 4\nquit\n';

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}
const kb = (bytes) => (bytes / 1024).toFixed(0) + ' KB';
const spread = (values, format) => `${format(percentile(values, 50))} (${format(Math.min(...values))} to ` +
                                   `${format(Math.max(...values))})`;
const seconds = (ms) => (ms / 1000).toFixed(2) + ' s';

// What the server sent since `from` (a byte offset of its access log): bytes of bodies, and requests for assets.
function served(log, from) {
  const text = fs.readFileSync(log, 'utf8').slice(from);
  let bytes = 0, assets = 0;
  for (const line of text.split('\n')) {
    const m = /"[A-Z]+ (\S+) [^"]*" (\d{3}) (\d+)/.exec(line);
    if (!m) continue;
    bytes += Number(m[3]);
    if (m[1].startsWith('/assets/')) ++assets;
  }
  return {bytes, assets};
}

// One visit: resolves to its times (from the navigation's start) and what the server sent for it.
async function visit(context, server, profile, script) {
  const log = path.join(server.folder, 'access.log');
  const from = fs.statSync(log).size;
  const page = context.pages()[0] || await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {offline: false, ...PROFILES[profile]});
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: CPU_SLOWDOWN});
  if (script) await page.route('**/scripts/bench.script', (route) => route.fulfill({body: script}));
  await page.goto(server.url + 'index.html' + (script ? '?script=scripts/bench.script&trace=1' : ''),
                  {waitUntil: 'commit'});
  await page.waitForFunction(() => window.hoGame && (window.hoGame.firstFrameMs !== null || window.hoGame.problem),
                             null, {timeout: 300000, polling: 50});
  const beforeFirst = served(log, from);
  let level = null;
  if (script) {
    await page.waitForFunction(() => window.hoGame.output.some((l) => l.endsWith('scene LevelScene1')), null,
                               {timeout: 300000, polling: 50});
    level = await page.evaluate(() => performance.now());
    await page.waitForFunction(() => window.hoGame.finished(), null, {timeout: 300000, polling: 100});
  }
  const first = await page.evaluate(() => window.hoGame.firstFrameMs);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await cdp.detach();
  const all = served(log, from);
  return {first, level, firstBytes: beforeFirst.bytes, bytes: all.bytes, assetsFromNetwork: all.assets, page};
}

async function networkFigures(server) {
  const rows = {};
  const add = (name, value) => (rows[name] = rows[name] || []).push(value);
  for (let run = 0; run < RUNS; ++run) {
    for (const profile of Object.keys(PROFILES)) {
      const profileFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-bench-profile-'));
      const context = await launchProfile(profileFolder);
      try {
        const cold = await visit(context, server, profile, profile === '4G' ? LEVEL_SCRIPT : null);
        add(`${profile}: first frame, empty cache`, cold.first);
        add(`${profile}: bytes before the first frame`, cold.firstBytes);
        if (profile === '4G') {
          add('4G: level 1 shown, empty cache', cold.level);
          // What the visit fetched by the time level 1 has played a few seconds, background tiers included.
          add('4G: bytes of a session that plays level 1', cold.bytes);
          // The second visit, once the first has fetched everything and the service worker keeps it.
          await waitInPage(cold.page, async () => {
            const names = await caches.keys();
            if (names.length !== 1 || !window.hoGame.assets) return false;
            const kept = (await (await caches.open(names[0])).keys()).filter((r) => /\/assets\//.test(r.url));
            return kept.length >= window.hoGame.assets.entries.size;
          }, null, 300000);
          const warm = await visit(context, server, profile, null);
          add('4G: first frame, second visit', warm.first);
          add('4G: assets over the network, second visit', warm.assetsFromNetwork);
        }
      } finally {
        await context.close();
        fs.rmSync(profileFolder, {recursive: true, force: true});
      }
    }
  }
  return rows;
}

async function frameFigures(browser, url) {
  const firstFrames = [], work = [], intervals = [], levelCalls = [];
  for (let run = 0; run < RUNS; ++run) {
    const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 1,
                                              serviceWorkers: 'block'});
    const page = await context.newPage();
    await page.route('**/scripts/bench.script', (route) => route.fulfill({body: LEVEL_SCRIPT}));
    await page.addInitScript(() => {
      // Every animation frame's start, to read the intervals between them, and the WebGL draw calls of each.
      window.hoFrameStarts = [];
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
    await page.goto(url + 'index.html?script=scripts/bench.script');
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
  return {firstFrames, work, intervals, levelCalls};
}

async function main() {
  const list = JSON.parse(fs.readFileSync(path.join(site, /data-assets="([^"]+)"/.exec(
      fs.readFileSync(path.join(site, 'index.html'), 'utf8'))[1]), 'utf8'));
  const size = (name) => fs.statSync(path.join(site, name)).size;
  const brotli = (name) => (fs.existsSync(path.join(site, name + '.br')) ? size(name + '.br') : size(name));
  const programFiles = fs.readdirSync(site).filter((n) => /\.(js|css|html|json|webmanifest)$/.test(n));
  const tierBytes = (t) => list.assets.filter((a) => a.tier === t).reduce((s, a) => s + a.bytes, 0);
  const levelOne = tierBytes('level1') + tierBytes('level');

  const server = await serve(site);
  const browser = await launch();
  let network, frames;
  try {
    network = await networkFigures(server);
    frames = await frameFigures(browser, server.url);
  } finally {
    await browser.close();
    server.stop();
  }
  const row = (name, value) => console.log(`  ${name.padEnd(52)} ${value}`);
  console.log('Web build (headless Chromium, SwiftShader WebGL, served by nginx)');
  row('game.wasm', `${kb(size(list.wasm))} (${kb(brotli(list.wasm))} brotli)`);
  row('program, scripts and page, brotli', kb(programFiles.reduce((s, n) => s + brotli(n), 0)));
  row('font, brotli', kb(brotli(list.font.url)));
  row('assets (WebP, Opus, MP3, descriptions)', `${kb(list.assets.reduce((s, a) => s + a.bytes, 0))}: the menu's ` +
      `${kb(tierBytes('menu'))}, level selection's ${kb(tierBytes('selection'))}, level 1 with what levels share ` +
      `${kb(levelOne)}`);
  const goals = {
    '4G: first frame, empty cache': ['at most 2.0 s', seconds], '4G: level 1 shown, empty cache': ['at most 4.5 s', seconds],
    '4G: bytes before the first frame': ['at most 600 KB', kb], 'slow 3G: first frame, empty cache': ['at most 15 s', seconds],
    'slow 3G: bytes before the first frame': ['', kb], '4G: bytes of a session that plays level 1': ['at most 2 MB', kb],
    '4G: first frame, second visit': ['at most 1.0 s', seconds],
    '4G: assets over the network, second visit': ['none', (n) => String(n)],
  };
  for (const [name, [goal, format]] of Object.entries(goals)) {
    if (!network[name]) continue;
    row(`${name} (median of ${network[name].length}, x${CPU_SLOWDOWN} CPU)`,
        `${spread(network[name], format)}${goal ? `; goal ${goal}` : ''}`);
  }
  row(`first frame, local, no throttling (median of ${RUNS})`, spread(frames.firstFrames, seconds));
  row(`frame work: steps + drawing, p50 / p99 (${frames.work.length})`,
      `${percentile(frames.work, 50).toFixed(2)} / ${percentile(frames.work, 99).toFixed(2)} ms`);
  row(`draw calls a steady frame of level 1 (median of ${RUNS})`, `${percentile(frames.levelCalls, 50)}`);
  row(`frame interval p50 / p99 (${frames.intervals.length})`,
      `${percentile(frames.intervals, 50).toFixed(2)} / ${percentile(frames.intervals, 99).toFixed(2)} ms`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
