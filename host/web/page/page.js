// The page around the game: checks the browser can run it, loads the program (compiled while it streams) with what
// the main menu needs, starts the game, and then fetches the rest in tiers: level selection, what every level
// shares and each level's pictures, in the background and, when the game asks for a picture first, at once. The
// browser decodes the pictures (WebP); the game holds its frames while one it is about to draw has not arrived, so
// a screen change waits behind its fade. It also sizes the canvas to the dynamic viewport at the device's pixel
// ratio, asks for fullscreen on the first tap of a finger, asks for the phone to be turned in portrait, turns
// pointer, key and page events into the game's inputs, drives the fixed 1/60 s steps from requestAnimationFrame,
// and registers the service worker that keeps the game for offline play.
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
  // Downloads at once, by priority: what the game asks for now (the browser's own limit for one server over
  // HTTP/1.1), what it will soon need (level selection, level 1), and the other levels, one file at a time, so that
  // a short session does not pay for levels it never plays.
  const LANES = {foreground: 6, background: 4, idle: 1};
  const RANK = {foreground: 0, background: 1, idle: 2};

  // What tests and benchmarks read.
  const page = window.hoGame = {output: [], errors: [], captures: {}, ready: null, firstFrameMs: null,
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
  const say = (line) => { page.errors.push(line); console.warn(line); };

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

  class LoadError extends Error {}

  // Fetches a whole file; onBytes(n) for every chunk. A download that goes `stallSeconds` without a byte is given
  // up. Throws a LoadError saying why: the status of a refusal, a stall, or a transfer that broke off.
  async function download(url, onBytes = () => {}) {
    const controller = new AbortController();
    let timer = null;
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => controller.abort(), stallSeconds * 1000);
    };
    arm();
    try {
      const response = await fetch(url, {signal: controller.signal});
      if (!response.ok) throw new LoadError(String(response.status));
      const chunks = [];
      let length = 0;
      const reader = response.body.getReader();
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        arm();
        chunks.push(value);
        length += value.length;
        onBytes(value.length);
      }
      const bytes = new Uint8Array(length);
      let at = 0;
      for (const c of chunks) { bytes.set(c, at); at += c.length; }
      return {bytes, type: response.headers.get('content-type') || ''};
    } catch (e) {
      if (e instanceof LoadError) throw e;
      if (controller.signal.aborted) throw new LoadError(`nothing arrived for ${stallSeconds} s`);
      throw new LoadError('the transfer broke off');
    } finally {
      clearTimeout(timer);
    }
  }

  // The asset list: every file the game loads, where it is served and in which tier.
  async function assetList() {
    const url = document.documentElement.dataset.assets;
    const named = `The game's asset list (${url})`;
    if (!url) throw new LoadError('The page names no asset list');
    let list;
    try {
      list = JSON.parse(new TextDecoder().decode((await download(url)).bytes));
    } catch (e) {
      throw new LoadError(`${named} could not be loaded: ${e instanceof LoadError ? e.message : 'it is not JSON'}`);
    }
    const entryOk = (a) => a && typeof a.name === 'string' && typeof a.url === 'string' && typeof a.tier === 'string';
    if (!list || typeof list.wasm !== 'string' || !list.font || typeof list.font.url !== 'string' ||
        !Array.isArray(list.assets) || !list.assets.length || !list.assets.every(entryOk))
      throw new LoadError(`${named} could not be loaded: it is not a list of the game's files`);
    return list;
  }

  // What the page holds of each asset: its state ('waiting', 'loading', 'here', 'failed'), its bytes, and a promise
  // that settles when it is here or has failed.
  class Assets {
    constructor(list, onBytes) {
      this.entries = new Map();
      this.onBytes = onBytes;
      this.queue = [];
      this.running = {foreground: 0, background: 0, idle: 0};
      this.opus = typeof Audio === 'function' && new Audio().canPlayType('audio/ogg; codecs=opus') !== '';
      for (const a of list.assets) {
        const entry = {...a, state: 'waiting', bytes: null, why: null};
        if (a.fallback && !this.opus) Object.assign(entry, {url: a.fallback.url, bytes: null, size: a.fallback.bytes});
        entry.settled = new Promise((resolve) => { entry.settle = resolve; });
        this.entries.set(a.name, entry);
      }
      this.tiers = list.tiers || [...new Set(list.assets.map((a) => a.tier))];
      this.module = null;
    }

    tier(name) { return [...this.entries.values()].filter((e) => e.tier === name); }
    // A level's own tier needs what every level shares.
    needs(tier) { return /^level\d+$/.test(tier) ? ['level', tier] : [tier]; }

    // Asks for every file of `tiers` at `priority` ('foreground', 'background' or 'idle'); a file already queued
    // moves up to it.
    want(tiers, priority) {
      for (const t of tiers) {
        for (const e of this.tier(t)) {
          if (e.state === 'queued' && RANK[priority] < RANK[e.priority]) e.priority = priority;
          if (e.state !== 'waiting') continue;
          e.state = 'queued';
          e.priority = priority;
          this.queue.push(e);
        }
      }
      this.pump();
      return Promise.all(tiers.flatMap((t) => this.tier(t).map((e) => e.settled)));
    }

    pump() {
      this.queue.sort((a, b) => RANK[a.priority] - RANK[b.priority]);
      const running = () => this.running.foreground + this.running.background + this.running.idle;
      while (this.queue.length) {
        const next = this.queue[0];
        const lane = next.priority;
        // A lane takes a file while fewer than its number run in all: higher lanes always find room.
        if (running() >= LANES[lane]) return;
        this.queue.shift();
        ++this.running[lane];
        this.fetch(next).finally(() => {
          --this.running[lane];
          this.pump();
        });
      }
    }

    async fetch(entry) {
      entry.state = 'loading';
      try {
        entry.bytes = (await download(entry.url, this.onBytes)).bytes;
        entry.state = 'here';
      } catch (e) {
        entry.state = 'failed';
        entry.why = `could not be downloaded: ${e.message}`;
      }
      page.arrivals.push({name: entry.name, ms: performance.now(), state: entry.state});
      this.arrived(entry);
      entry.settle(entry);
    }

    // Sounds and particle descriptions go into the game's files as they arrive; pictures stay here until the game
    // asks for them. A file that did not arrive is left out: the game says so, naming it, when it looks for it.
    arrived(entry) {
      if (/\.png$/i.test(entry.name) || !this.module) return;
      const path = '/assets/' + entry.name;
      if (entry.state === 'here') this.module.FS.writeFile(path, entry.bytes);
      if (/\.(wav|mp3|ogg)$/i.test(entry.name)) {
        if (!this.module.ccall('ho_sound_arrived', 'number', ['string'], [entry.name])) page.audio.refuse(path);
        else if (entry.state === 'here') page.audio.preload([path]);
      }
      entry.bytes = null;  // the game's file system keeps them now
    }

    // Where a file is still coming: a promise that settles once it is written into the game's files, or failed.
    arrival(path) {
      const entry = this.entries.get(path.replace(/^\/assets\//, ''));
      return entry && this.coming(path) ? entry.settled.then(() => undefined) : null;
    }

    coming(path) {
      const entry = this.entries.get(path.replace(/^\/assets\//, ''));
      return !!entry && entry.state !== 'here' && entry.state !== 'failed';
    }

    // The game wants a picture: its tier (and what that needs) at once, then its pixels.
    async picture(path) {
      const name = path.replace(/^\/assets\//, '');
      const entry = this.entries.get(name);
      const module = this.module;
      const fail = (why) => module.ccall('ho_picture_failed', null, ['string', 'string'], [name, why]);
      if (!entry) return fail('it is not in the page\'s asset list');
      // A picture is decoded as soon as it is here, and handed over once all of its tier's files are, so that a
      // level never starts without the particle descriptions and sounds it reads while it plays.
      const tier = this.want(this.needs(entry.tier), 'foreground');
      await entry.settled;
      const decoded = entry.state === 'failed' ? null : decodePicture(entry.bytes).catch((e) => e);
      await tier;
      if (entry.state === 'failed') return fail(entry.why);
      try {
        const image = await decoded;
        if (image instanceof Error) throw image;
        if (image.width !== entry.width || image.height !== entry.height)
          return fail(`it is ${image.width}x${image.height}, not the ${entry.width}x${entry.height} of the list`);
        const at = module._malloc(image.data.length);
        module.HEAPU8.set(image.data, at);
        module.ccall('ho_picture_arrived', null, ['string', 'number', 'number', 'number'],
                     [name, image.width, image.height, at]);
        module._free(at);
      } catch (e) {
        fail(e.message);
      }
    }
  }

  // The browser decodes the picture; its pixels come back straight (not premultiplied), as the game's are.
  const scratch = document.createElement('canvas');
  async function decodePicture(bytes) {
    if (!bytes || bytes.length === 0) throw new Error('the file is empty');
    const riff = bytes.length >= 12 && String.fromCharCode(...bytes.subarray(0, 4)) === 'RIFF';
    if (!riff || String.fromCharCode(...bytes.subarray(8, 12)) !== 'WEBP') throw new Error('not a WebP picture');
    const declared = (bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (bytes[7] << 24)) >>> 0;
    if (declared + 8 > bytes.length) throw new Error('the file is shorter than its header says (cut short)');
    let bitmap;
    try {
      bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/webp'}),
                                       {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    } catch (e) {
      throw new Error('cannot be decoded');
    }
    scratch.width = bitmap.width;
    scratch.height = bitmap.height;
    const g = scratch.getContext('2d', {willReadFrequently: true});
    g.clearRect(0, 0, bitmap.width, bitmap.height);
    g.drawImage(bitmap, 0, 0);
    bitmap.close();
    const data = g.getImageData(0, 0, scratch.width, scratch.height, {colorSpace: 'srgb'}).data;
    return {width: scratch.width, height: scratch.height, data};
  }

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
    });
    const [scriptText, fontFile] = await Promise.all([script, font, menu]);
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
      module._ho_present(canvas.width, canvas.height);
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
    listen(module, present);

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

  // Portrait on a touch screen: the 4:3 game would be a strip, so the page asks for the phone to be turned and
  // sends the game to the background behind the prompt (its clock stops, nothing is lost).
  function watchOrientation(module) {
    const touchScreen = navigator.maxTouchPoints > 0;
    let prompting = false;
    const check = () => {
      const portrait = touchScreen && window.innerHeight > window.innerWidth;
      if (portrait === prompting) return;
      prompting = portrait;
      turnPrompt.hidden = !portrait;
      page.turnPrompt = portrait;
      if (document.visibilityState !== 'hidden') {
        if (portrait) module._ho_background();
        else module._ho_foreground();
      }
    };
    window.addEventListener('resize', check);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', check);
    check();
    return () => prompting;
  }

  // The first lift of a finger asks for fullscreen where the browser allows it (not when installed, which is
  // fullscreen already); the browser's own gesture or Escape leaves it, and the next finger asks again.
  function askForFullscreen(event) {
    if (event.pointerType !== 'touch' || document.fullscreenElement || !document.fullscreenEnabled) return;
    if (window.matchMedia && window.matchMedia('(display-mode: fullscreen)').matches) return;
    const asked = document.documentElement.requestFullscreen({navigationUI: 'hide'});
    page.fullscreenAsked = (page.fullscreenAsked || 0) + 1;
    if (asked && asked.then) {
      asked.then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
      }, () => {});
    }
  }

  function listen(module, present) {
    const prompting = watchOrientation(module);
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
      event.preventDefault();
      if (prompting()) return;
      if (canvas.setPointerCapture) try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* gone already */ }
      send(0, event);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (fingers.has(event.pointerId)) send(1, event);
    });
    const end = (phase) => (event) => {
      if (!fingers.has(event.pointerId)) return;
      send(phase, event);
      release(event.pointerId);
    };
    // Browsers count a finger's lifting, not its landing, as the gesture that may start sound or fullscreen.
    canvas.addEventListener('pointerup', (event) => {
      page.audio.unlock();
      askForFullscreen(event);
    });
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
      else if (!prompting()) module._ho_foreground();
    });

    canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();  // without this the browser never gives the context back
      module._ho_surface_lost();
      page.gfx.forgetTextures();
    });
    canvas.addEventListener('webglcontextrestored', () => {
      page.gfx.restore();
      module._ho_surface_restored();
      if (!module._ho_waiting()) present();
    });
    window.addEventListener('resize', () => { if (fastSteps === 0) present(); });
  }

  // The service worker keeps this version for offline play; a page without one (or a browser that refuses it,
  // as a private window may) plays all the same.
  // The service worker keeps this version for offline play; a page without one (or a browser that refuses it, as
  // a private window may) plays all the same. It is registered once the first frame is up, so that what it keeps
  // comes from the browser's cache rather than a second download; the files this page fetched are handed to it
  // once they are all here.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    page.serviceWorker = navigator.serviceWorker.register('sw.js').then((r) => r, (e) => {
      console.warn('no offline play: ' + e.message);
      return null;
    });
  }
  page.keepFetched = () => {
    if (!page.serviceWorker) return;
    navigator.serviceWorker.ready.then((registration) => {
      const fetched = [...page.assets.entries.values()].filter((e) => e.state === 'here').map((e) => e.url);
      registration.active.postMessage({keep: fetched});
    });
  };

  page.ready = load().then(start).catch((error) => {
    if (page.problem) return;
    problem(error instanceof LoadError ? error.message
                                       : 'The game could not be loaded: ' + (error && error.message ? error.message : error));
  });
})();
