// The page's own inputs as a hostile user gives them: a script of megabytes, more= addresses the browser cannot
// open, steps= out of range or spelled as the desktop spells numbers, a lost WebGL context while pictures are
// asked for, and tens of thousands of pointers held at once. Each must leave the page answering, with at most one
// message naming what was wrong; none may freeze the tab. Run from browser_test.js, which owns the browser and the
// server; every wait here has a limit of its own.
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {within, openPage, stepThrough, loseContext, restoreContext, stepAndShow, waitFinished, waitInPage} =
    require('./web_fixture');

const source = path.resolve(__dirname, '../..');
const LEVEL_ONE = path.join(source, 'tests/host/golden/level_one.script');
const MORE = path.join(__dirname, 'more.script');
const DAMAGED = path.join(__dirname, 'damaged.script');

// Opens the page with `query`, serving `script` (text or bytes) as scripts/s.script when given; resolves once
// the game started or the page said why it could not. `tabs` gathers the tabs the page opens.
async function open(browser, url, query, script) {
  const tabs = [];
  const full = script !== undefined ? {script: 'scripts/s.script', ...query} : query;
  const opened = await openPage(browser, url, full, {}, async (page) => {
    page.context().on('page', (tab) => tabs.push(tab));
    if (script !== undefined) await page.route('**/scripts/s.script', (route) => route.fulfill({body: script}));
  });
  return {...opened, tabs};
}

// Waits, within `seconds`, for the game to finish, and gives what it printed.
const finished = (page, seconds) => waitFinished(page, seconds * 1000);

async function hostilePage(browser, url, {check, expect, program, assets}) {
  const native = (scriptFile) => {
    const run = spawnSync(program, ['--assets', assets, '--headless', '--script', scriptFile, '--trace'],
                          {encoding: 'utf8', maxBuffer: 1 << 28});
    if (run.status !== 0) throw new Error(`${program} exited with ${run.status}: ${run.stderr}`);
    return run.stdout;
  };

  await check('a script of 2 MB plays as the desktop plays it', async () => {
    const padding = ('# ' + 'x'.repeat(98) + '\n').repeat(20000);
    const script = padding + fs.readFileSync(LEVEL_ONE, 'utf8');
    const file = path.join(require('os').tmpdir(), `ho-long-${process.pid}.script`);
    fs.writeFileSync(file, script);
    let expected;
    try {
      expected = native(file);
    } finally {
      fs.rmSync(file, {force: true});
    }
    const {page, context, pageErrors} = await open(browser, url, {trace: '1', steps: '600'}, script);
    try {
      const problem = await page.evaluate(() => window.hoGame.problem || null);
      expect(!problem, `the page says: ${problem}`);
      const run = await finished(page, 60);
      expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
      const trace = run.output.join('\n') + '\n';
      const events = (t) => t.split('\n').filter((l) => !l.startsWith('{')).join('\n');
      expect(events(trace) === events(expected), 'the trace differs from the desktop\'s');
      return `${script.length} bytes, ${trace.split('\n').length - 1} lines of trace`;
    } finally {
      await context.close();
    }
  });

  await check('a script over 64 MB is refused with one message, as the desktop refuses it', async () => {
    const script = Buffer.alloc((64 << 20) + 1, 0x0a);
    const {page, context, pageErrors} = await open(browser, url, {trace: '1', steps: '600'}, script);
    try {
      const shown = await page.evaluate(() => ({problem: window.hoGame.problem || null, errors: window.hoGame.errors}));
      expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
      expect(shown.problem && shown.problem.includes('the script is larger than 64 MB'),
             `the page says ${JSON.stringify(shown.problem)}`);
      expect(shown.errors.length === 1, `${shown.errors.length} messages: ${JSON.stringify(shown.errors)}`);
      return shown.problem;
    } finally {
      await context.close();
    }
  });

  // Refused at start with one message, the button then only saying that it has no link; or, for an address of
  // plain characters that the browser's parser refuses (an IPv4 part above 255), said when the button is pressed.
  const addresses = [['http://example.com:99999/', 'is not an http or https address'],
                     ['https://[::1', 'is not an http or https address'],
                     ['http://a%00b/', 'is not an http or https address'],
                     ['http://999.1.1.1/', 'the browser refused the address']];
  for (const [address, reason] of addresses) {
    await check(`more=${address} is one message, and pressing the button keeps the game going`, async () => {
      const {page, context, pageErrors, tabs} = await open(browser, url, {trace: '1', steps: '600', more: address},
                                                           fs.readFileSync(MORE));
      try {
        const run = await finished(page, 30);
        expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
        expect(tabs.length === 0, 'a tab was opened');
        const said = run.errors.filter((l) => l.includes(address));
        expect(said.length === 1 && said[0].includes(reason), `what was said: ${JSON.stringify(run.errors)}`);
        expect(run.output.some((l) => l.endsWith('link "more"')), 'the button was not pressed');
        return said[0];
      } finally {
        await context.close();
      }
    });
  }

  for (const [steps, reason] of [['2147483648', 'not "2147483648"'], ['1e9', 'not "1e9"'], ['1.5', 'not "1.5"'],
                                 ['0', 'not "0"'], ['ten', 'not "ten"']]) {
    await check(`steps=${steps} is refused with one message`, async () => {
      const {page, context, pageErrors} = await open(browser, url, {trace: '1', steps});
      try {
        const shown = await page.evaluate(() => ({problem: window.hoGame.problem || null,
                                                  errors: window.hoGame.errors}));
        expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
        expect(shown.problem && shown.problem.includes('steps= takes a whole number') &&
               shown.problem.includes(reason), `the page says ${JSON.stringify(shown.problem)}`);
        expect(shown.errors.length === 1, `${shown.errors.length} messages: ${JSON.stringify(shown.errors)}`);
        return shown.problem;
      } finally {
        await context.close();
      }
    });
  }

  await check('steps=1e3 is a thousand steps a turn, as the desktop reads 1e3', async () => {
    const {page, context, pageErrors} = await open(browser, url, {trace: '1', steps: '1e3'},
                                                   fs.readFileSync(LEVEL_ONE));
    try {
      const perTurn = await page.evaluate(() => window.hoGame.stepsPerTurn);
      expect(perTurn === 1000, `${perTurn} steps a turn`);
      const run = await finished(page, 60);
      expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
      const events = (text) => text.split('\n').filter((l) => l && !l.startsWith('{')).join('\n');
      expect(events(run.output.join('\n')) === events(native(LEVEL_ONE)), 'the trace differs from the desktop\'s');
    } finally {
      await context.close();
    }
  });

  // A turn stops after 50 ms of steps; a turn that took its million steps at once held the page for most of a
  // second on the machine this was written on (and a billion, for hours). Counted, not timed: every turn the page
  // takes stops short of its million steps, and turns keep coming while this test's own calls get through.
  await check('steps=1000000 without a script stops each turn short of its steps and answers between turns',
              async () => {
    const {page, context, pageErrors} = await open(browser, url, {steps: '1000000'});
    try {
      await waitInPage(page, () => window.hoGame.turnSteps.filter((n) => n > 0).length >= 3, null, 60000);
      const {turns, time} = await page.evaluate(() => ({turns: window.hoGame.turnSteps.filter((n) => n > 0),
                                                        time: window.hoGame.module._ho_game_time()}));
      expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
      expect(turns.every((n) => n < 1000000), `turns of ${turns.join(', ')} steps`);
      // The steps the page counted are the game's own: its clock is at their sum of 1/60 s steps.
      const steps = turns.reduce((a, n) => a + n, 0);
      expect(Math.round(time * 60) === steps, `the game is at ${time} s after ${steps} steps`);
      return `${turns.length} turns of ${Math.min(...turns)} to ${Math.max(...turns)} steps`;
    } finally {
      await context.close();
    }
  });

  await check('pictures asked for while the WebGL context is lost are made again when it is back', async () => {
    const {page, context, pageErrors} = await open(browser, url, {trace: '1', manual: '1'}, fs.readFileSync(DAMAGED));
    try {
      // Into the level, just after its first find; the hint (7.5 s) and its glow come while the context is lost.
      await stepThrough(page, 400);
      await loseContext(page);
      await stepThrough(page, 80);
      await restoreContext(page);
      const after = {...await stepAndShow(page),
                     ...await page.evaluate(() => ({output: window.hoGame.output, errors: window.hoGame.errors}))};
      expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
      expect(after.output.some((l) => l.endsWith('effect "magical_stars.mp3"')), 'no hint while the context was lost');
      const failed = after.errors.filter((l) => l.startsWith('cannot load picture'));
      expect(failed.length === 0, `pictures failed: ${JSON.stringify(failed)}`);
      expect(after.uploaded === after.textures && after.textures > 0,
             `${after.uploaded} textures uploaded for ${after.textures} the game holds`);
      expect(after.missingRuns === 0, `${after.missingRuns} runs of the frame have no texture`);
      return `${after.textures} textures`;
    } finally {
      await context.close();
    }
  });

  await check('40,000 pointers held at once are numbered as a phone numbers fingers', async () => {
    const {page, context, pageErrors} = await open(browser, url, {inputs: '1', manual: '1'});
    try {
      const count = 40000;
      const began = Date.now();
      const numbers = await within(30, 'the pointers', page.evaluate((n) => {
        const canvas = document.getElementById('game');
        const pointer = (type, id) => canvas.dispatchEvent(new PointerEvent(type, {
          pointerId: id, clientX: 100 + (id % 800), clientY: 100 + (id % 500), bubbles: true, cancelable: true}));
        window.hoGame.output.length = 0;
        for (let id = 1; id <= n; ++id) pointer('pointerdown', id);
        // Lift three fingers out of order; the next three pointers take their numbers, smallest first.
        for (const id of [30001, 5001, 12001]) pointer('pointerup', id);
        for (const id of [n + 1, n + 2, n + 3]) pointer('pointerdown', id);
        return window.hoGame.output.filter((l) => l.startsWith('input touch began'))
                                   .map((l) => Number(l.split(' ')[3]));
      }, count));
      const seconds = (Date.now() - began) / 1000;
      expect(pageErrors.length === 0, `the page threw: ${pageErrors}`);
      expect(numbers.length === count + 3, `${numbers.length} touches began`);
      expect(numbers.slice(0, count).every((finger, i) => finger === i), 'the first fingers are not 0, 1, 2, ...');
      expect(JSON.stringify(numbers.slice(count)) === '[5000,12000,30000]',
             `the new fingers got ${numbers.slice(count)}`);
      return `${count} pointers down in ${seconds.toFixed(1)} s`;
    } finally {
      await context.close();
    }
  });
}

module.exports = {hostilePage};

// On its own: node hostile_page_test.js <site folder> <native program> <asset folder>
if (require.main === module) {
  const {serve, launch} = require('./web_fixture');
  const [site, program, assets] = process.argv.slice(2).map((p) => path.resolve(p));
  let failed = 0;
  const check = async (name, body) => {
    try {
      const detail = await body();
      console.log(`ok   ${name}${detail ? ': ' + detail : ''}`);
    } catch (e) {
      ++failed;
      console.log(`FAIL ${name}: ${e && e.stack || e}`);
    }
  };
  const expect = (condition, what) => {
    if (!condition) throw new Error(what);
  };
  (async () => {
    const server = await serve(site);
    const browser = await launch();
    try {
      await hostilePage(browser, server.url, {check, expect, program, assets});
    } finally {
      await browser.close();
      server.stop();
    }
    process.exit(failed ? 1 : 0);
  })().catch((e) => {
    console.log(`FAIL ${e && e.stack || e}`);
    process.exit(1);
  });
}
