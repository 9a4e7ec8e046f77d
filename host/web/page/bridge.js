// The one object between the program (game.js and its wasm) and the page, given to the program as it is made
// (createGame({hoBridge})). The program's js-libraries read it and nothing else of the page: the engine's web
// backend (engine/backend/web: web_backend.js, web_engine.js) and the host's (host/web/web_host.js).
//
// The page's side, filled in here:
//   gl                   the canvas's WebGL context, which the engine draws into
//   problem(line)        something went wrong (a sound that does not decode): to the page's errors
//   logLine(line)        a line of the game's log that says nothing went wrong
//   capture(name)        keeps the canvas as it shows now under a script's screenshot name; true when kept
//   wantPicture(path)    the game wants a picture: the page delivers it later, through ho_picture_arrived/failed
//   arrival(path)        a promise that settles once a file still on its way is in the game's files, or null
//   coming(path)         whether a file is still on its way
// The engine's side, made by its web backend as the program starts (web_engine.js):
//   drawing              the WebGL drawing (web_gl.js): made again after a lost context
//   sound                the Web Audio player (web_audio.js): decodes each sound file as it arrives
import {logLine, say} from './report.js';

// `gl`: the canvas's context; `assets`: the asset store; `capture(name)`: keeps the canvas.
export function makeBridge({gl, assets, capture}) {
  return {
    gl,
    problem: say,
    logLine,
    capture,
    wantPicture: (path) => { assets.picture(path); },
    arrival: (path) => assets.arrival(path),
    coming: (path) => assets.coming(path),
    drawing: null,
    sound: null,
  };
}
