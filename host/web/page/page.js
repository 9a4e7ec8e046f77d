// The page around the game: checks the browser can run it, loads the program and every asset with a progress
// bar, sizes the canvas to the window at the device's pixel ratio, turns pointer, key and page events into the
// game's inputs, and drives the fixed 1/60 s steps from requestAnimationFrame.
//
// Query options (for tests and demos): script=<url> plays a script, trace=1 prints the trace, inputs=1 prints
// each input, steps=<n> runs n steps per turn as fast as they go and draws only when asked, more=<url> is the
// address of the menu's "more" link, manual=1 takes no steps unless hoGame.step(n) is called.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('game');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const statusLine = document.getElementById('status');
  const FRAME_WIDTH = 1024, FRAME_HEIGHT = 768;
  let fastSteps = 0;  // steps=, as the program read it once started

  // What tests and benchmarks read.
  const page = window.hoGame = {output: [], errors: [], captures: {}, ready: null, firstFrameMs: null,
                                frameMs: [], module: null, gl: null, gfx: null, audio: null};

  function problem(text) {
    loading.hidden = true;
    const box = document.getElementById('problem');
    box.textContent = text;
    box.hidden = false;
    page.problem = text;
  }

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

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      return true;
    }
    return false;
  }

  // Fetches with progress: onBytes(n) for every chunk that arrives.
  async function fetchBytes(url, onBytes) {
    const response = await fetch(url);
    if (!response.ok) return null;
    if (!response.body || !response.body.getReader) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      onBytes(bytes.length);
      return bytes;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) { bytes.set(c, at); at += c.length; }
    return bytes;
  }

  async function load() {
    const listText = await (await fetch('assets.txt')).text();
    const assets = listText.split('\n').filter((l) => l).map((l) => {
      const space = l.indexOf(' ');
      return {size: parseInt(l.slice(0, space), 10), name: l.slice(space + 1)};
    });
    const programSize = 600000;  // about; only for the bar
    const total = assets.reduce((sum, a) => sum + a.size, 0) + programSize;
    let arrived = 0;
    const onBytes = (n) => {
      arrived += n;
      progress.style.width = Math.min(100, (100 * arrived) / total).toFixed(1) + '%';
    };
    statusLine.textContent = 'Loading the game…';
    const [wasm, font, files, script] = await Promise.all([
      fetchBytes('game.wasm', onBytes),
      fetchBytes('fonts/LiberationSans-Regular.ttf', onBytes),
      Promise.all(assets.map(async (a) => ({
        name: a.name,
        bytes: await fetchBytes('assets/' + encodeURIComponent(a.name), onBytes),
      }))),
      params.get('script') ? fetch(params.get('script')).then((r) => r.text()) : Promise.resolve(''),
    ]);
    if (!wasm) throw new Error('game.wasm could not be loaded');
    progress.style.width = '100%';
    statusLine.textContent = 'Starting…';

    const module = await createGame({
      wasmBinary: wasm,
      print: (line) => { page.output.push(line); },
      printErr: (line) => { page.errors.push(line); console.warn(line); },
    });
    page.module = module;
    module.FS.mkdir('/assets');
    module.FS.mkdir('/fonts');
    // A file that did not arrive is left out: the game says so, naming it, when it looks for it.
    for (const f of files) if (f.bytes) module.FS.writeFile('/assets/' + f.name, f.bytes);
    if (font) module.FS.writeFile('/fonts/LiberationSans-Regular.ttf', font);

    const say = (line) => { page.errors.push(line); console.warn(line); };
    page.gfx = module.hoGfx = new HoWebGl(gl);
    page.audio = module.hoAudio = new HoWebAudio((path) => module.FS.readFile(path), say);
    module.hoCapture = (name) => {
      page.captures[name] = canvas.toDataURL('image/png');
      return true;
    };
    // Sounds decode while the game starts; an effect asked for before its file is ready waits for it briefly.
    page.audio.preload(files.filter((f) => f.bytes && /\.(wav|mp3|ogg)$/i.test(f.name))
                            .map((f) => '/assets/' + f.name));
    return {module, script};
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

  function start({module, script}) {
    loading.hidden = true;
    fitCanvas();
    const texts = [script, params.get('more') || '', params.get('steps') || ''].map((t) => inHeap(module, t));
    const [scriptText, moreText, stepsText] = texts;
    const started = texts.includes(null) ? -1 : module.ccall(
      'ho_start', 'number',
      ['number', 'number', 'number', 'number', 'number', 'number', 'number', 'number', 'number'],
      [FRAME_WIDTH, FRAME_HEIGHT, 0, params.get('trace') === '1' ? 1 : 0, params.get('inputs') === '1' ? 1 : 0,
       scriptText.at, scriptText.length, moreText.at, stepsText.at]);
    texts.forEach((t) => { if (t) module._free(t.at); });
    if (started !== 0) {
      problem('The game could not start: ' +
              (started === -1 ? 'the page has no memory left for its options' : page.errors.join(' ')));
      return;
    }
    fastSteps = page.stepsPerTurn = module._ho_steps_per_turn();
    const present = () => {
      fitCanvas();
      module._ho_present(canvas.width, canvas.height);
    };
    page.present = present;
    page.step = (n) => module._ho_fast_forward(n);
    page.finished = () => module._ho_finished() !== 0;
    page.liveTextures = () => module._ho_live_textures();
    present();
    listen(module, present);

    if (params.get('manual') === '1') return;
    if (fastSteps > 0) {
      // A turn takes its steps in slices and stops after 50 ms, so that the page answers between turns however
      // many steps were asked for.
      const turn = () => {
        const began = performance.now();
        for (let done = 0; done < fastSteps && performance.now() - began < 50;) {
          const ran = module._ho_fast_forward(Math.min(60, fastSteps - done));
          if (ran === 0) break;
          done += ran;
        }
        if (!page.finished()) setTimeout(turn, 0);
      };
      setTimeout(turn, 0);
      return;
    }
    let last = performance.now();
    const frame = (now) => {
      const began = performance.now();
      module._ho_advance(Math.max(0, (now - last) / 1000));
      last = now;
      present();
      if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
      page.frameMs.push(performance.now() - began);
      if (page.frameMs.length > 2000) page.frameMs.shift();
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }

  // The smallest of a set of numbers at hand in a binary heap: push and pop take a few steps however many.
  class FingerHeap {
    constructor() { this.items = []; }
    size() { return this.items.length; }
    clear() { this.items.length = 0; }
    push(n) {
      const a = this.items;
      a.push(n);
      for (let i = a.length - 1; i > 0;) {
        const parent = (i - 1) >> 1;
        if (a[parent] <= a[i]) break;
        [a[parent], a[i]] = [a[i], a[parent]];
        i = parent;
      }
    }
    pop() {
      const a = this.items, top = a[0], last = a.pop();
      if (a.length === 0) return top;
      a[0] = last;
      for (let i = 0; ;) {
        const l = 2 * i + 1, r = l + 1;
        let least = i;
        if (l < a.length && a[l] < a[least]) least = l;
        if (r < a.length && a[r] < a[least]) least = r;
        if (least === i) break;
        [a[least], a[i]] = [a[i], a[least]];
        i = least;
      }
      return top;
    }
  }

  function listen(module, present) {
    // Fingers get the smallest number not in use, as a phone numbers its touches; the mouse is finger 0. The
    // numbers given back wait in a heap, so that a finger costs the same however many others are down.
    const fingers = new Map();
    const given = new FingerHeap();
    let unused = 0;  // no finger has had this number or any above it since all were lifted
    const fingerOf = (pointerId) => {
      if (fingers.has(pointerId)) return fingers.get(pointerId);
      const n = given.size() > 0 ? given.pop() : unused++;
      fingers.set(pointerId, n);
      return n;
    };
    const release = (pointerId) => {
      given.push(fingers.get(pointerId));
      fingers.delete(pointerId);
      if (fingers.size === 0) {
        given.clear();
        unused = 0;
      }
    };
    const pixel = (event) => {
      const box = canvas.getBoundingClientRect();
      return [(event.clientX - box.left) * canvas.width / box.width,
              (event.clientY - box.top) * canvas.height / box.height];
    };
    const send = (phase, event) => {
      const [x, y] = pixel(event);
      module._ho_touch(phase, fingerOf(event.pointerId), x, y);
    };
    canvas.addEventListener('pointerdown', (event) => {
      page.audio.unlock();
      canvas.focus();
      if (canvas.setPointerCapture) try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* gone already */ }
      send(0, event);
      event.preventDefault();
    });
    canvas.addEventListener('pointermove', (event) => {
      if (fingers.has(event.pointerId)) send(1, event);
    });
    const end = (phase) => (event) => {
      if (!fingers.has(event.pointerId)) return;
      send(phase, event);
      release(event.pointerId);
    };
    // Browsers count a finger's lifting, not its landing, as the gesture that may start sound.
    canvas.addEventListener('pointerup', (event) => page.audio.unlock());
    canvas.addEventListener('pointerup', end(2));
    canvas.addEventListener('pointercancel', end(3));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());

    window.addEventListener('keydown', (event) => {
      page.audio.unlock();
      if (event.key === 'Escape' || event.key === 'Backspace') {
        module._ho_back();
        event.preventDefault();
      }
    });
    // The browser's back button or gesture is the back key: a guard entry in the history catches it and is
    // put back each time.
    history.pushState({game: true}, '');
    window.addEventListener('popstate', () => {
      module._ho_back();
      history.pushState({game: true}, '');
    });

    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') module._ho_background();
      else module._ho_foreground();
    });

    canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();  // without this the browser never gives the context back
      module._ho_surface_lost();
      page.gfx.forgetTextures();
    });
    canvas.addEventListener('webglcontextrestored', () => {
      page.gfx.restore();
      module._ho_surface_restored();
      present();
    });
    window.addEventListener('resize', () => { if (fastSteps === 0) present(); });
  }

  page.ready = load().then(start).catch((error) => {
    problem('The game could not be loaded: ' + (error && error.message ? error.message : error));
  });
})();
