// The site and the page as an unlucky player meets them: a storage quota that refuses the service worker's copies, a
// slow but steady line, a new version deployed between two visits (one whose sw.js does not even parse), a damaged
// file in the worker's cache and an address the site does not have, a picture whose few bytes claim a gigabyte of
// pixels, a viewport larger than WebGL's drawing buffer, the game's log lines, a sound context the system takes
// away, a browser that says it plays Opus and does not decode it, and the bars beside the frame. Run from
// browser_test.js, which owns the browser and the server.
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {serve, launchProfile, openGame, waitFinished, waitInPage} = require('./web_fixture');

const DAMAGED = path.join(__dirname, 'damaged.script');
const SCRIPT_QUERY = 'script=scripts/damaged.script&trace=1&steps=600';

// A served copy of `site` (with the tests' script under scripts/) and a browser profile of its own on disk, where
// the service worker runs as it does for a player; all of it removed afterwards.
async function withProfile(site, body, slow = null) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-site-'));
  fs.cpSync(site, folder, {recursive: true});
  fs.mkdirSync(path.join(folder, 'scripts'));
  fs.copyFileSync(DAMAGED, path.join(folder, 'scripts', 'damaged.script'));
  const server = await serve(folder, slow);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-profile-'));
  const context = await launchProfile(profile);
  try {
    const page = await context.newPage();
    return await body({context, page, server, folder});
  } finally {
    await context.close();
    server.stop();
    fs.rmSync(folder, {recursive: true, force: true});
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

function listOf(folder) {
  const index = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  return JSON.parse(fs.readFileSync(path.join(folder, /data-assets="([^"]+)"/.exec(index)[1]), 'utf8'));
}

// A first visit that ends with the service worker keeping every file.
async function firstVisit(page, server, count) {
  await page.goto(server.url + 'index.html');
  await page.waitForFunction(() => window.hoGame.firstFrameMs !== null, null, {timeout: 60000});
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction((n) => window.hoGame.arrivals.length >= n, count, {timeout: 60000});
  await waitInPage(page, async (n) => {
    let kept = 0;
    for (const name of (await caches.keys()).filter((k) => k.startsWith('hidden-objects-')))
      kept += (await (await caches.open(name)).keys()).filter((r) => /\/assets\//.test(r.url)).length;
    return kept >= n;
  }, count, 60000);
}

// Plays damaged.script (to level 1, its finds and misses) on a page that may reload itself once on the way.
async function playVisit(page, server, query = '') {
  await page.goto(server.url + 'index.html?' + SCRIPT_QUERY + query);
  await page.waitForFunction(() => window.hoGame && (window.hoGame.problem ||
                                                     (window.hoGame.finished && window.hoGame.finished())),
                             null, {timeout: 90000, polling: 100});
  return page.evaluate(() => ({output: window.hoGame.output, errors: window.hoGame.errors, log: window.hoGame.log,
                               version: window.hoGame.version, problem: window.hoGame.problem,
                               controlled: !!navigator.serviceWorker.controller,
                               arrivals: window.hoGame.arrivals}));
}

function reachedLevel(run) { return run.output.some((l) => l.endsWith('scene LevelScene1')); }
const fileErrors = (run) => run.errors.filter((l) => /cannot|could not/.test(l));

async function hostileSite(browser, url, {check, expect, site, makeSite}) {
  const count = listOf(site).assets.length;

  await check('with a storage quota the worker cannot keep files in, the second visit gets every file', async () =>
    withProfile(site, async ({context, page, server}) => {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Storage.overrideQuotaForOrigin', {origin: server.url.replace(/\/$/, ''), quotaSize: 1200000});
      await page.goto(server.url + 'index.html');
      await page.waitForFunction(() => window.hoGame.firstFrameMs !== null, null, {timeout: 60000});
      await page.evaluate(() => navigator.serviceWorker.ready);
      const run = await playVisit(page, server);
      expect(run.controlled, 'the worker did not answer the second visit');
      expect(fileErrors(run).length === 0, `files failed: ${JSON.stringify(fileErrors(run).slice(0, 3))}`);
      expect(reachedLevel(run), 'the game did not reach level 1');
      return `${run.arrivals.length} files arrived through the worker`;
    }));

  await check('a steady slow download through the worker is not a stall', async () =>
    withProfile(site, async ({context, page, server}) => {
      const bg = listOf(site).assets.find((a) => a.name === 'L1_bg.png');
      await firstVisit(page, server, count);
      // The worker has it, and so has the browser's cache: both forget it, so that it comes over the slow line.
      await page.evaluate(async (u) => {
        for (const name of await caches.keys()) await (await caches.open(name)).delete(new URL(u, location.href).href);
      }, bg.url);
      await (await context.newCDPSession(page)).send('Network.clearBrowserCache');
      const began = Date.now();
      const run = await playVisit(page, server, '&stall=3');
      const seconds = (Date.now() - began) / 1000;
      const log = fs.readFileSync(path.join(server.folder, 'access.log'), 'utf8');
      const served = log.split('\n').filter((l) => l.includes(path.basename(bg.url))).length;
      const said = run.errors.filter((l) => l.includes('L1_bg'));
      expect(said.length === 0, `the picture failed: ${JSON.stringify(said)}`);
      expect(run.controlled, 'the worker did not answer the second visit');
      expect(served === 2, `${bg.url} was sent ${served} times, not once a visit`);
      expect(reachedLevel(run), 'the game did not reach level 1');
      return `${bg.bytes} bytes at 20 KB/s with stall=3, the visit in ${seconds.toFixed(1)} s`;
    }, {pattern: '^/assets/L1_bg\\.', rate: '20k'}));

  // A new version with two of level 1's pictures changed: the first of them under other names, the second's sw.js
  // also broken, as a bad deploy may leave it.
  const newVersion = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-version-b-'));
  try {
    const assets = path.join(newVersion, 'assets');
    fs.cpSync(makeSite.assets, assets, {recursive: true});
    for (const [a, b] of [['L1_object01.png', 'L1_object02.png'], ['L1_thum01.png', 'L1_thum02.png']]) {
      const [x, y] = [fs.readFileSync(path.join(assets, a)), fs.readFileSync(path.join(assets, b))];
      fs.writeFileSync(path.join(assets, a), y);
      fs.writeFileSync(path.join(assets, b), x);
    }
    const made = spawnSync(process.execPath, [makeSite.script, '--out', path.join(newVersion, 'site'),
                                              ...makeSite.inputs.map((v, i, all) =>
                                                (all[i - 1] === '--assets' ? assets : v)),
                                              '--cache', makeSite.cache], {encoding: 'utf8'});
    if (made.status !== 0) throw new Error(`make_site: ${made.stderr}`);
    const b = path.join(newVersion, 'site');
    const bVersion = /data-version="([0-9a-f]+)"/.exec(fs.readFileSync(path.join(b, 'index.html'), 'utf8'))[1];
    for (const broken of [false, true]) {
      const what = broken ? 'whose sw.js does not parse' : 'with two of level 1\'s pictures changed';
      await check(`a new version ${what}: the next visit plays it, with all its files`, async () =>
        withProfile(site, async ({page, server, folder}) => {
          await firstVisit(page, server, count);
          const aVersion = await page.evaluate(() => window.hoGame.version);
          for (const e of fs.readdirSync(folder)) if (e !== 'scripts') fs.rmSync(path.join(folder, e), {recursive: true});
          fs.cpSync(b, folder, {recursive: true});
          if (broken) {
            for (const packed of ['', '.br', '.gz']) fs.rmSync(path.join(folder, 'sw.js' + packed), {force: true});
            fs.writeFileSync(path.join(folder, 'sw.js'), 'this is not a script {\n' +
                                                         fs.readFileSync(path.join(b, 'sw.js'), 'utf8'));
          }
          const run = await playVisit(page, server);
          expect(aVersion !== bVersion, 'the two versions are one');
          expect(!run.problem, run.problem);
          expect(run.version === bVersion, `the page is version ${run.version}, not the site's ${bVersion}`);
          expect(fileErrors(run).length === 0, `files failed: ${JSON.stringify(fileErrors(run))}`);
          expect(reachedLevel(run), 'the game did not reach level 1');
          return `${aVersion} -> ${bVersion}`;
        }));
    }
  } finally {
    fs.rmSync(newVersion, {recursive: true, force: true});
  }

  await check('a file cut short in the worker\'s cache is fetched again, and an unknown address is 404', async () =>
    withProfile(site, async ({page, server}) => {
      const bg = listOf(site).assets.find((a) => a.name === 'L1_bg.png');
      await firstVisit(page, server, count);
      await page.evaluate(async (u) => {
        const at = new URL(u, location.href).href;
        for (const name of await caches.keys()) {
          const cache = await caches.open(name);
          const kept = await cache.match(at);
          if (!kept) continue;
          const bytes = new Uint8Array(await kept.arrayBuffer());
          await cache.put(at, new Response(bytes.slice(0, bytes.length >> 1), {headers: {'content-type': 'image/webp'}}));
        }
      }, bg.url);
      const run = await playVisit(page, server);
      const said = run.errors.filter((l) => l.includes('L1_bg'));
      expect(run.controlled, 'the worker did not answer the second visit');
      expect(said.length === 0, `the cut copy was served: ${JSON.stringify(said)}`);
      expect(reachedLevel(run), 'the game did not reach level 1');
      const keptBytes = await page.evaluate(async (u) => {
        const kept = await caches.match(new URL(u, location.href).href);
        return kept ? (await kept.arrayBuffer()).byteLength : 0;
      }, bg.url);
      expect(keptBytes === bg.bytes, `the worker keeps ${keptBytes} of its ${bg.bytes} bytes`);
      const unknown = await page.goto(server.url + 'no-such-page');
      expect(unknown.status() === 404, `an unknown address answers ${unknown.status()}`);
      const again = await page.goto(server.url + 'index.html?manual=1');
      expect(again.status() === 200, `the page answers ${again.status()}`);
      return `${bg.bytes} bytes kept again; /no-such-page 404`;
    }));

  await check('a 38-byte WebP claiming 16383x16383 is refused from its header, never decoded', async () => {
    const l1 = listOf(site).assets.find((a) => a.name === 'L1.png');
    const claim = Buffer.alloc(38);
    claim.write('RIFF', 0, 'latin1');
    claim.writeUInt32LE(30, 4);
    claim.write('WEBPVP8L', 8, 'latin1');
    claim.writeUInt32LE(18, 16);
    claim[20] = 0x2f;
    claim.writeUInt32LE((16382 | (16382 << 14)) >>> 0, 21);
    const context = await browser.newContext({serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      await page.addInitScript(() => {
        window.hoDecoded = [];
        const decode = window.createImageBitmap;
        window.createImageBitmap = (what, ...rest) => {
          window.hoDecoded.push(what && what.size);
          return decode.call(window, what, ...rest);
        };
      });
      await page.route('**/scripts/damaged.script', (route) => route.fulfill({body: fs.readFileSync(DAMAGED)}));
      await page.route('**/' + encodeURI(l1.url), (route) => route.fulfill({body: claim}));
      await page.goto(url + 'index.html?' + SCRIPT_QUERY);
      const run = await waitFinished(page, 60000);
      const decoded = await page.evaluate(() => window.hoDecoded);
      const said = run.errors.filter((l) => l.includes('"L1.png"'));
      expect(said.length === 1 && said[0].includes('it is 16383x16383, not the 430x320 of the list'),
             `what was said: ${JSON.stringify(said)}`);
      expect(!decoded.includes(38), 'the browser was given the 38 bytes to decode');
      expect(decoded.length > 10, `only ${decoded.length} pictures decoded`);
      return said[0];
    } finally {
      await context.close();
    }
  });

  await check('a viewport past WebGL\'s drawing buffer shows the whole frame, and a tap lands where it shows',
              async () => {
    const reference = await openGame(browser, url, {manual: '1'});
    const small = await reference.page.evaluate(() => {
      window.hoGame.step(90);
      window.hoGame.present();
      return document.getElementById('game').toDataURL();
    });
    await reference.context.close();
    const {page, context} = await openGame(browser, url, {manual: '1', inputs: '1', trace: '1'},
                                           {viewport: {width: 2400, height: 1800}, deviceScaleFactor: 4});
    try {
      const shown = await page.evaluate(() => {
        window.hoGame.step(90);
        window.hoGame.present();
        const c = document.createElement('canvas');
        c.width = 1024;
        c.height = 768;
        c.getContext('2d').drawImage(document.getElementById('game'), 0, 0, 1024, 768);
        const gl = window.hoGame.gl;
        return {picture: c.toDataURL(), buffer: [gl.drawingBufferWidth, gl.drawingBufferHeight]};
      });
      const difference = await page.evaluate(async ([a, b]) => {
        const pixels = async (src) => {
          const image = new Image();
          image.src = src;
          await image.decode();
          const c = document.createElement('canvas');
          c.width = 1024;
          c.height = 768;
          const g = c.getContext('2d');
          g.drawImage(image, 0, 0);
          return g.getImageData(0, 0, 1024, 768).data;
        };
        const [x, y] = [await pixels(a), await pixels(b)];
        let sum = 0;
        for (let i = 0; i < x.length; i += 4) for (let k = 0; k < 3; ++k) sum += Math.abs(x[i + k] - y[i + k]);
        return sum / (x.length / 4 * 3);
      }, [small, shown.picture]);
      // The play button, where it shows in a frame that fills the 4:3 window.
      await page.evaluate(() => window.hoGame.output.splice(0));
      await page.mouse.click(693 * 2400 / 1024, (768 - 255) * 1800 / 768);
      const touches = await page.evaluate(() => window.hoGame.output.filter((l) => l.startsWith('input touch')));
      expect(difference < 6, `the frame differs from the window's by ${difference.toFixed(1)} on average ` +
                             `(drawing buffer ${shown.buffer.join('x')})`);
      expect(touches.some((l) => /^input touch began 0 69[23]\.\d 51[23]\.\d$/.test(l)),
             `the tap on the play button reached the game as ${JSON.stringify(touches)}`);
      return `drawing buffer ${shown.buffer.join('x')}, mean difference ${difference.toFixed(2)}, ${touches[0]}`;
    } finally {
      await context.close();
    }
  });

  await check('the game\'s log lines go to the log, not to the errors', async () => {
    const context = await browser.newContext({serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      const warnings = [];
      page.on('console', (m) => { if (m.type() === 'warning' || m.type() === 'error') warnings.push(m.text()); });
      await page.route('**/scripts/damaged.script', (route) => route.fulfill({body: fs.readFileSync(DAMAGED)}));
      await page.goto(url + 'index.html?' + SCRIPT_QUERY);
      await waitFinished(page, 60000);
      const {errors, log} = await page.evaluate(() => ({errors: window.hoGame.errors, log: window.hoGame.log}));
      const chatter = (l) => l.startsWith('x==>') || l === 'faluse no objects found';
      expect(log && log.some((l) => l.startsWith('x==>')) && log.includes('faluse no objects found'),
             `the log has ${JSON.stringify((log || []).slice(0, 3))}`);
      expect(!errors.some(chatter) && !warnings.some(chatter),
             `log lines among the errors: ${JSON.stringify(errors.filter(chatter).slice(0, 3))}`);
      return `${log.length} log lines, ${errors.length} errors`;
    } finally {
      await context.close();
    }
  });

  await check('sound comes back from an interrupted or suspended context, not from a closed one', async () => {
    const {page, context} = await openGame(browser, url, {manual: '1'});
    try {
      const states = await page.evaluate(async () => {
        const audio = window.hoGame.audio, real = audio.context, canvas = document.getElementById('game');
        const tap = () => canvas.dispatchEvent(new PointerEvent('pointerup', {pointerId: 1, bubbles: true}));
        const seen = {};
        for (const state of ['interrupted', 'suspended', 'closed']) {
          const fake = {state, resumed: 0, resume() { ++this.resumed; return Promise.resolve(); }};
          audio.context = fake;
          tap();
          seen[state] = fake.resumed;
        }
        audio.context = real;
        tap();
        await new Promise((r) => setTimeout(r, 100));
        // The system takes the sound away after the first tap: it comes back without another.
        await real.suspend();
        for (let i = 0; i < 40 && real.state !== 'running'; ++i) await new Promise((r) => setTimeout(r, 25));
        seen.afterSystemSuspend = real.state;
        return seen;
      });
      expect(states.interrupted === 1 && states.suspended === 1 && states.closed === 0,
             `resumes asked: ${JSON.stringify(states)}`);
      expect(states.afterSystemSuspend === 'running', `the context stays ${states.afterSystemSuspend}`);
      return JSON.stringify(states);
    } finally {
      await context.close();
    }
  });

  await check('a browser that says it plays Opus but does not decode it gets the WAV effects', async () => {
    const context = await browser.newContext({serviceWorkers: 'block'});
    try {
      const page = await context.newPage();
      await page.addInitScript(() => {
        const decode = BaseAudioContext.prototype.decodeAudioData;
        BaseAudioContext.prototype.decodeAudioData = function (data, ...rest) {
          const head = new Uint8Array(data, 0, Math.min(64, data.byteLength));
          if (String.fromCharCode(...head).includes('OpusHead')) return Promise.reject(new DOMException('no Opus'));
          return decode.call(this, data, ...rest);
        };
        HTMLMediaElement.prototype.canPlayType = () => 'probably';
      });
      await page.route('**/scripts/damaged.script', (route) => route.fulfill({body: fs.readFileSync(DAMAGED)}));
      await page.goto(url + 'index.html?' + SCRIPT_QUERY);
      const run = await waitFinished(page, 60000);
      const tap = await page.evaluate(() => {
        const entry = window.hoGame.assets.entries.get('Button Tap.wav');
        const sound = window.hoGame.audio.sounds.get('/assets/Button Tap.wav');
        return {url: entry.url, decoded: !!(sound && sound.buffer)};
      });
      const silent = run.errors.filter((l) => l.includes('does not decode'));
      expect(silent.length === 0, `effects stay silent: ${JSON.stringify(silent)}`);
      expect(/\.wav$/.test(tap.url) && tap.decoded, `the tap sound: ${JSON.stringify(tap)}`);
      return tap.url;
    } finally {
      await context.close();
    }
  });

  await check('the bars beside the frame are blurred: nothing in them is as sharp as the scene', async () => {
    const {page, context} = await openGame(browser, url, {manual: '1'},
                                           {viewport: {width: 800, height: 800}, deviceScaleFactor: 2});
    try {
      // The mean difference between neighbouring pixels, against the mean level: the detail in the top bar (200
      // device pixels) and in the frame's first 200 rows, read as drawn.
      const [bar, frame] = await page.evaluate(() => {
        window.hoGame.step(90);
        window.hoGame.present();
        const gl = window.hoGame.gl, width = gl.drawingBufferWidth;
        const detail = (fromTop, rows) => {
          const p = new Uint8Array(width * rows * 4);
          gl.readPixels(0, gl.drawingBufferHeight - fromTop - rows, width, rows, gl.RGBA, gl.UNSIGNED_BYTE, p);
          let steps = 0, level = 0;
          for (let y = 0; y < rows; ++y) {
            for (let x = 0; x + 1 < width; ++x) {
              const i = (y * width + x) * 4;
              for (let k = 0; k < 3; ++k) {
                steps += Math.abs(p[i + k] - p[i + 4 + k]);
                level += p[i + k];
              }
            }
          }
          return steps / Math.max(1, level);
        };
        return [detail(0, 200), detail(200, 200)];
      });
      // Measured on the menu: 0.0062 in a bar drawn sharp against 0.0087 in the frame; 0.0021 blurred.
      expect(bar < frame / 2.5, `the bar's detail ${bar.toFixed(4)} against the frame's ${frame.toFixed(4)}`);
      return `detail ${bar.toFixed(4)} in the bar, ${frame.toFixed(4)} in the frame`;
    } finally {
      await context.close();
    }
  });
}

module.exports = {hostileSite};
