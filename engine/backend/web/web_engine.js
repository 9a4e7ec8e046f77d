// The web backend's page-side parts, made as the program starts (put into game.js with --pre-js, after
// web_gl.js and web_audio.js): the drawing into the WebGL context and the sound player, from what the page gives
// on its bridge (Module.hoBridge: `gl`, `problem(line)`, `arrival(path)`), and put on the bridge as `drawing` and
// `sound` for the page (a lost context, a gesture, a sound file that arrived). Without a bridge (node) the game
// draws and sounds nothing. Sound needs a gesture in most browsers: every tap or key anywhere in the page asks for
// it (the game's own inputs come from the same events).
(function () {
  var bridge = Module['hoBridge'];
  if (!bridge) return;
  bridge.drawing = bridge.gl ? new HoWebGl(bridge.gl) : null;
  var sound = bridge.sound = new HoWebAudio(function (path) { return FS.readFile(path); },
                                            function (line) { bridge.problem(line); },
                                            function (path) { return bridge.arrival(path); });
  ['pointerdown', 'pointerup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () { sound.unlock(); }, true);
  });
})();
