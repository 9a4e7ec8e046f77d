// The asset store: the page's list of the game's files, and what the page holds of each. Files come in tiers, in
// lanes by priority (what the game asks for now, what it will soon need, the other levels one at a time); sounds
// and particle descriptions go into the game's files as they arrive, and the browser decodes each picture (WebP)
// when the game asks for it, which then waits for the rest of its tier.
import {download, LoadError} from './download.js';

// Downloads at once, by priority: what the game asks for now (the browser's own limit for one server over
// HTTP/1.1), what it will soon need (level selection, level 1), and the other levels, one file at a time, so that
// a short session does not pay for levels it never plays.
const LANES = {foreground: 6, background: 4, idle: 1};
const RANK = {foreground: 0, background: 1, idle: 2};

// The asset list: every file the game loads, where it is served and in which tier.
export async function assetList() {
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
export class Assets {
  constructor(list, onBytes) {
    this.entries = new Map();
    this.onBytes = onBytes;
    this.queue = [];
    this.running = {foreground: 0, background: 0, idle: 0};
    // The effects come as Ogg Opus where this browser's Web Audio decodes it, which is what a decode of a
    // small Opus file of the list's says (a browser may say it can play Opus and still not decode it), and as
    // their WAV otherwise; a sound with a WAV beside it is fetched once that is known.
    this.opus = opusDecodes(list.opusProbe);
    for (const a of list.assets) {
      const entry = {...a, state: 'waiting', bytes: null, why: null};
      entry.settled = new Promise((resolve) => { entry.settle = resolve; });
      this.entries.set(a.name, entry);
    }
    this.tiers = list.tiers || [...new Set(list.assets.map((a) => a.tier))];
    this.arrivals = [];  // {name, ms, state} of each file as it came or failed, in that order (tests read them)
    this.module = null;
    this.sound = null;
  }

  // The program is here: what arrived before it goes into its files now, and the rest as it comes. `sound` is
  // the engine's player (bridge.sound), which decodes each sound as it arrives.
  attach(module, sound) {
    this.module = module;
    this.sound = sound;
    for (const entry of this.entries.values()) if (entry.state === 'here' || entry.state === 'failed') this.arrived(entry);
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
    if (entry.fallback && !(await this.opus)) Object.assign(entry, {url: entry.fallback.url, size: entry.fallback.bytes});
    try {
      entry.bytes = (await download(entry.url, this.onBytes)).bytes;
      entry.state = 'here';
    } catch (e) {
      entry.state = 'failed';
      entry.why = `could not be downloaded: ${e.message}`;
    }
    this.arrivals.push({name: entry.name, ms: performance.now(), state: entry.state});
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
      if (!this.module.ccall('ho_sound_arrived', 'number', ['string'], [entry.name])) this.sound.refuse(path);
      else if (entry.state === 'here') this.sound.preload([path]);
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
    const decoded = entry.state === 'failed' ? null : decodePicture(entry.bytes, entry).catch((e) => e);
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
// `expected` ({width, height}): a picture whose header gives another size is not decoded (a few bytes may
// claim 16383x16383, a gigabyte of pixels); its size comes back with no pixels.
async function decodePicture(bytes, expected) {
  if (!bytes || bytes.length === 0) throw new Error('the file is empty');
  const riff = bytes.length >= 12 && String.fromCharCode(...bytes.subarray(0, 4)) === 'RIFF';
  if (!riff || String.fromCharCode(...bytes.subarray(8, 12)) !== 'WEBP') throw new Error('not a WebP picture');
  const declared = (bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (bytes[7] << 24)) >>> 0;
  if (declared + 8 > bytes.length) throw new Error('the file is shorter than its header says (cut short)');
  const size = webpSize(bytes);
  if (!size) throw new Error('not a WebP picture');
  if (expected && (size.width !== expected.width || size.height !== expected.height))
    return {width: size.width, height: size.height, data: null};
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

// The canvas size a WebP's header gives (a lossy 'VP8 ', a lossless 'VP8L' or an extended 'VP8X' first chunk),
// or null when it gives none.
function webpSize(b) {
  if (b.length < 30) return null;
  const chunk = String.fromCharCode(...b.subarray(12, 16));
  if (chunk === 'VP8X')
    return {width: 1 + (b[24] | (b[25] << 8) | (b[26] << 16)), height: 1 + (b[27] | (b[28] << 8) | (b[29] << 16))};
  if (chunk === 'VP8L' && b[20] === 0x2f) {
    const bits = (b[21] | (b[22] << 8) | (b[23] << 16) | (b[24] << 24)) >>> 0;
    return {width: 1 + (bits & 0x3fff), height: 1 + ((bits >>> 14) & 0x3fff)};
  }
  if (chunk === 'VP8 ' && b[23] === 0x9d && b[24] === 0x01 && b[25] === 0x2a)
    return {width: (b[26] | (b[27] << 8)) & 0x3fff, height: (b[28] | (b[29] << 8)) & 0x3fff};
  return null;
}

// Whether Web Audio decodes Ogg Opus here: the decode of `probe` (a short Opus file, base64), or false.
async function opusDecodes(probe) {
  const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
  if (typeof probe !== 'string' || !Offline) return false;
  try {
    const bytes = Uint8Array.from(atob(probe), (c) => c.charCodeAt(0));
    const context = new Offline(1, 1, 48000);
    // Safari's older decodeAudioData takes callbacks only and returns nothing.
    const buffer = await new Promise((resolve, reject) => {
      const promised = context.decodeAudioData(bytes.buffer, resolve, reject);
      if (promised && promised.then) promised.then(resolve, reject);
    });
    return !!buffer && buffer.length > 0;
  } catch (e) {
    return false;
  }
}

