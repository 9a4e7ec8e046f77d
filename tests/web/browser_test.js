// The browser build in headless Chromium: the same scripts as the native headless tests give the same trace;
// the canvas shows what the desktop window shows at the same moments; two fingers, the back key and gesture,
// the page going to the background and a lost WebGL context reach the game as they should; and every kind of
// damaged asset gives one message naming the file while the game plays on.
//   node browser_test.js <site folder> <native program> <asset folder> <output folder>
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve, launch, openGame, waitFinished} = require('./web_fixture');
const {hostilePage} = require('./hostile_page_test');

const [site, program, assets, outFolder] = process.argv.slice(2).map((p) => path.resolve(p));
const source = path.resolve(__dirname, '../..');
const TRACE_SCRIPTS = [path.join(source, 'tests/host/golden/level_one.script'),
                       path.join(source, 'tests/reliability/sessions/three_rounds.script')];
// How far the canvas may be from the desktop's window: the mean difference over every channel of every pixel
// (0-255), and the share of pixels that differ by more than 64 in some channel. Pictures and particles come
// out the same; the text is set by another rasteriser (stb_truetype, not FreeType), and pictures at fractional
// positions are filtered by WebGL where SDL's software renderer snaps them, which moves edges by up to a pixel.
// Measured: means of 1.6 to 2.5 and 1.0% to 2.0% of pixels; a picture missing, a wrong blend or a shifted
// letterbox gives far more.
const TOLERANCE = {meanDifference: 3.5, differingShare: 0.03};

const results = [];
async function check(name, body) {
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

// Script files are served from the source tree beside the site, under scripts/.
async function routeScripts(page, scripts) {
  await page.route('**/scripts/*', (route) => {
    const name = decodeURIComponent(new URL(route.request().url()).pathname.split('/').pop());
    const file = scripts.find((s) => path.basename(s) === name);
    return file ? route.fulfill({body: fs.readFileSync(file)}) : route.fulfill({status: 404, body: ''});
  });
}

async function playScript(browser, url, script, extra = {}, setUp = async () => {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 1});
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
  const run = await waitFinished(page);
  run.captures = await page.evaluate(() => window.hoGame.captures);
  run.pageErrors = pageErrors;
  await context.close();
  return run;
}

function nativeRun(args, cwd) {
  const run = spawnSync(program, ['--assets', assets, ...args], {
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
    await screens(browser, server.url);
    await inputs(browser, server.url);
    await damagedAssets(browser, server.url);
    await links(browser, server.url);
    await hostilePage(browser, server.url, {check, expect, program, assets});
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
    nativeRun(['--script', script], nativeFolder);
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
    const before = await page.evaluate(() => {
      window.hoGame.step(1);
      window.hoGame.present();
      return {picture: document.getElementById('game').toDataURL(), textures: window.hoGame.liveTextures()};
    });
    await page.evaluate(() => new Promise((resolve) => {
      const canvas = document.getElementById('game');
      canvas.addEventListener('webglcontextlost', () => resolve(), {once: true});
      window.hoLoseContext = window.hoGame.gl.getExtension('WEBGL_lose_context');
      window.hoLoseContext.loseContext();
    }));
    const whileLost = await page.evaluate(() => window.hoGame.gfx.textures.size);
    await page.evaluate(() => new Promise((resolve) => {
      const canvas = document.getElementById('game');
      canvas.addEventListener('webglcontextrestored', () => setTimeout(resolve, 0), {once: true});
      window.hoLoseContext.restoreContext();
    }));
    const after = await page.evaluate(() => {
      window.hoGame.step(1);
      window.hoGame.present();
      return {picture: document.getElementById('game').toDataURL(), textures: window.hoGame.liveTextures(),
              uploaded: window.hoGame.gfx.textures.size};
    });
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
  const damages = {
    missing: () => null,
    empty: () => Buffer.alloc(0),
    truncated: (bytes) => bytes.subarray(0, Math.floor(bytes.length / 2)),
    'bit-flipped': (bytes) => { const b = Buffer.from(bytes); b[0] ^= 1; return b; },
  };
  // What the game must still reach: an empty play button cannot be pressed, so that case stays on the menu.
  const files = [
    {file: 'PLAY.png', served: 'assets/PLAY.png', reaches: 'scene HelloWorld', not: 'scene LevelScene'},
    {file: 'particle_hint.plist', served: 'assets/particle_hint.plist', reaches: 'scene LevelScene1'},
    {file: 'Button Tap.wav', served: 'assets/Button%20Tap.wav', reaches: 'scene LevelScene1'},
    {file: 'BGM.mp3', served: 'assets/BGM.mp3', reaches: 'scene LevelScene1'},
    {file: 'LiberationSans-Regular.ttf', served: 'fonts/LiberationSans-Regular.ttf', reaches: 'scene LevelScene1'},
  ];
  for (const f of files) {
    for (const [damage, make] of Object.entries(damages)) {
      await check(`${damage} ${f.file}: one message naming it, and the game plays on`, async () => {
        const original = fs.readFileSync(path.join(f.served.startsWith('fonts/') ? site : assets,
                                                   f.served.startsWith('fonts/') ? f.served : f.file));
        const run = await playScript(browser, url, script, {}, (page) =>
          page.route('**/' + f.served, (route) => {
            const bytes = make(original);
            return bytes ? route.fulfill({body: bytes}) : route.fulfill({status: 404, body: ''});
          }));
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

main().catch((e) => {
  console.log(`FAIL ${e && e.stack || e}`);
  process.exit(1);
});
