// What tests and benchmarks read: window.hoGame, made here and nowhere else, and only read. Each hook reads the
// page's state where it lives (the page's lines, the running page's record, the asset store, the engine's drawing
// and sound on the bridge); nothing of the page reads it back.
//   output, errors, log     the game's printed lines, what went wrong, the game's log lines (report.js)
//   problem                 the message the page stopped with, or null
//   version                 the site's version this page is
//   ready                   a promise that settles once the game started (or the page stopped)
//   firstFrameMs, frameMs, turnSteps, stepsPerTurn   when the first frame was shown; each frame's work; each turn's
//                           steps (steps=); the steps a turn takes
//   finished()              whether the game has run to its end (or its script has): false until it runs
//   present, step(n), waiting(), liveTextures(), settle()   once the game runs (settle with manual=1)
//   module, gl, gfx, audio, assets, captures, arrivals   the program, the context, the engine's drawing and sound,
//                           the asset store, the script's screenshots, each file as it came
//   fullscreenAsked, turnPrompt, serviceWorker, staleVersion   what the screen and the offline part did
import {lines, stopped} from './report.js';

// `pageNow()`: the running page's record (page.js's startPage), or null before the page's modules are in or when
// they could not be had. Published before they load, so that a test finds the hooks as soon as the page parsed.
export function publishHooks(pageNow) {
  const part = (read, otherwise) => () => {
    const page = pageNow();
    return page ? read(page) : otherwise;
  };
  const running = (read) => part((page) => (page.running ? read(page.running) : undefined), undefined);
  const hooks = {
    output: () => lines.output,
    errors: () => lines.errors,
    log: () => lines.log,
    problem: () => stopped.problem,
    version: part((page) => page.version, document.documentElement.dataset.version || ''),
    ready: part((page) => page.ready, Promise.resolve()),
    firstFrameMs: part((page) => page.timings.firstFrameMs, null),
    frameMs: part((page) => page.timings.frameMs, []),
    turnSteps: part((page) => page.timings.turnSteps, []),
    stepsPerTurn: running((game) => game.stepsPerTurn),
    present: running((game) => game.present),
    step: running((game) => game.step),
    finished: () => () => !!running((game) => game.finished())(),
    waiting: running((game) => game.waiting),
    liveTextures: running((game) => game.liveTextures),
    settle: running((game) => game.settle),
    module: part((page) => page.module, null),
    gl: part((page) => page.gl, null),
    gfx: part((page) => (page.bridge ? page.bridge.drawing : null), null),
    audio: part((page) => (page.bridge ? page.bridge.sound : null), null),
    assets: part((page) => page.assets, null),
    captures: part((page) => page.captures, {}),
    arrivals: part((page) => (page.assets ? page.assets.arrivals : []), []),
    fullscreenAsked: part((page) => page.screen.fullscreenAsked, 0),
    turnPrompt: part((page) => page.screen.turnPrompt, false),
    serviceWorker: part((page) => page.worker.registration, null),
    staleVersion: part((page) => page.worker.staleVersion, null),
  };
  const view = {};
  for (const [name, read] of Object.entries(hooks)) Object.defineProperty(view, name, {get: read, enumerable: true});
  Object.defineProperty(window, 'hoGame', {value: Object.freeze(view), enumerable: true});
}
