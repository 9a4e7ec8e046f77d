// A level zoomed on a phone (landscape 844 x 390 CSS pixels at a pixel ratio of 3, touch): a two-finger pinch in
// Chromium zooms the scene and costs nothing, a finger's tap on an object seen zoomed finds it, and the canvas at
// 2x shows the scene twice the size with the panel as it was (compared with a frame composed from the 1x frame:
// its shown part of the scene scaled twice, its panel as it is). Also the figures of the phone profile: an object's
// drawn size and tap box at 2x, the frames a tap waits, the frames while pinching at 4x CPU slow-down, and
// phone-sized pictures of levels 1 and 9 zoomed in. Run from browser_test.js, or alone:
//   node zoom_test.js <site folder> <native program> <asset folder> <output folder> [--figures]
'use strict';
const fs = require('fs');
const path = require('path');
const {openGame, stepThrough, stepAndShow, waitFinished} = require('./web_fixture');

const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
// The 1024 x 768 frame letterboxed in 844 x 390 CSS pixels: 390 / 768 of a CSS pixel a point, 162-pixel bars.
const CSS_PER_POINT = 390 / 768;
const BAR = (844 - 1024 * CSS_PER_POINT) / 2;
const css = ([x, y]) => ({x: BAR + x * CSS_PER_POINT, y: (768 - y) * CSS_PER_POINT});
// Level 1's first object and the panel, in frame points (the native dump: objects[0], panel).
const OBJECT_ONE = {box: [530.8784, 110.31856, 620.8784, 200.31856]};
OBJECT_ONE.centre = [(OBJECT_ONE.box[0] + OBJECT_ONE.box[2]) / 2, (OBJECT_ONE.box[1] + OBJECT_ONE.box[3]) / 2];
const PANEL_TOP = 107;

const TO_LEVEL_ONE = 'wait 1\ntap 693 255\nwait 2.5\ntap 512 384\nwait 3\n';
const TO_LEVEL_NINE = 'wait 1\ntap 693 255\nwait 2.5\n' + 'tap 873 345\nwait 1\n'.repeat(8) + 'wait 2\ntap 512 384\nwait 3\n';

// Finger taps through Chrome's own touch input, one game step between events.
async function fingers(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
}

// The last "view" line of the trace: its zoom and the scene point at the window's centre.
function lastView(lines) {
  const views = lines.filter((l) => / view /.test(l));
  if (views.length === 0) return null;
  const [zoom, x, y] = views[views.length - 1].split(' ').slice(2).map(Number);
  return {zoom, centre: [x, y], count: views.length};
}

// Differences between two pictures in a box of frame points (the canvas is 2532 x 1170, the frame 1560 x 1170
// from pixel 486): the mean over the channels (0-255).
async function meanDifference(page, a, b, box) {
  return page.evaluate(async ([a, b, box]) => {
    const pixels = async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      c.getContext('2d').drawImage(image, 0, 0);
      return c.getContext('2d').getImageData(0, 0, c.width, c.height);
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    const scale = x.height / 768, left = (x.width - 1024 * scale) / 2;
    let sum = 0, count = 0;
    for (let py = Math.ceil((768 - box[3]) * scale); py < Math.floor((768 - box[1]) * scale); ++py) {
      for (let px = Math.ceil(left + box[0] * scale); px < Math.floor(left + box[2] * scale); ++px) {
        const i = (py * x.width + px) * 4;
        for (let k = 0; k < 3; ++k) sum += Math.abs(x.data[i + k] - y.data[i + k]);
        count += 3;
      }
    }
    return sum / count;
  }, [a, b, box]);
}

// The frame at 2x composed from the frame at 1x: the part of the scene the view shows, scaled twice into the frame,
// then the 1x frame's panel strip over it as it is.
async function composeZoomed(page, oneX, view) {
  return page.evaluate(async ([src, view, panelTop]) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    const scale = image.height / 768, left = (image.width - 1024 * scale) / 2;
    g.drawImage(image, 0, 0);
    const [cx, cy] = view.centre;
    const w = 1024 / view.zoom, h = 768 / view.zoom;
    g.imageSmoothingQuality = 'high';
    g.drawImage(image, left + (cx - w / 2) * scale, (768 - (cy + h / 2)) * scale, w * scale, h * scale,
                left, 0, 1024 * scale, 768 * scale);
    const strip = panelTop * scale;
    g.drawImage(image, left, image.height - strip, 1024 * scale, strip, left, image.height - strip, 1024 * scale,
                strip);
    return c.toDataURL();
  }, [oneX, view, PANEL_TOP]);
}

async function toLevel(browser, url) {
  const opened = await openGame(browser, url, {trace: '1', manual: '1'}, PHONE);
  const {page, context} = opened;
  const cdp = await context.newCDPSession(page);
  const tap = async ([x, y], stepsAfter) => {
    const p = css([x, y]);
    await fingers(cdp, 'touchStart', [{...p, id: 1}]);
    await stepThrough(page, 1);
    await fingers(cdp, 'touchEnd', []);
    await stepThrough(page, stepsAfter);
  };
  await stepThrough(page, 60);
  await tap([693, 255], 150);
  await tap([512, 384], 240);
  return {...opened, cdp, tap};
}

async function zoomOnAPhone(browser, url, {check, expect, outFolder, figures = false}) {
  let game = null;
  try {
    game = await toLevel(browser, url);
  } catch (e) {
    await check('level 1 on the phone profile', async () => { throw e; });
    return;
  }
  const {page, cdp} = game;
  const lines = async () => page.evaluate(() => window.hoGame.output.splice(0));
  await lines();
  let oneX = null;
  let view = null;

  await check('a two-finger pinch on the phone zooms the scene to 2x around the fingers and costs nothing',
              async () => {
    oneX = (await stepAndShow(page)).picture;
    // 40 CSS pixels apart, spread to 80 over ten steps: twice the zoom, around level 1's first object.
    const [mx, my] = [OBJECT_ONE.centre[0], OBJECT_ONE.centre[1] + 30];
    const at = (spread) => [{...css([mx - spread / 2 / CSS_PER_POINT, my]), id: 1},
                            {...css([mx + spread / 2 / CSS_PER_POINT, my]), id: 2}];
    await fingers(cdp, 'touchStart', at(40));
    await stepThrough(page, 1);
    for (let i = 1; i <= 10; ++i) {
      await fingers(cdp, 'touchMove', at(40 + 4 * i));
      await stepThrough(page, 1);
    }
    await fingers(cdp, 'touchEnd', []);
    await stepThrough(page, 10);
    const got = await lines();
    view = lastView(got);
    expect(view && Math.abs(view.zoom - 2) < 0.011, `the view: ${JSON.stringify(view)} in ${JSON.stringify(got)}`);
    expect(!got.some((l) => /Wrong_tap|Correct_tap|x==>/.test(l)), `the pinch reached the game: ${got}`);
    return `${view.count} view lines, the last "view ${view.zoom.toFixed(2)} ${view.centre.join(' ')}"`;
  });

  await check('at 2x the canvas shows the scene twice the size and the panel as it was', async () => {
    expect(view && oneX, 'no pinch');
    const twoX = (await stepAndShow(page)).picture;
    fs.writeFileSync(path.join(outFolder, 'phone-level1-1x.png'), Buffer.from(oneX.split(',')[1], 'base64'));
    fs.writeFileSync(path.join(outFolder, 'phone-level1-2x.png'), Buffer.from(twoX.split(',')[1], 'base64'));
    const composed = await composeZoomed(page, oneX, view);
    fs.writeFileSync(path.join(outFolder, 'phone-level1-2x-composed.png'),
                     Buffer.from(composed.split(',')[1], 'base64'));
    // The scene above the panel, left of the side menu's column; the panel's strip without the clock and score.
    const scene = await meanDifference(page, composed, twoX, [0, PANEL_TOP + 4, 890, 768]);
    const notScaled = await meanDifference(page, oneX, twoX, [0, PANEL_TOP + 4, 890, 768]);
    const panel = await meanDifference(page, oneX, twoX, [150, 0, 660, PANEL_TOP]);
    const text = `scene: ${scene.toFixed(2)} from the composed frame (${notScaled.toFixed(2)} from the 1x one), ` +
                 `panel: ${panel.toFixed(2)} from the 1x frame`;
    expect(scene < 8 && scene * 3 < notScaled && panel < 1, text);
    return text;
  });

  await check('a finger tap on an object seen at 2x finds it, within five frames of landing', async () => {
    expect(view, 'no pinch');
    const window = [512 + view.zoom * (OBJECT_ONE.centre[0] - view.centre[0]),
                    384 + view.zoom * (OBJECT_ONE.centre[1] - view.centre[1])];
    await fingers(cdp, 'touchStart', [{...css(window), id: 3}]);
    let waited = 0;
    let got = [];
    while (waited < 20 && !got.some((l) => /Correct_tap/.test(l))) {
      await stepThrough(page, 1);
      ++waited;
      got = got.concat(await lines());
    }
    await fingers(cdp, 'touchEnd', []);
    await stepThrough(page, 2);
    got = got.concat(await lines());
    expect(got.some((l) => /Correct_tap/.test(l)), `no find: ${JSON.stringify(got)}`);
    expect(!got.some((l) => /Wrong_tap/.test(l)), `a miss: ${JSON.stringify(got)}`);
    expect(waited <= 5, `the tap waited ${waited} frames`);
    const box = (OBJECT_ONE.box[2] - OBJECT_ONE.box[0]) * view.zoom * CSS_PER_POINT;
    return `found on the ${waited}th frame held (${(waited * 1000 / 60).toFixed(0)} ms at 60 a second); its tap box ` +
           `at 2x: ${box.toFixed(1)} CSS pixels square (${(box / view.zoom).toFixed(1)} at 1x)`;
  });
  await game.context.close();

  // The frame rate is a figure to read, not a test to pass: taken only when asked for (node zoom_test.js ... --figures).
  if (figures) await check('frames at 60 a second while pinching on the phone at 4x CPU slow-down', async () => {
    const opened = await openGame(browser, url, {trace: '1'}, PHONE);
    const {page: live, context} = opened;
    const c = await context.newCDPSession(live);
    const wait = (ms) => new Promise((r) => setTimeout(r, ms));
    const liveTap = async (p) => {
      await fingers(c, 'touchStart', [{...css(p), id: 1}]);
      await wait(50);
      await fingers(c, 'touchEnd', []);
    };
    await wait(1500);
    await liveTap([693, 255]);
    await wait(3000);
    await liveTap([512, 384]);
    await wait(4000);
    await c.send('Emulation.setCPUThrottlingRate', {rate: 4});
    // Two seconds of frames: the page's own count of its frames and the game's steps, with or without a pinch.
    const measure = async (pinching) => {
      const [mx, my] = [512, 450];
      const at = (spread) => [{...css([mx - spread / 2, my]), id: 1}, {...css([mx + spread / 2, my]), id: 2}];
      if (pinching) await fingers(c, 'touchStart', at(60));
      await live.evaluate(() => { window.hoGame.frameMs.length = 0; });
      const before = await live.evaluate(() => ({frame: window.hoGame.module._ho_frame_number(),
                                                 t: performance.now()}));
      const began = Date.now();
      let moves = 0;
      while (Date.now() - began < 2000) {
        if (pinching) await fingers(c, 'touchMove', at(60 + 120 * Math.abs(Math.sin(moves++ / 15))));
        await wait(16);
      }
      const after = await live.evaluate(() => ({frame: window.hoGame.module._ho_frame_number(), t: performance.now(),
                                                frameMs: window.hoGame.frameMs.slice()}));
      if (pinching) await fingers(c, 'touchEnd', []);
      const seconds = (after.t - before.t) / 1000;
      const sorted = after.frameMs.slice().sort((x, y) => x - y);
      return {drawn: after.frameMs.length / seconds, steps: (after.frame - before.frame) / seconds, moves,
              median: sorted[Math.floor(sorted.length / 2)] || 0, p95: sorted[Math.floor(sorted.length * 0.95)] || 0};
    };
    const still = await measure(false);
    const pinch = await measure(true);
    await c.send('Emulation.setCPUThrottlingRate', {rate: 1});
    const unthrottled = await measure(true);
    const got = await live.evaluate(() => window.hoGame.output.filter((l) => / view |Wrong_tap/.test(l)));
    await context.close();
    const said = (m) => `${m.drawn.toFixed(1)} frames a second drawn, ${m.steps.toFixed(1)} game steps, the page's ` +
                        `work a frame median ${m.median.toFixed(2)} ms (95th percentile ${m.p95.toFixed(2)} ms)`;
    expect(got.some((l) => / view /.test(l)), `the pinch moved no view: ${JSON.stringify(got.slice(0, 5))}`);
    expect(!got.some((l) => /Wrong_tap/.test(l)), 'the pinch cost a miss');
    return `at 4x slow-down, pinching (${pinch.moves} finger moves): ${said(pinch)}; at 4x, still: ${said(still)}; ` +
           `pinching without slow-down: ${said(unthrottled)}`;
  });

  for (const [name, route, centre] of [['level1', TO_LEVEL_ONE, [300, 420]], ['level9', TO_LEVEL_NINE, [600, 400]]]) {
    await check(`a phone-sized picture of ${name} zoomed in to 2x`, async () => {
      const script = `${route}view 2 ${centre[0]} ${centre[1]}\nwait 0.1\nscreenshot zoomed.png\nquit\n`;
      const context = await browser.newContext({...PHONE, serviceWorkers: 'block'});
      const page = await context.newPage();
      await page.route('**/scripts/zoom.script', (r) => r.fulfill({body: script}));
      await page.goto(url + 'index.html?' + new URLSearchParams({script: 'scripts/zoom.script', trace: '1',
                                                                 steps: '600'}).toString());
      await page.waitForFunction(() => window.hoGame && (window.hoGame.present || window.hoGame.problem), null,
                                 {timeout: 60000});
      await waitFinished(page);
      const shot = await page.evaluate(() => window.hoGame.captures['zoomed.png']);
      const views = await page.evaluate(() => window.hoGame.output.filter((l) => / view /.test(l)));
      const file = path.join(outFolder, `phone-${name}-zoomed.png`);
      await page.screenshot({path: file});
      await context.close();
      expect(shot, 'no screenshot');
      expect(views.length === 1, `views: ${JSON.stringify(views)}`);
      return `${file} (${views[0]})`;
    });
  }
}

module.exports = {zoomOnAPhone};

if (require.main === module) {
  const {serve, launch} = require('./web_fixture');
  const [site, , , outFolder] = process.argv.slice(2).filter((a) => a !== '--figures').map((p) => path.resolve(p));
  const results = [];
  const check = async (name, body) => {
    try {
      const detail = await body();
      results.push(true);
      console.log(`ok   ${name}${detail ? ': ' + detail : ''}`);
    } catch (e) {
      results.push(false);
      console.log(`FAIL ${name}: ${e && e.stack || e}`);
    }
  };
  const expect = (condition, what) => { if (!condition) throw new Error(what); };
  (async () => {
    fs.mkdirSync(outFolder, {recursive: true});
    const server = await serve(site);
    const browser = await launch();
    try {
      await zoomOnAPhone(browser, server.url, {check, expect, outFolder, figures: process.argv.includes('--figures')});
    } finally {
      await browser.close();
      server.stop();
    }
    process.exit(results.every((r) => r) ? 0 : 1);
  })();
}
