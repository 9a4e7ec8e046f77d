// The program's start, for the page and for node (put into game.js with --pre-js): hoStart(options) writes the
// options, one object of named fields, as one record into the heap (host/web/start_record.h says its form) and
// starts the game. Values are strings, numbers, true/false or bytes (a Uint8Array: the script). 0 when the game
// runs, 2 when an option or the script is refused (the reason on standard error), -1 when the heap has no room
// for the record.
Module['hoStart'] = function (options) {
  var encoder = new TextEncoder();
  var parts = [];
  Object.keys(options).forEach(function (name) {
    var value = options[name];
    if (typeof value === 'boolean') value = value ? '1' : '0';
    var bytes = value instanceof Uint8Array ? value : encoder.encode(String(value));
    parts.push(encoder.encode(name + ' ' + bytes.length + '\n'), bytes);
  });
  var length = parts.reduce(function (sum, part) { return sum + part.length; }, 0);
  var at = _malloc(length + 1);
  if (!at) return -1;
  var end = at;
  parts.forEach(function (part) {
    HEAPU8.set(part, end);
    end += part.length;
  });
  var started = _ho_start(at, length);
  _free(at);
  return started;
};
