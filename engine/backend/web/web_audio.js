// The web backend's sound: music (one piece at a time, looping or not, paused and resumed where it was) and
// effects (any number at once) through Web Audio. Every sound file is decoded once, ahead if the page asks
// (preload), and kept; a file that will not decode is said once, when first played, and stays silent. Browsers
// that start audio only after a gesture get unlock() on every tap or key; a context the system took away after
// that (a phone call, another app's sound: 'interrupted', or 'suspended' again) is resumed as soon as it says so.
// Put into game.js with --pre-js; web_engine.js makes the one the game plays through.

class HoWebAudio {
  // readFile(path) gives a file's bytes (Uint8Array) or throws; say(line) reports a problem; arrival(path), where
  // the page is still downloading a file, is a promise that settles once it has been written (or has failed).
  constructor(readFile, say, arrival = () => null) {
    this.readFile = readFile;
    this.say = say;
    this.arrival = arrival;
    const Context = window.AudioContext || window.webkitAudioContext;
    this.context = Context ? new Context() : null;
    this.unlocked = false;  // a gesture has asked for sound
    if (this.context && this.context.addEventListener)
      this.context.addEventListener('statechange', () => { if (this.unlocked) this.unlock(); });
    this.sounds = new Map();  // path -> {buffer, promise, failed}
    this.music = null;        // {path, loop, source, startedAt, offset, paused}
    this.effects = new Set();
  }

  // Any state but running and closed (which is for good) is one sound can come back from.
  unlock() {
    const context = this.context;
    if (!context) return;
    this.unlocked = true;
    if (context.state !== 'running' && context.state !== 'closed') {
      const resumed = context.resume();
      if (resumed && resumed.catch) resumed.catch(() => {});  // refused until the interruption ends
    }
  }

  // The sound of a file, decoding or decoded. A file that cannot be read or decoded is said once, when the game
  // first plays it (not when it is decoded ahead, so that a file nobody plays says nothing).
  load(path) {
    let sound = this.sounds.get(path);
    if (sound) return sound;
    sound = {buffer: null, problem: null, said: false, promise: null};
    this.sounds.set(path, sound);
    const coming = this.arrival(path);
    if (coming) {
      sound.promise = coming.then(() => {
        if (sound.refused) return sound;
        this.sounds.delete(path);
        const arrived = this.load(path);
        this.sounds.set(path, sound);
        return Promise.resolve(arrived.promise).then(() => Object.assign(sound, {buffer: arrived.buffer,
                                                                                problem: arrived.problem}));
      });
      return sound;
    }
    let bytes;
    try {
      bytes = this.readFile(path);
    } catch (e) {
      sound.problem = 'the file cannot be read';
      return sound;
    }
    // decodeAudioData takes the buffer over: give it a copy of just these bytes.
    sound.promise = this.context.decodeAudioData(bytes.slice().buffer).then((buffer) => {
      sound.buffer = buffer;
      return sound;
    }, () => {
      sound.problem = 'it does not decode';
      return sound;
    });
    return sound;
  }

  // A file the game refused (its check failed when it arrived, and said so): it stays silent, saying nothing more.
  refuse(path) {
    const sound = this.sounds.get(path) || {buffer: null, promise: null};
    this.sounds.set(path, Object.assign(sound, {refused: true, problem: 'refused', said: true}));
  }

  report(sound, path, what) {
    if (!sound.problem || sound.said) return;
    sound.said = true;
    this.say(`cannot load ${what} "${path}": ${sound.problem}`);
  }

  preload(paths) {
    if (!this.context) return Promise.resolve();
    return Promise.all(paths.map((p) => this.load(p).promise));
  }

  whenReady(path, what, then) {
    const sound = this.load(path);
    const settle = () => {
      if (sound.buffer) then(sound.buffer);
      else this.report(sound, path, what);
    };
    if (sound.buffer || !sound.promise) settle();
    else sound.promise.then(settle);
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
    this.whenReady(path, 'music', (buffer) => {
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
    this.whenReady(music.path, 'music', (buffer) => {
      if (this.music === music && !music.paused && !music.source) this.startMusic(music, buffer);
    });
  }

  playEffect(path) {
    if (!this.context) return;
    const asked = this.context.currentTime;
    this.whenReady(path, 'effect', (buffer) => {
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

