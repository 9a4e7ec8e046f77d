// The C++ backend's calls into the page (linked into game.js with --js-library). The page puts its WebGL
// renderer (web_gl.js) and its Web Audio player (web_audio.js) on the module as hoGfx and hoAudio; without
// them (node, a page without WebGL) drawing and sound do nothing.
mergeInto(LibraryManager.library, {
  // 1 made, 2 not made while the context is lost, 0 not made.
  hoGlTexture: function (id, width, height, rgba) {
    var gfx = Module['hoGfx'];
    return gfx ? gfx.texture(id, width, height, HEAPU8.subarray(rgba, rgba + width * height * 4)) : 0;
  },
  hoGlDeleteTexture: function (id) {
    if (Module['hoGfx']) Module['hoGfx'].deleteTexture(id);
  },
  hoGlForgetTextures: function () {
    if (Module['hoGfx']) Module['hoGfx'].forgetTextures();
  },
  hoGlDraw: function (frameWidth, frameHeight, scale, offsetX, offsetY, pixelWidth, pixelHeight, vertices,
                      vertexCount, runs, runCount) {
    var gfx = Module['hoGfx'];
    if (!gfx) return 0;
    return gfx.draw({frameWidth: frameWidth, frameHeight: frameHeight, scale: scale, offsetX: offsetX,
                     offsetY: offsetY, pixelWidth: pixelWidth, pixelHeight: pixelHeight},
                    HEAPU8.subarray(vertices, vertices + vertexCount * 20), vertexCount,
                    HEAPU32.subarray(runs >> 2, (runs >> 2) + runCount * 4), runCount);
  },
  hoAudioPlayMusic: function (path, loop) {
    if (Module['hoAudio']) Module['hoAudio'].playMusic(UTF8ToString(path), loop !== 0);
  },
  hoAudioStopMusic: function (releaseData) {
    if (Module['hoAudio']) Module['hoAudio'].stopMusic(releaseData !== 0);
  },
  hoAudioPauseMusic: function () {
    if (Module['hoAudio']) Module['hoAudio'].pauseMusic();
  },
  hoAudioResumeMusic: function () {
    if (Module['hoAudio']) Module['hoAudio'].resumeMusic();
  },
  hoAudioPlayEffect: function (path) {
    if (Module['hoAudio']) Module['hoAudio'].playEffect(UTF8ToString(path));
  },
  hoAudioStopEffects: function () {
    if (Module['hoAudio']) Module['hoAudio'].stopEffects();
  },
  hoAudioResumeEffects: function () {
    if (Module['hoAudio']) Module['hoAudio'].resumeEffects();
  },
  hoAudioComing: function (path) {
    return Module['hoComing'] && Module['hoComing'](UTF8ToString(path)) ? 1 : 0;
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
