// The page in the two other engines a player may bring: Firefox ESR (Debian's firefox-esr, driven through WebDriver
// BiDi by npm's puppeteer-core) and WebKitGTK (Debian's webkit2gtk-driver, its MiniBrowser driven through classic
// WebDriver). In each, one short scripted run: the golden level-one script (the menu, level 1, a miss, a find, a
// hint, the pause and the back key) gives the native program's trace to the byte, with the game's log lines in the
// page's log and not among its errors; then, after that visit, the game starts with the server gone, from what the
// service worker kept. Both draw WebGL in software (Mesa's llvmpipe)
// and need a display: the test runs under Xvfb (xvfb-run, as CMake gives it).
//   node engines_test.js <site folder> <native program> <asset folder>
'use strict';
const {spawn, spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve, freePort} = require('./web_fixture');

const [site, program, assets] = process.argv.slice(2).map((p) => path.resolve(p));
const GOLDEN = path.resolve(__dirname, '../host/golden/level_one.script');
const FIREFOX = process.env.HO_FIREFOX || '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = process.env.HO_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const MINIBROWSER = process.env.HO_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const QUERY = 'index.html?script=scripts/level_one.script&trace=1&steps=600';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let failed = 0;
async function check(name, body) {
  try {
    const detail = await body();
    console.log(`ok   ${name}${detail ? ': ' + detail : ''}`);
  } catch (e) {
    ++failed;
    console.log(`FAIL ${name}: ${e && e.stack || e}`);
  }
}
function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// What each engine is asked, the same way: `run(expression)` evaluates in the page and gives back its value (a
// promise's, for an async one), `go(url)` navigates.
async function firefox() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: FIREFOX, headless: false, protocol: 'webDriverBiDi', userDataDir: profile,
    // WebGL on Mesa's software driver, which Firefox otherwise refuses; sound without a gesture, as in Chromium.
    extraPrefsFirefox: {'webgl.force-enabled': true, 'media.autoplay.default': 0,
                        'media.autoplay.blocking_policy': 0}});
  const page = (await browser.pages())[0] || await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  return {
    name: `Firefox ${(await browser.version()).replace(/^firefox\//i, '')}`,
    go: (url) => page.goto(url, {waitUntil: 'load'}),
    run: (expression) => page.evaluate(`(${expression})()`),
    close: async () => {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

async function webkit() {
  const port = await freePort();
  const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`, '--host=127.0.0.1'], {stdio: ['ignore', 'ignore', 'pipe']});
  let said = '';
  driver.stderr.on('data', (chunk) => { said += chunk; });
  const call = async (method, where, body) => {
    const response = await fetch(`http://127.0.0.1:${port}${where}`, {
      method, headers: {'content-type': 'application/json'}, body: body ? JSON.stringify(body) : undefined});
    const answer = await response.json();
    if (answer.value && answer.value.error) throw new Error(`WebDriver ${where}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  let session = null;
  for (let tries = 0; !session; ++tries) {
    try {
      session = await call('POST', '/session', {capabilities: {alwaysMatch: {
        'webkitgtk:browserOptions': {binary: MINIBROWSER, args: ['--automation']}}}});
    } catch (e) {
      if (tries > 100) {
        driver.kill();
        throw new Error(`WebKitWebDriver did not answer: ${e.message} ${said}`);
      }
      await sleep(100);
    }
  }
  const at = `/session/${session.sessionId}`;
  await call('POST', at + '/window/rect', {width: 1024, height: 768});
  return {
    name: `WebKitGTK ${session.capabilities.browserVersion}`,
    go: (url) => call('POST', at + '/url', {url}),
    run: (expression) => call('POST', at + '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
               Promise.resolve().then(() => (${expression})()).then((v) => done({value: v}),
                                                                    (e) => done({error: String(e)}));`,
      args: []}).then((v) => {
      if (v && v.error) throw new Error(v.error);
      return v && v.value;
    }),
    close: async () => {
      await call('DELETE', at).catch(() => {});
      try { process.kill(driver.pid, 'SIGTERM'); } catch (e) { /* gone already */ }
    },
  };
}

// Polls `expression` (a function's text, run in the page) until it gives something true; gives that.
async function until(engine, expression, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await engine.run(expression).catch(() => null);  // a page still loading answers nothing
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what}: not within ${seconds} s`);
    await sleep(200);
  }
}

async function oneEngine(open, native) {
  // A copy of the site with the script beside it, served by a server of its own (stopped for the offline start).
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-engine-site-'));
  fs.cpSync(site, folder, {recursive: true});
  fs.mkdirSync(path.join(folder, 'scripts'));
  fs.copyFileSync(GOLDEN, path.join(folder, 'scripts', 'level_one.script'));
  let server = await serve(folder);
  const count = JSON.parse(fs.readFileSync(path.join(folder, /data-assets="([^"]+)"/.exec(
    fs.readFileSync(path.join(folder, 'index.html'), 'utf8'))[1]), 'utf8')).assets.length;
  let engine = null;
  try {
    engine = await open();
    await check(`${engine.name}: the golden script's trace is the native one, its find included`, async () => {
      await engine.go(server.url + QUERY);
      const run = await until(engine, `() => window.hoGame && (window.hoGame.problem ? {problem: window.hoGame.problem}
        : window.hoGame.finished && window.hoGame.finished() &&
          {output: window.hoGame.output, errors: window.hoGame.errors, log: window.hoGame.log})`, 120, 'the script');
      expect(!run.problem, `the page says: ${run.problem}`);
      const trace = run.output.join('\n') + '\n';
      const events = (t) => t.split('\n').filter((l) => !l.startsWith('{')).join('\n');
      expect(events(trace) === events(native), `the trace differs:\n${trace.slice(0, 600)}`);
      expect(/effect "Correct_tap.wav"/.test(trace), 'no find in the trace');
      const unexpected = run.errors.filter((l) => /cannot|could not/.test(l));
      expect(unexpected.length === 0, `files failed: ${JSON.stringify(unexpected)}`);
      // The game's own log lines are not errors (they were all of the errors, as warnings, in these engines).
      const chatter = run.errors.filter((l) => l.startsWith('x==>') || l === 'faluse no objects found');
      expect(chatter.length === 0 && run.log.some((l) => l.startsWith('x==>')),
             `log lines among the errors: ${JSON.stringify(chatter.slice(0, 3))}`);
      return `${trace.split('\n').length - 1} lines the same`;
    });
    await check(`${engine.name}: after one visit the game starts with the server gone`, async () => {
      await until(engine, `async () => {
        if (!window.hoGame || window.hoGame.arrivals.length < ${count}) return false;
        let kept = 0;
        for (const name of (await caches.keys()).filter((k) => k.startsWith('hidden-objects-')))
          kept += (await (await caches.open(name)).keys()).filter((r) => /\\/assets\\//.test(r.url)).length;
        return kept >= ${count};
      }`, 90, 'the worker keeping every file');
      const address = server.url;
      server.stop();
      server = null;
      await engine.go(address + 'index.html?manual=1&trace=1');
      const started = await until(engine, `() => window.hoGame && (window.hoGame.problem ? {problem: window.hoGame.problem}
        : window.hoGame.settle && window.hoGame.settle().then(() => {
            window.hoGame.step(90);
            return {scenes: window.hoGame.output.filter((l) => / scene /.test(l)), frame: window.hoGame.firstFrameMs,
                    controlled: !!navigator.serviceWorker.controller,
                    errors: window.hoGame.errors.filter((l) => /cannot|could not/.test(l))};
          }))`, 60, 'the offline start');
      expect(!started.problem, `offline the page says: ${started.problem}`);
      expect(started.controlled, 'offline the page did not come from the service worker');
      expect(started.frame !== null && started.scenes.some((l) => l.endsWith('scene HelloWorld')),
             `offline the game shows ${JSON.stringify(started)}`);
      expect(started.errors.length === 0, `offline files failed: ${JSON.stringify(started.errors)}`);
      return 'the menu, from the worker';
    });
  } finally {
    if (engine) await engine.close();
    if (server) server.stop();
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

async function main() {
  const nativeRun = spawnSync(program, ['--assets', assets, '--headless', '--script', GOLDEN, '--trace'],
                              {encoding: 'utf8', env: {...process.env, SDL_VIDEODRIVER: 'dummy',
                                                       SDL_AUDIODRIVER: 'dummy'}});
  if (nativeRun.status !== 0) throw new Error(`${program} exited with ${nativeRun.status}: ${nativeRun.stderr}`);
  for (const open of [firefox, webkit]) {
    const began = Date.now();
    await oneEngine(open, nativeRun.stdout);
    console.log(`     (${((Date.now() - began) / 1000).toFixed(1)} s)`);
  }
  console.log(failed ? `${failed} engine checks failed` : 'every engine check passed');
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.log(`FAIL ${e && e.stack || e}`);
  process.exit(1);
});
