// The page around the game: checks the browser can run it, loads the program (compiled while it streams) with what
// the main menu needs, starts the game, and then has the rest fetched in tiers: level selection, what every level
// shares and each level's pictures, in the background and, when the game asks for a picture first, at once. The
// game holds its frames while a picture it is about to draw has not arrived, so a screen change waits behind its
// fade. It drives the fixed 1/60 s steps from requestAnimationFrame (or in turns, for steps=), and keeps the hooks
// tests and benchmarks read (window.hoGame).
//
// The page's other scripts run before this one, each giving one part of the page to window.hoPage: download.js
// (downloads with a stall limit), asset_store.js (the asset list, the tiers and their lanes, the pictures'
// decoding), screen.js (the canvas, the portrait prompt, fullscreen), inputs.js (pointer, key and page events as
// the game's inputs) and offline.js (the service worker that keeps the game for offline play).
//
// Query options (for tests and demos): script=<url> plays a script, trace=1 prints the trace, inputs=1 prints
// each input, steps=<n> runs up to n steps per turn as fast as they go (a turn stops after 50 ms) and draws only
// when asked, more=<url> is the address of the menu's "more" link, manual=1 takes no steps unless hoGame.step(n)
// is called, stall=<seconds> is how long a download may go without a byte before it is given up (20 unless told).
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('game');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const statusLine = document.getElementById('status');
  const turnPrompt = document.getElementById('turn');
  const FRAME_WIDTH = 1024, FRAME_HEIGHT = 768;
  let fastSteps = 0;  // steps=, as the program read it once started
  const stallSeconds = parseFloat(params.get('stall') || '20') || 20;

  // What tests and benchmarks read.
  const page = window.hoGame = {output: [], errors: [], log: [], captures: {}, ready: null, firstFrameMs: null,
                                frameMs: [], module: null, gl: null, gfx: null, audio: null, problem: null,
                                version: document.documentElement.dataset.version || '', arrivals: [],
                                menuReadyMs: null, turnSteps: []};

  function problem(text) {
    loading.hidden = true;
    const box = document.getElementById('problem');
    box.textContent = text;
    box.hidden = false;
    page.problem = text;
  }
  // What went wrong goes to errors (and the console's errors); the game's own log lines, which say nothing went
  // wrong, to log.
  const say = (line) => { page.errors.push(line); console.error(line); };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    problem('This browser cannot run WebAssembly, which the game needs. Please try a current Chrome, Firefox, ' +
            'Safari or Edge.');
    return;
  }
  const gl = canvas.getContext('webgl', {alpha: false, antialias: false, depth: false, stencil: false,
                                         premultipliedAlpha: false, preserveDrawingBuffer: false});
  if (!gl) {
    problem('This browser or device cannot draw with WebGL, which the game needs. Please turn on hardware ' +
            'acceleration or try another browser.');
    return;
  }
  page.gl = gl;

  // A page whose other scripts did not all arrive would stop at its first use of them, saying nothing.
  const parts = window.hoPage || {};
  const missing = Object.entries({downloads: 'download.js', assetStore: 'asset_store.js', screen: 'screen.js',
                                  inputs: 'inputs.js', offline: 'offline.js'})
                      .filter(([part]) => typeof parts[part] !== 'function').map(([, file]) => file);
  if (missing.length) {
    problem(`The page could not be loaded: ${missing.join(', ')} did not arrive. Please reload it.`);
    return;
  }
  const {LoadError, download} = parts.downloads({stallSeconds});
  const {assetList, Assets} = parts.assetStore({page, download, LoadError});
  const {fitCanvas, watchOrientation, askForFullscreen} = parts.screen({page, canvas, turnPrompt});
  const {listen} = parts.inputs({page, canvas, watchOrientation, askForFullscreen});
  const {registerWorker, sameVersion} = parts.offline({page});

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
      streamed.then((result) => receive(result.instance, result.module),
                    (e) => { page.programFailed = e; problem(e.message); });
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

    const scriptUrl = params.get('script');
    const script = scriptUrl
      ? download(scriptUrl).then(({bytes}) => new TextDecoder().decode(bytes), (e) => {
        throw new LoadError(`The script ${scriptUrl} could not be loaded: ${e.message}`);
      })
      : Promise.resolve('');
    // A font that does not arrive is said by the game's text, once, when it first sets a label.
    const font = download(list.font.url, onBytes).catch(() => null);
    const menu = assets.want(['menu'], 'foreground');
    const module = createGame({
      instantiateWasm: compile(list.wasm, onBytes),
      print: (line) => { page.output.push(line); },
      printErr: (line) => say(line),
      hoLogLine: (line) => {
        page.log.push(line);
        if (page.log.length > 2000) page.log.shift();
        console.log(line);
      },
    });
    const [scriptText, fontFile, , current] = await Promise.all([script, font, menu, sameVersion()]);
    if (!current) return new Promise(() => {});  // the page of the site's version is on its way
    const game = await module;
    page.module = assets.module = game;
    game.FS.mkdir('/assets');
    game.FS.mkdir('/fonts');
    if (fontFile) game.FS.writeFile('/fonts/' + list.font.name, fontFile.bytes);

    page.gfx = game.hoGfx = new HoWebGl(gl);
    page.audio = game.hoAudio = new HoWebAudio((path) => game.FS.readFile(path), say,
                                               (path) => assets.arrival(path));
    game.hoCapture = (name) => {
      page.captures[name] = canvas.toDataURL('image/png');
      return true;
    };
    game.hoWantPicture = (path) => { assets.picture(path); };
    game.hoComing = (path) => assets.coming(path);
    for (const entry of assets.entries.values()) if (entry.state === 'here' || entry.state === 'failed') assets.arrived(entry);
    const pictures = [...assets.entries.values()].filter((e) => /\.png$/i.test(e.name) && e.width && e.height)
                         .map((e) => `${e.name} ${e.width} ${e.height}`).join('\n');
    progress.style.width = '100%';
    statusLine.textContent = 'Starting…';
    return {module: game, script: scriptText, pictures, assets};
  }

  // Text for the program, in its heap: a string argument of ccall is copied onto the program's stack, which a
  // script of a megabyte or more would overrun. Gives the address and length, or null when the heap is full.
  function inHeap(module, text) {
    const bytes = typeof text === 'string' ? new TextEncoder().encode(text) : text;
    const at = module._malloc(bytes.length + 1);
    if (!at) return null;
    module.HEAPU8.set(bytes, at);
    module.HEAPU8[at + bytes.length] = 0;
    return {at, length: bytes.length};
  }

  function start({module, script, pictures, assets}) {
    fitCanvas();
    const texts = [script, params.get('more') || '', pictures, params.get('steps') || '']
                      .map((t) => inHeap(module, t));
    const [scriptText, moreText, picturesText, stepsText] = texts;
    const started = texts.includes(null) ? -1 : module.ccall(
      'ho_start', 'number',
      ['number', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'number'],
      [FRAME_WIDTH, FRAME_HEIGHT, 0, params.get('trace') === '1' ? 1 : 0, params.get('inputs') === '1' ? 1 : 0,
       scriptText.at, scriptText.length, moreText.at, picturesText.at, stepsText.at]);
    texts.forEach((t) => { if (t) module._free(t.at); });
    if (started !== 0) {
      problem('The game could not start: ' +
              (started === -1 ? 'the page has no memory left for its options' : page.errors.join(' ')));
      return;
    }
    fastSteps = page.stepsPerTurn = module._ho_steps_per_turn();
    const present = () => {
      fitCanvas();
      module._ho_present(gl.drawingBufferWidth, gl.drawingBufferHeight);
    };
    // The first frame drawn whole (the menu with its pictures) takes the loading screen away.
    const shown = () => {
      if (page.firstFrameMs !== null || module._ho_frame_number() === 0) return;
      loading.hidden = true;
      page.firstFrameMs = performance.now();
      // The rest, in the order the player meets it (the music after level 1, which a quick player needs first),
      // while the menu is on, the other levels slowly; then the service worker keeps it all.
      registerWorker();
      const soon = ['selection', 'level', 'level1', 'music'].filter((t) => assets.tiers.includes(t));
      const later = assets.tiers.filter((t) => t !== 'menu' && !soon.includes(t));
      Promise.all([assets.want(soon, 'background'), assets.want(later, 'idle')]).then(page.keepFetched);
    };
    page.present = present;
    page.step = (n) => { const ran = module._ho_fast_forward(n); shown(); return ran; };
    page.finished = () => module._ho_finished() !== 0;
    page.waiting = () => module._ho_waiting() !== 0;
    page.liveTextures = () => module._ho_live_textures();
    present();
    listen(module, present, fastSteps);

    if (params.get('manual') === '1') {
      // Tests step by hand; the menu's pictures are wanted now, and step() holds until they are here.
      page.settle = () => new Promise((resolve) => {
        const check = () => (module._ho_waiting() ? setTimeout(check, 10) : resolve());
        check();
      });
      return;
    }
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
        page.turnSteps.push(done);  // the steps of each turn, for the tests
        if (page.turnSteps.length > 2000) page.turnSteps.shift();
        shown();
        if (page.finished()) return;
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
      if (ran > 0 || (page.firstFrameMs !== null && !module._ho_waiting())) present();
      shown();
      page.frameMs.push(performance.now() - began);
      if (page.frameMs.length > 2000) page.frameMs.shift();
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }

  page.ready = load().then(start).catch((error) => {
    if (page.problem) return;
    problem(error instanceof LoadError ? error.message
                                       : 'The game could not be loaded: ' + (error && error.message ? error.message : error));
  });
})();
