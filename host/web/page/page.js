// The page around the game: checks the browser can run it, loads the program (compiled while it streams) with what
// the main menu needs, starts the game, and then has the rest fetched in tiers: level selection, what every level
// shares and each level's pictures, in the background and, when the game asks for a picture first, at once. The
// game holds its frames while a picture it is about to draw has not arrived, so a screen change waits behind its
// fade. It drives the fixed 1/60 s steps from requestAnimationFrame (or in turns, for steps=, options.js), and
// keeps what the running page is in one record (startPage's), which the tests' hooks read (test_hooks.js).
import {Assets, assetList} from './asset_store.js';
import {makeBridge} from './bridge.js';
import {canvas, gl} from './canvas.js';
import {LoadError, download} from './download.js';
import {listen} from './inputs.js';
import {keepFetched, registerWorker, sameVersion, version, worker} from './offline.js';
import {options} from './options.js';
import {lines, print, problem, say, stopped} from './report.js';
import {fitCanvas, screenState} from './screen.js';

const loading = document.getElementById('loading');
const progress = document.getElementById('progress');
const statusLine = document.getElementById('status');
const FRAME_WIDTH = 1024, FRAME_HEIGHT = 768;
const KEPT_FIGURES = 2000;  // the latest frames' and turns' figures are kept, not a long session's all

// The running page: what it has made so far, for the tests' hooks (test_hooks.js) and the benchmarks.
const page = {
  version, gl, screen: screenState, worker,
  timings: {firstFrameMs: null, frameMs: [], turnSteps: []},
  captures: {},   // the script's screenshots, by name, as PNG data addresses
  assets: null,   // the asset store, once the list is here
  bridge: null,   // between the program and the page (bridge.js)
  module: null,   // the program, once compiled
  running: null,  // once the game runs: {present, step(n), finished(), waiting(), liveTextures(), settle()}
  ready: null,    // settles once the game started, or the page stopped
};

// The program compiles while it downloads where the server says it is WebAssembly; otherwise from its bytes.
function compile(url, onBytes) {
  return (imports, receive) => {
    const fromBytes = () => download(url, onBytes).then(({bytes}) => WebAssembly.instantiate(bytes, imports));
    const streamed = typeof WebAssembly.instantiateStreaming === 'function'
      ? WebAssembly.instantiateStreaming(fetch(url).then((response) => {
        if (!response.ok) throw new LoadError(`the program (${url}) could not be loaded: ${response.status}`);
        onBytes(Number(response.headers.get('content-length')) || 0);
        return response;
      }), imports).catch((e) => {
        if (e instanceof LoadError) throw e;
        return fromBytes();  // a server that calls it something else than application/wasm
      })
      : fromBytes();
    streamed.then((result) => receive(result.instance, result.module), (e) => problem(e.message));
    return {};
  };
}

async function load() {
  const list = await assetList();
  let arrived = 0;
  const menuBytes = list.assets.filter((a) => a.tier === 'menu').reduce((s, a) => s + (a.bytes || 0), 0);
  const total = menuBytes + (list.font.bytes || 0) + 200000;  // the program's size is about; only for the bar
  const onBytes = (n) => {
    arrived += n;
    progress.style.width = Math.min(100, (100 * arrived) / total).toFixed(1) + '%';
  };
  const assets = page.assets = new Assets(list, onBytes);
  statusLine.textContent = 'Loading the game…';

  const scriptUrl = options.script;
  const script = scriptUrl
    ? download(scriptUrl).then(({bytes}) => new TextDecoder().decode(bytes), (e) => {
      throw new LoadError(`The script ${scriptUrl} could not be loaded: ${e.message}`);
    })
    : Promise.resolve('');
  // A font that does not arrive is said by the game's text, once, when it first sets a label.
  const font = download(list.font.url, onBytes).catch(() => null);
  const menu = assets.want(['menu'], 'foreground');
  const capture = (name) => {
    page.captures[name] = canvas.toDataURL('image/png');
    return true;
  };
  // The engine's web backend puts its drawing and sound on the bridge as the program is made.
  const bridge = page.bridge = makeBridge({gl, assets, capture});
  const module = createGame({instantiateWasm: compile(list.wasm, onBytes), print, printErr: say, hoBridge: bridge});
  const [scriptText, fontFile, , current] = await Promise.all([script, font, menu, sameVersion()]);
  if (!current) return new Promise(() => {});  // the page of the site's version is on its way
  const game = await module;
  page.module = game;
  game.FS.mkdir('/assets');
  game.FS.mkdir('/fonts');
  if (fontFile) game.FS.writeFile('/fonts/' + list.font.name, fontFile.bytes);
  assets.attach(game, bridge.sound);
  const pictures = [...assets.entries.values()].filter((e) => /\.png$/i.test(e.name) && e.width && e.height)
                       .map((e) => `${e.name} ${e.width} ${e.height}`).join('\n');
  progress.style.width = '100%';
  statusLine.textContent = 'Starting…';
  return {module: game, script: scriptText, pictures, assets};
}

function start({module, script, pictures, assets}) {
  fitCanvas();
  // One record of named fields (the program's hoStart writes it into its heap: a script may be megabytes).
  const started = module.hoStart({width: FRAME_WIDTH, height: FRAME_HEIGHT, headless: false, trace: options.trace,
                                  inputs: options.inputs, script: new TextEncoder().encode(script),
                                  more: options.more, pictures, steps: options.steps});
  if (started !== 0) {
    problem('The game could not start: ' +
            (started === -1 ? 'the page has no memory left for its options' : lines.errors.join(' ')));
    return;
  }
  const fastSteps = module._ho_steps_per_turn();
  const present = () => {
    fitCanvas();
    module._ho_present(gl.drawingBufferWidth, gl.drawingBufferHeight);
  };
  // The first frame drawn whole (the menu with its pictures) takes the loading screen away.
  const timings = page.timings;
  const shown = () => {
    if (timings.firstFrameMs !== null || module._ho_frame_number() === 0) return;
    loading.hidden = true;
    timings.firstFrameMs = performance.now();
    // The rest, in the order the player meets it (the music after level 1, which a quick player needs first),
    // while the menu is on, the other levels slowly; then the service worker keeps it all.
    registerWorker();
    const soon = ['selection', 'level', 'level1', 'music'].filter((t) => assets.tiers.includes(t));
    const later = assets.tiers.filter((t) => t !== 'menu' && !soon.includes(t));
    Promise.all([assets.want(soon, 'background'), assets.want(later, 'idle')]).then(() => keepFetched(assets));
  };
  const finished = () => module._ho_finished() !== 0;
  page.running = {
    present, stepsPerTurn: fastSteps, finished,
    step: (n) => { const ran = module._ho_fast_forward(n); shown(); return ran; },
    waiting: () => module._ho_waiting() !== 0,
    liveTextures: () => module._ho_live_textures(),
    // Tests step by hand (manual=1); the menu's pictures are wanted now, and step() holds until they are here.
    settle: options.manual ? () => new Promise((resolve) => {
      const check = () => (module._ho_waiting() ? setTimeout(check, 10) : resolve());
      check();
    }) : undefined,
  };
  present();
  listen(module, present, fastSteps, page.bridge.drawing);

  if (options.manual) return;
  if (fastSteps > 0) {
    // A turn takes its steps in slices and stops after 50 ms, so that the page answers between turns however
    // many steps were asked for.
    const turn = () => {
      const began = performance.now();
      let done = 0;
      while (done < fastSteps && performance.now() - began < 50) {
        const ran = module._ho_fast_forward(Math.min(60, fastSteps - done));
        if (ran === 0) break;  // the game has ended, or waits for a picture
        done += ran;
      }
      timings.turnSteps.push(done);  // the steps of each turn, for the tests
      if (timings.turnSteps.length > KEPT_FIGURES) timings.turnSteps.shift();
      shown();
      if (finished()) return;
      setTimeout(turn, module._ho_waiting() ? 5 : 0);
    };
    setTimeout(turn, 0);
    return;
  }
  let last = performance.now();
  const frame = (now) => {
    const began = performance.now();
    const ran = module._ho_advance(Math.max(0, (now - last) / 1000));
    last = now;
    // While a picture is on its way the canvas keeps the last whole frame.
    if (ran > 0 || (timings.firstFrameMs !== null && !module._ho_waiting())) present();
    shown();
    timings.frameMs.push(performance.now() - began);
    if (timings.frameMs.length > KEPT_FIGURES) timings.frameMs.shift();
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// Starts the page once (start.js, which shows the hooks): gives the running page's record.
export function startPage() {
if (page.ready) return page;
if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  problem('This browser cannot run WebAssembly, which the game needs. Please try a current Chrome, Firefox, ' +
          'Safari or Edge.');
} else if (!gl) {
  problem('This browser or device cannot draw with WebGL, which the game needs. Please turn on hardware ' +
          'acceleration or try another browser.');
}
if (stopped.problem) {
  page.ready = Promise.resolve();
  return page;
}
page.ready = load().then(start).catch((error) => {
  if (stopped.problem) return;
  problem(error instanceof LoadError ? error.message
                                     : 'The game could not be loaded: ' + (error && error.message ? error.message : error));
});
return page;
}
