// The web backend's sound: music (one piece at a time, looping or not, paused and resumed where it was) and
// effects (any number at once) through Web Audio. Every sound file is decoded once, ahead if the page asks
// (preload), and kept; a file that will not decode is said once and stays silent. Browsers that start audio
// only after a gesture get unlock() on the first tap or key.
'use strict';

class HoWebAudio {
  // readFile(path) gives a file's bytes (Uint8Array) or throws; say(line) reports a problem.
  constructor(readFile, say) {
    this.readFile = readFile;
    this.say = say;
    const Context = window.AudioContext || window.webkitAudioContext;
    this.context = Context ? new Context() : null;
    this.sounds = new Map();  // path -> {buffer, promise, failed}
    this.music = null;        // {path, loop, source, startedAt, offset, paused}
    this.effects = new Set();
  }

  unlock() {
    if (this.context && this.context.state === 'suspended') this.context.resume();
  }

  load(path, what) {
    let sound = this.sounds.get(path);
    if (sound) return sound;
    sound = {buffer: null, failed: false, promise: null};
    this.sounds.set(path, sound);
    let bytes;
    try {
      bytes = this.readFile(path);
    } catch (e) {
      sound.failed = true;
      this.say(`cannot load ${what} "${path}": the file cannot be read`);
      return sound;
    }
    // decodeAudioData takes the buffer over: give it a copy of just these bytes.
    const copy = bytes.slice().buffer;
    sound.promise = new Promise((resolve) => {
      this.context.decodeAudioData(copy, (buffer) => { sound.buffer = buffer; resolve(sound); }, () => {
        sound.failed = true;
        this.say(`cannot load ${what} "${path}": it does not decode`);
        resolve(sound);
      });
    });
    return sound;
  }

  preload(paths) {
    if (!this.context) return Promise.resolve();
    return Promise.all(paths.map((p) => this.load(p, /\.mp3$/i.test(p) ? 'music' : 'effect').promise));
  }

  whenReady(sound, then) {
    if (sound.buffer) then(sound.buffer);
    else if (sound.promise) sound.promise.then((s) => { if (s.buffer) then(s.buffer); });
  }

  startMusic(music, buffer) {
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.loop = music.loop;
    source.connect(this.context.destination);
    source.start(0, music.offset % buffer.duration);
    music.source = source;
    music.startedAt = this.context.currentTime;
  }

  playMusic(path, loop) {
    if (!this.context) return;
    this.stopMusic(false);
    const music = {path, loop, source: null, startedAt: 0, offset: 0, paused: false};
    this.music = music;
    this.whenReady(this.load(path, 'music'), (buffer) => {
      if (this.music === music && !music.paused && !music.source) this.startMusic(music, buffer);
    });
  }

  stopMusic(releaseData) {
    if (!this.music) return;
    if (this.music.source) this.music.source.stop();
    if (releaseData) this.sounds.delete(this.music.path);
    this.music = null;
  }

  pauseMusic() {
    const music = this.music;
    if (!music || music.paused) return;
    music.paused = true;
    if (music.source) {
      music.offset += this.context.currentTime - music.startedAt;
      music.source.stop();
      music.source = null;
    }
  }

  resumeMusic() {
    const music = this.music;
    if (!music || !music.paused) return;
    music.paused = false;
    this.whenReady(this.load(music.path, 'music'), (buffer) => {
      if (this.music === music && !music.paused && !music.source) this.startMusic(music, buffer);
    });
  }

  playEffect(path) {
    if (!this.context) return;
    const asked = this.context.currentTime;
    this.whenReady(this.load(path, 'effect'), (buffer) => {
      // An effect whose decoding took longer than a moment would sound out of place: it is dropped.
      if (this.context.currentTime - asked > 0.25) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      source.onended = () => this.effects.delete(source);
      this.effects.add(source);
      source.start();
    });
  }

  stopEffects() {
    for (const source of this.effects) source.stop();
    this.effects.clear();
  }

  // Effects are never paused, only stopped, so there is nothing to resume (as SDL_mixer's resume of halted
  // channels does nothing).
  resumeEffects() {}
}

if (typeof module !== 'undefined') module.exports = {HoWebAudio};
