// What the browser tests and the benchmark share: the site served by Debian's nginx on 127.0.0.1 with the
// configuration the README shows (host/web/nginx/hidden-objects.conf), headless Chromium through playwright-core,
// and the page's test hooks.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');

const CHROMIUM = process.env.HO_CHROMIUM || '/usr/bin/chromium';
const CHROMIUM_ARGS = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                       '--autoplay-policy=no-user-gesture-required'];
const NGINX = process.env.HO_NGINX || '/usr/sbin/nginx';
const SITE_CONF = path.resolve(__dirname, '../../host/web/nginx/hidden-objects.conf');
const BROTLI_MODULE = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

function answers(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1', () => { socket.destroy(); resolve(true); });
    socket.on('error', () => resolve(false));
  });
}

// Serves `folder` with nginx on a free port of 127.0.0.1, in the foreground as this user, with its own prefix (its
// configuration, logs and temporary files) in a fresh folder; resolves to {url, stop, folder}. Stopped by its pid.
// `slow` ({pattern, rate}): the files whose path matches the regular expression are sent at that rate (nginx's
// limit_rate, "20k" for 20 KB a second), steadily.
async function serve(folder, slow = null) {
  const prefix = fs.mkdtempSync(path.join(os.tmpdir(), 'ho-nginx-'));
  const port = await freePort();
  const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
                   .map((t) => `${t}_temp_path ${path.join(prefix, t)};`).join('\n  ');
  fs.writeFileSync(path.join(prefix, 'nginx.conf'), `
${fs.existsSync(BROTLI_MODULE) ? `load_module ${BROTLI_MODULE};` : ''}
daemon off;
master_process off;
pid ${path.join(prefix, 'nginx.pid')};
error_log ${path.join(prefix, 'error.log')} warn;
events { worker_connections 256; }
http {
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log ${path.join(prefix, 'access.log')};
  ${temp}
  sendfile on;
  map $uri $ho_rate { default 0; ${slow ? `"~${slow.pattern}" ${slow.rate};` : ''} }
  server {
    listen 127.0.0.1:${port};
    limit_rate $ho_rate;
    root ${path.resolve(folder)};
    include ${SITE_CONF};
  }
}
`);
  const server = spawn(NGINX, ['-p', prefix, '-c', path.join(prefix, 'nginx.conf')],
                       {stdio: ['ignore', 'ignore', 'pipe']});
  let said = '';
  server.stderr.on('data', (chunk) => { said += chunk; });
  const exited = new Promise((resolve) => server.on('exit', (code) => resolve(code)));
  for (let tries = 0; tries < 200; ++tries) {
    if (await answers(port)) {
      return {
        url: `http://127.0.0.1:${port}/`, folder: prefix,
        stop: () => {
          try { process.kill(server.pid, 'SIGTERM'); } catch (e) { /* gone already */ }
          fs.rmSync(prefix, {recursive: true, force: true});
        },
      };
    }
    const code = await Promise.race([exited, new Promise((r) => setTimeout(() => r(null), 50))]);
    if (code !== null) throw new Error(`nginx exited with ${code}: ${said}`);
  }
  process.kill(server.pid, 'SIGTERM');
  throw new Error(`nginx did not answer on port ${port}: ${said}`);
}

function launch() {
  return chromium.launch({executablePath: CHROMIUM, args: CHROMIUM_ARGS});
}

// A browser with a profile on disk (`folder`), as a player's is: resolves to its one context.
function launchProfile(folder, contextOptions = {}) {
  return chromium.launchPersistentContext(folder, {executablePath: CHROMIUM, args: CHROMIUM_ARGS,
                                                   viewport: {width: 1024, height: 768}, ...contextOptions});
}

// Resolves to what `promise` gives, or rejects once `seconds` have passed: a page that freezes fails the check.
function within(seconds, what, promise) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer within ${seconds} s`)), seconds * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Opens the page with query options (`setUp(page)` first, for routes); resolves once the game has started or the
// page has said why it cannot, with `problem` that reason or null.
// Service workers are blocked unless asked for: the tests' routes do not see what a worker answers.
async function openPage(browser, url, query, contextOptions = {}, setUp = async () => {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 1,
                                            serviceWorkers: 'block', ...contextOptions});
  const page = await context.newPage();
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await setUp(page);
  await page.goto(url + 'index.html?' + new URLSearchParams(query).toString());
  await page.waitForFunction(() => window.hoGame && (window.hoGame.present || window.hoGame.problem),
                             null, {timeout: 60000});
  const problem = await page.evaluate(() => window.hoGame.problem || null);
  // A page stepped by hand waits for the menu's pictures before its first step.
  if (!problem) await page.evaluate(() => window.hoGame.settle && window.hoGame.settle());
  return {page, context, pageErrors, problem};
}

// The same, for a page that must start: a page that says why it cannot fails the check.
async function openGame(browser, url, query, contextOptions = {}) {
  const opened = await openPage(browser, url, query, contextOptions);
  if (opened.problem) throw new Error(opened.problem);
  return opened;
}

// Steps a page opened with manual=1 through `steps` steps, waiting while the game waits for pictures.
async function stepThrough(page, steps) {
  let left = steps;
  while (left > 0) {
    const ran = await page.evaluate((n) => window.hoGame.step(n), left);
    left -= ran;
    if (ran === 0) await page.evaluate(() => window.hoGame.settle());
  }
}

// Loses the page's WebGL context as a device may (WEBGL_lose_context); resolves once the page has heard of it.
function loseContext(page) {
  return within(10, 'the context loss', page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('game');
    canvas.addEventListener('webglcontextlost', () => resolve(), {once: true});
    window.hoLoseContext = window.hoGame.gl.getExtension('WEBGL_lose_context');
    window.hoLoseContext.loseContext();
  })));
}

// Gives the context back; resolves once the game has made its surface again and the page has delivered the
// pictures it decodes again, so that the next step draws them.
async function restoreContext(page) {
  await within(10, 'the context restore', page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('game');
    canvas.addEventListener('webglcontextrestored', () => setTimeout(resolve, 0), {once: true});
    window.hoLoseContext.restoreContext();
  })));
  await within(30, 'the pictures after the restore', page.evaluate(() => window.hoGame.settle()));
}

// One step of a page stepped by hand, drawn: the canvas, the textures the game holds, those the page's WebGL has,
// and the frame's runs of quads whose texture it has not.
function stepAndShow(page) {
  return page.evaluate(() => {
    window.hoGame.step(1);
    window.hoGame.present();
    return {picture: document.getElementById('game').toDataURL(), textures: window.hoGame.liveTextures(),
            uploaded: window.hoGame.gfx.textures.size, missingRuns: window.hoGame.gfx.missingRuns};
  });
}

async function waitFinished(page, timeout = 120000) {
  await page.waitForFunction(() => window.hoGame.finished(), null, {timeout, polling: 50});
  return page.evaluate(() => ({output: window.hoGame.output, errors: window.hoGame.errors}));
}

// Polls `predicate` (run in the page, and may be async: waitForFunction would take its promise for true) until it
// gives true, for at most `timeout` ms.
async function waitInPage(page, predicate, arg, timeout = 60000) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await page.evaluate(predicate, arg)) return;
    if (Date.now() > end) throw new Error(`the page did not get there in ${timeout / 1000} s: ${predicate}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

module.exports = {serve, freePort, launch, launchProfile, within, openPage, openGame, stepThrough, loseContext, restoreContext,
                  stepAndShow, waitFinished, waitInPage};
