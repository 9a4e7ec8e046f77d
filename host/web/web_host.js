// The page's side of the host (linked into game.js with --js-library): what the host asks of the page goes
// through the bridge the page gives the program (Module.hoBridge, host/web/page/bridge.js). Without one (under
// node) there is no canvas to capture and no picture to fetch, and the log goes to standard error.
mergeInto(LibraryManager.library, {
  hoCaptureCanvas: function (name) {
    var bridge = Module['hoBridge'];
    return bridge && bridge.capture(UTF8ToString(name)) ? 1 : 0;
  },
  hoWantPicture: function (path) {
    var bridge = Module['hoBridge'];
    if (bridge) bridge.wantPicture(UTF8ToString(path));
  },
  hoLogLine: function (line) {
    var bridge = Module['hoBridge'];
    if (bridge) bridge.logLine(UTF8ToString(line));
    else err(UTF8ToString(line));
  },
});
