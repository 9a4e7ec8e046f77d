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
async function serve(folder) {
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
  server {
    listen 127.0.0.1:${port};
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

// Opens the page with query options; resolves once the game has started.
// Service workers are blocked unless asked for: the tests' routes do not see what a worker answers.
async function openGame(browser, url, query, contextOptions = {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 1,
                                            serviceWorkers: 'block', ...contextOptions});
  const page = await context.newPage();
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.goto(url + 'index.html?' + new URLSearchParams(query).toString());
  await page.waitForFunction(() => window.hoGame && (window.hoGame.present || window.hoGame.problem),
                             null, {timeout: 60000});
  const problem = await page.evaluate(() => window.hoGame.problem || null);
  if (problem) throw new Error(problem);
  // A page stepped by hand waits for the menu's pictures before its first step.
  await page.evaluate(() => window.hoGame.settle && window.hoGame.settle());
  return {page, context, pageErrors};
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

async function waitFinished(page) {
  await page.waitForFunction(() => window.hoGame.finished(), null, {timeout: 120000, polling: 50});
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

module.exports = {serve, launch, launchProfile, openGame, stepThrough, waitFinished, waitInPage};
