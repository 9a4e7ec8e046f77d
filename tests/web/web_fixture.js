// What the browser tests and the benchmark share: a static server for the site on 127.0.0.1 (python's, as the
// README tells players to use), headless Chromium through playwright-core, and the page's test hooks.
'use strict';
const {spawn} = require('child_process');
const {chromium} = require('playwright-core');

const CHROMIUM = process.env.HO_CHROMIUM || '/usr/bin/chromium';
const CHROMIUM_ARGS = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                       '--autoplay-policy=no-user-gesture-required'];

// Serves `folder` on a free port; resolves to {url, stop}. The server is stopped by its pid.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'],
                         {cwd: folder, stdio: ['ignore', 'pipe', 'pipe']});
    let text = '';
    const timer = setTimeout(() => reject(new Error('the server did not say its port')), 15000);
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const port = /port (\d+)/.exec(text);
      if (port) {
        clearTimeout(timer);
        resolve({url: `http://127.0.0.1:${port[1]}/`, stop: () => process.kill(server.pid, 'SIGTERM')});
      }
    });
    server.stderr.resume();
    server.on('exit', (code) => reject(new Error(`the server exited with ${code}`)));
  });
}

function launch() {
  return chromium.launch({executablePath: CHROMIUM, args: CHROMIUM_ARGS});
}

// Opens the page with query options; resolves once the game has started.
async function openGame(browser, url, query, contextOptions = {}) {
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 1,
                                            ...contextOptions});
  const page = await context.newPage();
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.goto(url + 'index.html?' + new URLSearchParams(query).toString());
  await page.waitForFunction(() => window.hoGame && (window.hoGame.present || window.hoGame.problem),
                             null, {timeout: 60000});
  const problem = await page.evaluate(() => window.hoGame.problem || null);
  if (problem) throw new Error(problem);
  return {page, context, pageErrors};
}

async function waitFinished(page) {
  await page.waitForFunction(() => window.hoGame.finished(), null, {timeout: 120000, polling: 50});
  return page.evaluate(() => ({output: window.hoGame.output, errors: window.hoGame.errors}));
}

module.exports = {serve, launch, openGame, waitFinished};
