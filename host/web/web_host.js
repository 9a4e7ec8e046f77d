// The page's side of the host (linked into game.js with --js-library).
mergeInto(LibraryManager.library, {
  hoCaptureCanvas: function (name) {
    return Module['hoCapture'] ? (Module['hoCapture'](UTF8ToString(name)) ? 1 : 0) : 0;
  },
  hoWantPicture: function (path) {
    if (Module['hoWantPicture']) Module['hoWantPicture'](UTF8ToString(path));
  },
  hoLogLine: function (line) {
    if (Module['hoLogLine']) Module['hoLogLine'](UTF8ToString(line));
    else err(UTF8ToString(line));
  },
});
