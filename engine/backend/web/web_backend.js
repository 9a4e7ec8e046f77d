// The C++ backend's calls into the page (linked into game.js with --js-library): to the WebGL drawing (web_gl.js)
// and the Web Audio player (web_audio.js) that web_engine.js made on the page's bridge (Module.hoBridge) as the
// program started; without them (node, a page without WebGL) drawing and sound do nothing.
mergeInto(LibraryManager.library, {
  $hoDrawing: function () {
    var bridge = Module['hoBridge'];
    return bridge ? bridge.drawing : null;
  },
  $hoSound: function () {
    var bridge = Module['hoBridge'];
    return bridge ? bridge.sound : null;
  },
  // 1 made, 2 not made while the context is lost, 0 not made.
  hoGlTexture__deps: ['$hoDrawing'],
  hoGlTexture: function (id, width, height, rgba) {
    var gfx = hoDrawing();
    return gfx ? gfx.texture(id, width, height, HEAPU8.subarray(rgba, rgba + width * height * 4)) : 0;
  },
  hoGlDeleteTexture__deps: ['$hoDrawing'],
  hoGlDeleteTexture: function (id) {
    var gfx = hoDrawing();
    if (gfx) gfx.deleteTexture(id);
  },
  hoGlForgetTextures__deps: ['$hoDrawing'],
  hoGlForgetTextures: function () {
    var gfx = hoDrawing();
    if (gfx) gfx.forgetTextures();
  },
  hoGlDraw__deps: ['$hoDrawing'],
  hoGlDraw: function (frameWidth, frameHeight, scale, offsetX, offsetY, pixelWidth, pixelHeight, vertices,
                      vertexCount, runs, runCount) {
    var gfx = hoDrawing();
    if (!gfx) return 0;
    return gfx.draw({frameWidth: frameWidth, frameHeight: frameHeight, scale: scale, offsetX: offsetX,
                     offsetY: offsetY, pixelWidth: pixelWidth, pixelHeight: pixelHeight},
                    HEAPU8.subarray(vertices, vertices + vertexCount * 20), vertexCount,
                    HEAPU32.subarray(runs >> 2, (runs >> 2) + runCount * 4), runCount);
  },
  hoAudioPlayMusic__deps: ['$hoSound'],
  hoAudioPlayMusic: function (path, loop) {
    var sound = hoSound();
    if (sound) sound.playMusic(UTF8ToString(path), loop !== 0);
  },
  hoAudioStopMusic__deps: ['$hoSound'],
  hoAudioStopMusic: function (releaseData) {
    var sound = hoSound();
    if (sound) sound.stopMusic(releaseData !== 0);
  },
  hoAudioPauseMusic__deps: ['$hoSound'],
  hoAudioPauseMusic: function () {
    var sound = hoSound();
    if (sound) sound.pauseMusic();
  },
  hoAudioResumeMusic__deps: ['$hoSound'],
  hoAudioResumeMusic: function () {
    var sound = hoSound();
    if (sound) sound.resumeMusic();
  },
  hoAudioPlayEffect__deps: ['$hoSound'],
  hoAudioPlayEffect: function (path) {
    var sound = hoSound();
    if (sound) sound.playEffect(UTF8ToString(path));
  },
  hoAudioStopEffects__deps: ['$hoSound'],
  hoAudioStopEffects: function () {
    var sound = hoSound();
    if (sound) sound.stopEffects();
  },
  hoAudioResumeEffects__deps: ['$hoSound'],
  hoAudioResumeEffects: function () {
    var sound = hoSound();
    if (sound) sound.resumeEffects();
  },
  hoAudioComing: function (path) {
    var bridge = Module['hoBridge'];
    return bridge && bridge.coming(UTF8ToString(path)) ? 1 : 0;
  },
  // 1 when the tab was asked for; 0 when the browser threw (an address its parser refuses), so that the game
  // says so and goes on stepping.
  hoOpenTab: function (url) {
    if (typeof window === 'undefined') return 1;
    try {
      window.open(UTF8ToString(url), '_blank', 'noopener');
      return 1;
    } catch (e) {
      return 0;
    }
  },
});
