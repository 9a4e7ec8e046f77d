// The browser build in headless Chromium, served by nginx: the same scripts as the native headless tests give the
// same trace, also over a slow line with the assets in tiers; the canvas shows what the desktop window shows at the
// same moments; two fingers, the bars, the back key and gesture, the page going to the background, a phone held
// upright and a lost WebGL context reach the game as they should; a level zooms on a phone (zoom_test.js); every
// kind of damaged or undelivered asset gives one message naming the file while the game plays on, and a missing
// script or asset list stops the page with one message; the page is installable, plays level 1 offline after one
// visit, and moves to a new version; the music the browser decodes is the whole piece and loops without a gap or a
// click.
//   node browser_test.js <site folder> <native program> <asset folder> <output folder> <site conversion cache>
//                        <make_site.js's inputs: --assets DIR ... --icons DIR>
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve, launch, launchProfile, openGame, stepThrough, loseContext, restoreContext, stepAndShow, waitFinished,
       waitInPage} = require('./web_fixture');
const {hostilePage} = require('./hostile_page_test');
const {hostileSite} = require('./hostile_site_test');
const {zoomOnAPhone} = require('./zoom_test');
const {musicLoop} = require('./music_loop_test');

const [site, program, assets, outFolder, siteCache] = process.argv.slice(2, 7).map((p) => path.resolve(p));
// How the site was made (make_site.js's inputs), to make a new version of it.
const makeSite = {script: path.resolve(__dirname, '../../host/web/make_site.js'), inputs: process.argv.slice(7),
                  cache: siteCache, assets};
// HO_WEB_ONLY=<regular expression>: only the checks whose names match (to run a few by hand).
const only = process.env.HO_WEB_ONLY ? new RegExp(process.env.HO_WEB_ONLY) : null;
const source = path.resolve(__dirname, '../..');
const TRACE_SCRIPTS = [path.join(source, 'tests/host/golden/level_one.script'),
                       path.join(source, 'tests/reliability/sessions/three_rounds.script')];
// How far the canvas may be from the desktop's window: the mean difference over every channel of every pixel
// (0-255), and the share of pixels that differ by more than 64 in some channel. Pictures and particles come
// out the same; the text is set by another rasteriser (stb_truetype, not FreeType), and pictures at their own size
// at fractional positions are filtered by WebGL where the desktop moves them onto whole pixels, which moves edges by
// up to a pixel.
// Measured: means of 0.35 to 0.67 and 0.10% to 0.27% of pixels; a picture missing, a wrong blend or a shifted
// letterbox gives far more.
const TOLERANCE = {meanDifference: 3.5, differingShare: 0.03};

const results = [];
async function check(name, body) {
  if (only && !only.test(name)) return;
  try {
    const detail = await body();
    results.push({name, ok: true, detail});
    console.log(`ok   ${name}${detail ? ': ' + detail : ''}`);
  } catch (e) {
    results.push({name, ok: false});
    console.log(`FAIL ${name}: ${e && e.stack || e}`);
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// The page's asset list: every file the game loads, with the address it is served from.
function siteList() {
  const index = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  return JSON.parse(fs.readFileSync(path.join(site, /data-assets="([^"]+)"/.exec(index)[1]), 'utf8'));
}

// Script files are served from the source tree beside the site, under scripts/.
async function routeScripts(page, scripts) {
  await page.route('**/scripts/*', (route) => {
    const name = decodeURIComponent(new URL(route.request().url()).pathname.split('/').pop());
    const file = scripts.find((s) => path.basename(s) === name);
    return file ? route.fulfill({body: fs.readFileSync(file)}) : route.fulfill({status: 404, body: ''});
  });
}

// `before` runs once the script has played, before the page is closed (to wait for what comes after its end).
async function playScript(browser, url, script, extra = {}, setUp = async () => {}, before = async () => {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 1,
                                            serviceWorkers: 'block'});
  const page = await context.newPage();
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await routeScripts(page, [script]);
  await setUp(page);
  await page.goto(url + 'index.html?' + new URLSearchParams({script: 'scripts/' + path.basename(script), trace: '1',
                                                             steps: '600', ...extra}).toString());
  await page.waitForFunction(() => window.hoGame && (window.hoGame.present || window.hoGame.problem), null,
                             {timeout: 60000});
  const problem = await page.evaluate(() => window.hoGame.problem || null);
  if (problem) throw new Error(problem);
  await waitFinished(page);
  await before(page);
  const run = await page.evaluate(() => ({output: window.hoGame.output, errors: window.hoGame.errors}));
  Object.assign(run, await page.evaluate(() => ({captures: window.hoGame.captures, arrivals: window.hoGame.arrivals,
                                                   firstFrame: window.hoGame.firstFrameMs})));
  run.pageErrors = pageErrors;
  await context.close();
  return run;
}

function nativeRun(args, cwd, assetFolder = assets) {
  const run = spawnSync(program, ['--assets', assetFolder, ...args], {
    cwd, encoding: 'utf8', maxBuffer: 1 << 28,
    env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', SDL_RENDER_DRIVER: 'software'}});
  if (run.status !== 0) throw new Error(`${program} ${args.join(' ')} exited with ${run.status}: ${run.stderr}`);
  return run;
}

// Label sizes come from the backend's text metrics (the headless backend's fixed metric natively, the font's
// own in the browser): a dump is compared with the "box" of its labels left out.
function withoutLabelBoxes(text) {
  return text.split('\n').map((line) => {
    if (!line.startsWith('{')) return line;
    const strip = (node) => {
      if (node.type === 'Label') delete node.box;
      (node.children || []).forEach(strip);
    };
    const dump = JSON.parse(line);
    (dump.nodes || []).forEach(strip);
    return JSON.stringify(dump);
  }).join('\n');
}

function firstDifference(expected, actual) {
  const a = expected.split('\n'), b = actual.split('\n');
  for (let i = 0; i < Math.max(a.length, b.length); ++i)
    if (a[i] !== b[i]) return `line ${i + 1}:\n    native:  ${a[i]}\n    browser: ${b[i]}`;
  return 'the same';
}

async function compareImages(page, expectedPng, actualDataUrl) {
  return page.evaluate(async ([a, b]) => {
    const pixels = async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    if (x.width !== y.width || x.height !== y.height)
      return {sizes: `${x.width}x${x.height} and ${y.width}x${y.height}`};
    let sum = 0, differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let most = 0;
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(x.data[i + k] - y.data[i + k]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 64) ++differing;
    }
    const count = x.width * x.height;
    return {meanDifference: sum / (count * 3), differingShare: differing / count};
  }, ['data:image/png;base64,' + expectedPng.toString('base64'), actualDataUrl]);
}

async function main() {
  fs.mkdirSync(outFolder, {recursive: true});
  const server = await serve(site);
  const browser = await launch();
  try {
    for (const script of TRACE_SCRIPTS) {
      await check(`trace of ${path.basename(script)}`, async () => {
        const native = nativeRun(['--headless', '--script', script, '--trace'], outFolder).stdout;
        const run = await playScript(browser, server.url, script);
        const browserText = run.output.join('\n') + '\n';
        fs.writeFileSync(path.join(outFolder, path.basename(script) + '.browser.out'), browserText);
        expect(run.pageErrors.length === 0, `the page threw: ${run.pageErrors}`);
        expect(native.split('\n').length > 10, 'the native trace is empty');
        const events = (t) => t.split('\n').filter((l) => !l.startsWith('{')).join('\n');
        expect(events(native) === events(browserText),
               `the trace differs at ${firstDifference(events(native), events(browserText))}`);
        expect(withoutLabelBoxes(native) === withoutLabelBoxes(browserText),
               `a dump differs at ${firstDifference(withoutLabelBoxes(native), withoutLabelBoxes(browserText))}`);
        return `${native.split('\n').length - 1} lines the same`;
      });
    }
    await slowTiers(browser, server.url);
    await loadingRefused(browser, server.url);
    await screens(browser, server.url);
    await inputs(browser, server.url);
    await bars(browser, server.url);
    await phone(browser, server.url);
    await zoomOnAPhone(browser, server.url, {check, expect, outFolder});
    await pageScriptsKept();
    await installAndOffline(browser, server.url);
    await damagedAssets(browser, server.url);
    await links(browser, server.url);
    await musicLoop(browser, server.url, {check, expect, site, siteList});
    await hostilePage(browser, server.url, {check, expect, program, assets});
    await hostileSite(browser, server.url, {check, expect, site, makeSite});
    await check('without WebGL the page says so instead of starting', async () => {
      const bare = await chromium.launch({executablePath: process.env.HO_CHROMIUM || '/usr/bin/chromium',
                                          args: ['--no-sandbox', '--disable-webgl', '--disable-3d-apis']});
      try {
        const page = await bare.newPage();
        await page.goto(server.url + 'index.html');
        await page.waitForFunction(() => window.hoGame && window.hoGame.problem, null, {timeout: 20000});
        const shown = await page.evaluate(() => !document.getElementById('problem').hidden &&
                                                document.getElementById('problem').textContent);
        expect(shown && shown.includes('WebGL'), `the page shows ${JSON.stringify(shown)}`);
        return shown;
      } finally {
        await bare.close();
      }
    });
  } finally {
    await browser.close();
    server.stop();
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} of ${results.length} browser checks passed`);
  process.exit(failed ? 1 : 0);
}

async function screens(browser, url) {
  const script = path.join(__dirname, 'screens.script');
  let run = null;
  let nativeFolder = null;
  await check('the screens play in the browser and the desktop window', async () => {
    nativeFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-screens-'));
    // The desktop draws the pictures the browser draws: the page's WebP decoded back to PNG (dwebp), so that what
    // is compared is the drawing, not the lossy encoding.
    const decoded = path.join(nativeFolder, 'assets');
    fs.cpSync(assets, decoded, {recursive: true});
    for (const a of siteList().assets.filter((e) => /\.png$/.test(e.name))) {
      const made = spawnSync('dwebp', ['-quiet', path.join(site, a.url), '-o', path.join(decoded, a.name)]);
      if (made.status !== 0) throw new Error(`dwebp ${a.url}: ${made.stderr}`);
    }
    nativeRun(['--script', script], nativeFolder, decoded);
    run = await playScript(browser, url, script);
    expect(run.pageErrors.length === 0, `the page threw: ${run.pageErrors}`);
  });
  for (const name of ['menu.png', 'levels.png', 'level.png']) {
    await check(`the canvas on ${name} matches the desktop window's`, async () => {
      expect(run && run.captures[name], `the browser took no screenshot ${name}`);
      const expected = fs.readFileSync(path.join(nativeFolder, name));
      const png = Buffer.from(run.captures[name].split(',')[1], 'base64');
      fs.writeFileSync(path.join(outFolder, 'browser-' + name), png);
      fs.writeFileSync(path.join(outFolder, 'desktop-' + name), expected);
      const context = await browser.newContext();
      const page = await context.newPage();
      const difference = await compareImages(page, expected, run.captures[name]);
      await context.close();
      expect(!difference.sizes, `the sizes differ: ${difference.sizes}`);
      const text = `mean difference ${difference.meanDifference.toFixed(3)} (at most ${TOLERANCE.meanDifference}), ` +
                   `${(100 * difference.differingShare).toFixed(3)}% of pixels off by more than 64 ` +
                   `(at most ${100 * TOLERANCE.differingShare}%)`;
      expect(difference.meanDifference <= TOLERANCE.meanDifference &&
             difference.differingShare <= TOLERANCE.differingShare, text);
      return text;
    });
  }
  if (nativeFolder) fs.rmSync(nativeFolder, {recursive: true, force: true});
}

async function inputs(browser, url) {
  // A square window at twice the pixel density: the 4:3 frame has bars above and below.
  const {page, context, pageErrors} = await openGame(browser, url, {inputs: '1', trace: '1', manual: '1'},
                                                     {viewport: {width: 800, height: 800}, deviceScaleFactor: 2,
                                                      hasTouch: true});
  const lines = async () => page.evaluate(() => window.hoGame.output.splice(0));
  await page.evaluate(() => { window.hoGame.step(90); window.hoGame.present(); });
  await lines();

  await check('the canvas fills the window at the device pixel ratio', async () => {
    const size = await page.evaluate(() => {
      const canvas = document.getElementById('game');
      return [canvas.width, canvas.height];
    });
    expect(size[0] === 1600 && size[1] === 1600, `the canvas is ${size}`);
  });

  await check('two fingers are two touches, in frame points through the letterbox', async () => {
    const cdp = await context.newCDPSession(page);
    // 800 CSS pixels show 1024 points: 0.78125 a point, with 100-pixel bars above and below.
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    await touch('touchStart', [{x: 200, y: 300, id: 7}]);
    await touch('touchStart', [{x: 200, y: 300, id: 7}, {x: 600, y: 500, id: 9}]);
    await touch('touchMove', [{x: 200, y: 300, id: 7}, {x: 640, y: 520, id: 9}]);
    await touch('touchEnd', [{x: 200, y: 300, id: 7}]);
    await touch('touchEnd', []);
    const got = (await lines()).filter((l) => l.startsWith('input touch'));
    const want = ['input touch began 0 256.0 256.0', 'input touch began 1 768.0 512.0',
                  'input touch moved 1 819.2 537.6', 'input touch ended 1 819.2 537.6',
                  'input touch ended 0 256.0 256.0'];
    for (const w of want) expect(got.includes(w), `no "${w}" among ${JSON.stringify(got)}`);
    expect(got.filter((l) => l.includes('began')).length === 2, `not two fingers down: ${JSON.stringify(got)}`);
    await page.evaluate(() => { window.hoGame.step(120); });
  });

  await check('a finger that lands on a bar is not a touch of the game, and the first tap asks for fullscreen',
              async () => {
    const cdp = await context.newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    // The bars are the 100 CSS pixels above and below the frame; the last touch lands on the frame's top row.
    await touch('touchStart', [{x: 400, y: 40, id: 3}]);
    await touch('touchMove', [{x: 400, y: 300, id: 3}]);
    await touch('touchEnd', []);
    await touch('touchStart', [{x: 400, y: 760, id: 4}]);
    await touch('touchEnd', []);
    const onBars = (await lines()).filter((l) => l.startsWith('input touch'));
    expect(onBars.length === 0, `touches on the bars reached the game: ${JSON.stringify(onBars)}`);
    await touch('touchStart', [{x: 400, y: 100, id: 5}]);
    await touch('touchEnd', []);
    const onFrame = (await lines()).filter((l) => l.startsWith('input touch'));
    expect(onFrame.includes('input touch began 0 512.0 0.0'), `the frame's edge: ${JSON.stringify(onFrame)}`);
    const asked = await page.evaluate(() => window.hoGame.fullscreenAsked || 0);
    expect(asked >= 1, 'no tap asked for fullscreen');
    await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
    await page.evaluate(() => { window.hoGame.step(30); });
  });

  await check('Escape, Backspace and the browser back gesture are the back key', async () => {
    const before = page.url();
    await page.keyboard.press('Escape');
    await page.keyboard.press('Backspace');
    await page.goBack();
    await page.waitForFunction(() => window.hoGame.output.filter((l) => l === 'input back').length >= 3,
                               null, {timeout: 5000});
    const backs = (await lines()).filter((l) => l === 'input back').length;
    expect(backs === 3, `${backs} back keys`);
    expect(page.url() === before, `the page left for ${page.url()}`);
    await page.evaluate(() => { window.hoGame.step(30); });
  });

  await check('a hidden page goes to the background, a visible one comes back', async () => {
    const setVisibility = (state) => page.evaluate((s) => {
      Object.defineProperty(document, 'visibilityState', {value: s, configurable: true});
      Object.defineProperty(document, 'hidden', {value: s === 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
    await setVisibility('hidden');
    const time = await page.evaluate(() => window.hoGame.module._ho_game_time());
    await page.evaluate(() => window.hoGame.step(60));
    const paused = await lines();
    await setVisibility('visible');
    const resumed = await lines();
    expect(paused.includes('input background'), `no background in ${JSON.stringify(paused)}`);
    expect(paused.some((l) => / music pause$/.test(l)), `the music was not paused: ${JSON.stringify(paused)}`);
    expect(resumed.includes('input foreground'), `no foreground in ${JSON.stringify(resumed)}`);
    expect(resumed.some((l) => / music resume$/.test(l)), `the music did not resume: ${JSON.stringify(resumed)}`);
    expect(time > 0, 'the game had not run');
  });

  await check('a lost WebGL context comes back with every texture re-created', async () => {
    // The frame after the loss is made with the re-created textures: compare it with the frame one step earlier.
    const before = await stepAndShow(page);
    await loseContext(page);
    const whileLost = await page.evaluate(() => window.hoGame.gfx.textures.size);
    await restoreContext(page);
    const after = await stepAndShow(page);
    const got = await lines();
    expect(got.includes('input surface'), `the surface was not re-created: ${JSON.stringify(got)}`);
    expect(whileLost === 0, `${whileLost} textures kept through the loss`);
    expect(after.uploaded === after.textures && after.textures > 0,
           `${after.uploaded} textures uploaded for ${after.textures} the game holds`);
    const difference = await compareImages(page, Buffer.from(before.picture.split(',')[1], 'base64'), after.picture);
    expect(difference.meanDifference < 1.0, `the frame after the loss differs: ${JSON.stringify(difference)}`);
    return `${after.textures} textures`;
  });
  await check('the input page threw nothing', async () => expect(pageErrors.length === 0, String(pageErrors)));
  await context.close();
}

async function bars(browser, url) {
  await check('the bars beside the frame show the scene darkened, not black', async () => {
    const {page, context} = await openGame(browser, url, {manual: '1'},
                                           {viewport: {width: 800, height: 800}, deviceScaleFactor: 2});
    try {
      // The menu at rest; the top bar (200 device pixels) and the frame's first rows, read as drawn.
      const [bar, frame] = await page.evaluate(() => {
        window.hoGame.step(90);
        window.hoGame.present();
        const gl = window.hoGame.gl;
        const mean = (fromTop, rows) => {
          const pixels = new Uint8Array(gl.drawingBufferWidth * rows * 4);
          gl.readPixels(0, gl.drawingBufferHeight - fromTop - rows, gl.drawingBufferWidth, rows, gl.RGBA,
                        gl.UNSIGNED_BYTE, pixels);
          let sum = 0;
          for (let i = 0; i < pixels.length; i += 4) sum += pixels[i] + pixels[i + 1] + pixels[i + 2];
          return sum / (pixels.length / 4 * 3);
        };
        return [mean(0, 200), mean(200, 200)];
      });
      expect(bar > 8, `the bar is black (mean ${bar.toFixed(1)})`);
      expect(bar < frame, `the bar (mean ${bar.toFixed(1)}) is not darker than the frame (${frame.toFixed(1)})`);
      return `bar mean ${bar.toFixed(1)}, frame ${frame.toFixed(1)}`;
    } finally {
      await context.close();
    }
  });
}

async function links(browser, url) {
  const script = path.join(__dirname, 'more.script');
  await check('a click on the menu\'s link opens its web address in a new tab', async () => {
    // A real click, in real time: browsers open tabs only soon after a gesture, and the game follows the link
    // on the step after the touch.
    const {page, context} = await openGame(browser, url, {trace: '1', more: 'http://127.0.0.1:9/more-games'});
    try {
      await page.waitForFunction(() => window.hoGame.module._ho_game_time() > 1.2, null, {timeout: 20000});
      await context.route('http://127.0.0.1:9/**', (route) => route.fulfill({body: 'more games'}));
      const tab = context.waitForEvent('page', {timeout: 10000});
      await page.mouse.click(656, 768 - 102);
      const opened = await tab;
      await opened.waitForLoadState('load');
      const output = await page.evaluate(() => window.hoGame.output);
      expect(output.some((l) => l.endsWith('link "more"')), 'the game did not follow its link');
      expect(opened.url().startsWith('http://127.0.0.1:9/more-games'), `the tab shows ${opened.url()}`);
      return opened.url();
    } finally {
      await context.close();
    }
  });
  await check('a link that is not http or https is not opened, and that is said', async () => {
    let opened = false;
    const run = await playScript(browser, url, script, {more: 'javascript:alert(1)'}, async (page) => {
      page.context().on('page', () => { opened = true; });
    });
    expect(!opened, 'a tab was opened');
    const said = run.errors.filter((l) => l.includes('is not an http or https address'));
    expect(said.length === 1, `${said.length} lines say why: ${JSON.stringify(run.errors)}`);
    return said[0];
  });
}

async function damagedAssets(browser, url) {
  const script = path.join(__dirname, 'damaged.script');
  // Each damage answers the file's request its own way: with other bytes, a refusal, a transfer that breaks off, or
  // one that never sends a byte (the page gives up after stall= seconds).
  const damages = {
    missing: (route) => route.fulfill({status: 404, body: ''}),
    empty: (route) => route.fulfill({body: Buffer.alloc(0)}),
    truncated: (route, bytes) => route.fulfill({body: bytes.subarray(0, Math.floor(bytes.length / 2))}),
    'bit-flipped': (route, bytes) => { const b = Buffer.from(bytes); b[0] ^= 1; return route.fulfill({body: b}); },
    'broken off in transfer': (route) => route.abort('connectionreset'),
    stalled: () => new Promise(() => {}),
  };
  // What the game must still reach. The play button keeps the size the page's list gives it, so even a play button
  // whose picture never came can be pressed.
  const list = siteList();
  const served = (name) => list.assets.find((a) => a.name === name).url;
  const files = [
    {file: 'PLAY.png', served: served('PLAY.png'), reaches: 'scene LevelScene1'},
    {file: 'particle_hint.plist', served: served('particle_hint.plist'), reaches: 'scene LevelScene1'},
    {file: 'Button Tap.wav', served: served('Button Tap.wav'), reaches: 'scene LevelScene1'},
    {file: 'BGM.mp3', served: served('BGM.mp3'), reaches: 'scene LevelScene1'},
    {file: 'LiberationSans-Regular.ttf', served: list.font.url, reaches: 'scene LevelScene1'},
  ];
  for (const f of files) {
    for (const [damage, make] of Object.entries(damages)) {
      await check(`${damage} ${f.file}: one message naming it, and the game plays on`, async () => {
        const original = fs.readFileSync(path.join(site, f.served));
        // A stalled file is given up after two seconds, which may be after the script's end.
        const givenUp = (page) => page.waitForFunction((name) => window.hoGame.arrivals.some((a) => a.name === name) ||
                                                                 window.hoGame.errors.some((l) => l.includes(name)),
                                                       f.file, {timeout: 20000});
        const run = await playScript(browser, url, script, {stall: '2'}, (page) =>
          page.route('**/' + encodeURI(f.served), (route) => make(route, original)),
                                     damage === 'stalled' ? givenUp : undefined);
        expect(run.pageErrors.length === 0, `the page threw: ${run.pageErrors}`);
        const naming = run.errors.filter((l) => l.includes(f.file));
        expect(naming.length === 1, `${naming.length} messages name it: ${JSON.stringify(naming)}`);
        expect(run.output.some((l) => l.endsWith(f.reaches)), `the game did not reach "${f.reaches}"`);
        if (f.not) expect(!run.output.some((l) => l.endsWith(f.not)), `the game went on to "${f.not}"`);
        return naming[0];
      });
    }
  }
}

// The golden script over a slow line (Chromium's own throttling): the page shows the menu from its first tier,
// fetches level 1 while the game plays on, and the trace is the native one to the byte.
async function slowTiers(browser, url) {
  const script = TRACE_SCRIPTS[0];
  await check('over a slow line the assets come in tiers and the trace is the native one', async () => {
    const native = nativeRun(['--headless', '--script', script, '--trace'], outFolder).stdout;
    const run = await playScript(browser, url, script, {}, async (page) => {
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: 80,
                                                          downloadThroughput: 2e6 / 8, uploadThroughput: 1e6 / 8});
    });
    const {firstFrame, arrivals} = run;
    const browserText = run.output.join('\n') + '\n';
    expect(withoutLabelBoxes(native) === withoutLabelBoxes(browserText),
           `the trace differs at ${firstDifference(withoutLabelBoxes(native), withoutLabelBoxes(browserText))}`);
    const tier = (t) => new Set(siteList().assets.filter((a) => a.tier === t).map((a) => a.name));
    const menu = tier('menu'), level = tier('level1');
    const before = arrivals.filter((a) => a.ms <= firstFrame).map((a) => a.name);
    expect(before.length > 0 && before.every((n) => menu.has(n)),
           `before the first frame came more than the menu: ${before.filter((n) => !menu.has(n))}`);
    const late = arrivals.filter((a) => level.has(a.name));
    expect(late.length === level.size && late.every((a) => a.ms > firstFrame), 'level 1 did not come after the menu');
    return `${before.length} files before the first frame (the menu's), level 1 ` +
           `${((Math.min(...late.map((a) => a.ms)) - firstFrame) / 1000).toFixed(1)} s after it`;
  });
}

// The page refuses to start, with one message naming what is missing, when its script, its asset list or one of
// the page's own scripts cannot be had: a game that started without them would play unscripted, or with no
// pictures, or stop at its first use of the missing part, and say nothing.
async function loadingRefused(browser, url) {
  const cases = [
    {what: 'a script answered 404 with nothing', route: '**/scripts/*', answer: {status: 404, body: ''},
     says: 'The script scripts/level_one.script could not be loaded: 404'},
    {what: 'a script answered 500 with nothing', route: '**/scripts/*', answer: {status: 500, body: ''},
     says: 'The script scripts/level_one.script could not be loaded: 500'},
    {what: 'a script answered with a web server\'s 404 page', route: '**/scripts/*',
     answer: {status: 404, contentType: 'text/html', body: '<!DOCTYPE html><title>Not Found</title>'},
     says: 'The script scripts/level_one.script could not be loaded: 404'},
    {what: 'a missing asset list', route: '**/assets.*.json', answer: {status: 404, body: ''},
     says: 'could not be loaded: 404'},
    {what: 'an asset list that is not JSON', route: '**/assets.*.json', answer: {body: '<html>'},
     says: 'could not be loaded: it is not JSON'},
    {what: 'an asset list of something else', route: '**/assets.*.json', answer: {body: '{"assets": []}'},
     says: 'could not be loaded: it is not a list of the game\'s files'},
    {what: 'a page script that did not arrive', route: '**/screen.*.js', answer: {status: 404, body: ''},
     says: 'The page could not be loaded: screen.js did not arrive'},
  ];
  for (const c of cases) {
    await check(`${c.what}: the page says so and does not start`, async () => {
      const context = await browser.newContext({serviceWorkers: 'block'});
      try {
        const page = await context.newPage();
        await page.route(c.route, (route) => route.fulfill(c.answer));
        await page.goto(url + 'index.html?script=scripts/level_one.script&trace=1&steps=600');
        await page.waitForFunction(() => window.hoGame && (window.hoGame.problem || window.hoGame.present), null,
                                   {timeout: 30000});
        const seen = await page.evaluate(() => ({problem: window.hoGame.problem, started: !!window.hoGame.present,
                                                shown: document.getElementById('problem').textContent,
                                                output: window.hoGame.output.length}));
        expect(!seen.started && seen.output === 0, 'the game started');
        expect(seen.problem && seen.problem.includes(c.says) && seen.shown === seen.problem,
               `the page says ${JSON.stringify(seen.problem)}`);
        if (c.route.includes('assets')) expect(/assets\.[0-9a-f]{10}\.json/.test(seen.problem), 'the list is not named');
        return seen.problem;
      } finally {
        await context.close();
      }
    });
  }
}

// A phone held upright is asked to turn; the game waits in the background behind the prompt and takes no touch.
async function phone(browser, url) {
  await check('in portrait a phone is asked to turn, and the game waits behind the prompt', async () => {
    const {page, context} = await openGame(browser, url, {inputs: '1', trace: '1', manual: '1'},
                                           {viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                                            isMobile: true, hasTouch: true});
    try {
      await page.evaluate(() => window.hoGame.step(60));
      const shown = () => page.evaluate(() => !document.getElementById('turn').hidden);
      const said = () => page.evaluate(() => window.hoGame.output.splice(0));
      expect(await shown(), 'no prompt in portrait');
      await page.touchscreen.tap(195, 422);
      await page.evaluate(() => window.hoGame.step(2));
      const upright = await said();
      expect(upright.includes('input background'), `the game did not wait: ${JSON.stringify(upright)}`);
      expect(!upright.some((l) => l.startsWith('input touch')), 'a tap on the prompt reached the game');
      await page.setViewportSize({width: 844, height: 390});
      await page.waitForFunction(() => document.getElementById('turn').hidden, null, {timeout: 5000});
      await page.evaluate(() => window.hoGame.step(2));
      const turned = await said();
      expect(turned.includes('input foreground'), `the game did not come back: ${JSON.stringify(turned)}`);
      return 'prompt shown upright, gone sideways';
    } finally {
      await context.close();
    }
  });
}

// To level 1 by hand: the play button, then level selection's centre card, as damaged.script taps them.
async function playToLevelOne(page) {
  await stepThrough(page, 60);
  await page.mouse.click(693, 768 - 255);
  await stepThrough(page, 150);
  await page.mouse.click(512, 768 - 384);
  await stepThrough(page, 150);
  return page.evaluate(() => window.hoGame.output.filter((l) => / scene /.test(l)));
}

// Each of the page's scripts and modules, as the program and the assets are: under a name with a hash of its content, with a
// .br and a .gz beside it, and among what the service worker keeps as it installs. The page's modules are followed
// through their imports from the page's module script: every import names a hashed module of the site, every
// module of the page's source is among them, and the page preloads each (which is also how it names one that did
// not arrive).
async function pageScriptsKept() {
  await check('every script and module of the page is hashed, compressed, preloaded and kept for offline play',
              async () => {
    const index = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
    const classic = [...index.matchAll(/<script src="([^"]+)"><\/script>/g)].map((m) => m[1]);
    const entries = [...index.matchAll(/<script type="module" src="([^"]+)"><\/script>/g)].map((m) => m[1]);
    const preloaded = [...index.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => decodeURI(m[1]));
    const shell = JSON.parse(/const SHELL = (\[[^\n]*\]);/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1]);
    expect(classic.length === 1 && classic[0].startsWith('game.') && entries.length === 1,
           `the page runs ${JSON.stringify(classic)} and the modules ${JSON.stringify(entries)}`);
    const modules = new Set();
    const follow = (name, from) => {
      expect(/^[\w-]+\.[0-9a-f]{10}\.js$/.test(name), `${from} imports ${name}, which has no hash in its name`);
      expect(fs.existsSync(path.join(site, name)), `${from} imports ${name}, which the site does not have`);
      if (modules.has(name)) return;
      modules.add(name);
      const text = fs.readFileSync(path.join(site, name), 'utf8');
      for (const m of text.matchAll(/(?:\bfrom\s*|\bimport\s*\(\s*|\bimport\s+)(['"])([^'"]+)\1/g)) {
        expect(m[2].startsWith('./'), `${name} imports ${m[2]}, not a module beside it`);
        follow(m[2].slice(2), name);
      }
    };
    follow(entries[0], 'index.html');
    for (const s of [...classic, ...modules]) {
      expect(/\.[0-9a-f]{10}\.js$/.test(s), `${s} has no hash in its name`);
      for (const packed of ['', '.br', '.gz']) expect(fs.existsSync(path.join(site, s + packed)), `no ${s}${packed}`);
      expect(shell.includes(s), `the service worker does not keep ${s}`);
    }
    const sources = fs.readdirSync(path.resolve(__dirname, '../../host/web/page'))
                        .filter((n) => n.endsWith('.js') && n !== 'service_worker.js').map((n) => n.replace(/\.js$/, ''));
    const reached = [...modules].map((n) => n.replace(/\.[0-9a-f]{10}\.js$/, ''));
    expect(sources.every((n) => reached.includes(n)) && reached.length === sources.length,
           `the source's modules ${JSON.stringify(sources)}, the site's ${JSON.stringify(reached)}`);
    expect(preloaded.length === modules.size && preloaded.every((n) => modules.has(n)),
           `preloaded ${JSON.stringify(preloaded)}`);
    return `the program and ${modules.size} modules`;
  });
}

async function installAndOffline(browser, url) {
  // A copy of the site, served by a server of its own, so that a new version can be put in its place.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-site-'));
  fs.cpSync(site, folder, {recursive: true});
  const server = await serve(folder);
  // A profile of its own on disk: Chromium does not install from, nor keep service workers for, a private window.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-profile-'));
  const context = await launchProfile(profile);
  const cdp = async (page) => context.newCDPSession(page);
  let page = null;
  try {
    await check('the web app manifest is complete and Chromium finds the page installable', async () => {
      page = await context.newPage();
      await page.goto(server.url + 'index.html');
      await page.waitForFunction(() => window.hoGame.firstFrameMs !== null, null, {timeout: 60000});
      await page.evaluate(() => navigator.serviceWorker.ready);
      const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
      expect(manifest.display === 'fullscreen' && manifest.orientation === 'landscape' && manifest.short_name &&
             manifest.theme_color, `the manifest: ${JSON.stringify(manifest)}`);
      for (const size of [192, 512]) {
        const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
        expect(icon, `no ${size} pixel icon`);
        const bytes = fs.readFileSync(path.join(site, icon.src));
        expect(bytes.readUInt32BE(16) === size && bytes.readUInt32BE(20) === size, `${icon.src} is not ${size} pixels`);
      }
      const {installabilityErrors} = await (await cdp(page)).send('Page.getInstallabilityErrors');
      expect(installabilityErrors.length === 0, `Chromium says: ${JSON.stringify(installabilityErrors)}`);
      return 'no installability errors';
    });

    await check('after one visit the game starts and plays level 1 offline', async () => {
      expect(page, 'no first visit');
      const count = siteList().assets.length;
      // Every asset arrived in the background, and the service worker keeps them all.
      await page.waitForFunction((n) => window.hoGame.arrivals.length >= n, count, {timeout: 60000});
      await waitInPage(page, async (n) => {
        const names = (await caches.keys()).filter((k) => k.startsWith('hidden-objects-'));
        if (names.length !== 1) return false;
        const kept = await (await caches.open(names[0])).keys();
        return kept.filter((r) => /\/assets\//.test(r.url)).length >= n;
      }, count, 60000);
      await context.setOffline(true);
      await page.goto(server.url + 'index.html?trace=1&manual=1');
      await page.waitForFunction(() => window.hoGame.present || window.hoGame.problem, null, {timeout: 30000});
      expect(!(await page.evaluate(() => window.hoGame.problem)), 'the page did not start offline');
      await page.evaluate(() => window.hoGame.settle());
      const scenes = await playToLevelOne(page);
      const errors = await page.evaluate(() => window.hoGame.errors.filter((l) => /cannot|could not/.test(l)));
      expect(scenes.some((l) => l.endsWith('scene LevelScene1')), `offline the game reached ${JSON.stringify(scenes)}`);
      expect(errors.length === 0, `offline the game missed files: ${JSON.stringify(errors)}`);
      await context.setOffline(false);
      return scenes.map((l) => l.split(' ').pop()).join(' -> ');
    });

    await check('a new version takes over on the next visit and the old one is dropped', async () => {
      expect(page, 'no first visit');
      const old = await page.evaluate(() => window.hoGame.version);
      const fresh = old.split('').reverse().join('');
      for (const file of ['sw.js', 'index.html']) {
        const at = path.join(folder, file);
        fs.writeFileSync(at, fs.readFileSync(at, 'utf8').split(old).join(fresh));
        for (const packed of ['.br', '.gz']) fs.rmSync(at + packed, {force: true});
      }
      await page.goto(server.url + 'index.html');
      await waitInPage(page, async (v) => {
        const names = (await caches.keys()).filter((k) => k.startsWith('hidden-objects-'));
        return names.length === 1 && names[0] === 'hidden-objects-' + v;
      }, fresh, 30000);
      await page.goto(server.url + 'index.html');
      await page.waitForFunction(() => window.hoGame.firstFrameMs !== null || window.hoGame.problem, null,
                                 {timeout: 30000});
      const now = await page.evaluate(() => ({version: window.hoGame.version, problem: window.hoGame.problem}));
      expect(!now.problem && now.version === fresh, `the page runs ${JSON.stringify(now)}, not ${fresh}`);
      return `${old} -> ${fresh}, one cache left`;
    });
  } finally {
    await context.close();
    server.stop();
    fs.rmSync(folder, {recursive: true, force: true});
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((e) => {
  console.log(`FAIL ${e && e.stack || e}`);
  process.exit(1);
});
