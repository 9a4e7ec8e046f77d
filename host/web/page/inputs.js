// The game's inputs from the page's events: pointers (mouse, pen and fingers, numbered as a phone numbers its
// touches) in the canvas's pixels, Escape, Backspace and the browser's back button as the back key, a hidden tab as
// the background, and a lost or restored WebGL context.
import {canvas, gl} from './canvas.js';
import {askForFullscreen, watchOrientation} from './screen.js';

// The smallest of a set of numbers at hand in a binary heap: push and pop take a few steps however many.
class FingerHeap {
  constructor() { this.items = []; }
  size() { return this.items.length; }
  clear() { this.items.length = 0; }
  push(n) {
    const a = this.items;
    a.push(n);
    for (let i = a.length - 1; i > 0;) {
      const parent = (i - 1) >> 1;
      if (a[parent] <= a[i]) break;
      [a[parent], a[i]] = [a[i], a[parent]];
      i = parent;
    }
  }
  pop() {
    const a = this.items, top = a[0], last = a.pop();
    if (a.length === 0) return top;
    a[0] = last;
    for (let i = 0; ;) {
      const l = 2 * i + 1, r = l + 1;
      let least = i;
      if (l < a.length && a[l] < a[least]) least = l;
      if (r < a.length && a[r] < a[least]) least = r;
      if (least === i) break;
      [a[least], a[i]] = [a[i], a[least]];
      i = least;
    }
    return top;
  }
}

// `module`: the program; `present()` draws the frame again; `fastSteps`: the steps a turn takes (steps=), 0 where
// the game runs in real time and redraws on a resize; `drawing`: the engine's WebGL drawing (bridge.drawing), made
// again after a lost context. The sound asks for its gesture itself (the engine's web backend listens for it).
export function listen(module, present, fastSteps, drawing) {
  const prompting = watchOrientation(module);
  // Fingers get the smallest number not in use, as a phone numbers its touches; the mouse is finger 0. The
  // numbers given back wait in a heap, so that a finger costs the same however many others are down.
  const fingers = new Map();
  const given = new FingerHeap();
  let unused = 0;  // no finger has had this number or any above it since all were lifted
  const fingerOf = (pointerId) => {
    if (fingers.has(pointerId)) return fingers.get(pointerId);
    const n = given.size() > 0 ? given.pop() : unused++;
    fingers.set(pointerId, n);
    return n;
  };
  const release = (pointerId) => {
    given.push(fingers.get(pointerId));
    fingers.delete(pointerId);
    if (fingers.size === 0) {
      given.clear();
      unused = 0;
    }
  };
  const pixel = (event) => {
    // In the drawing buffer's pixels, where the frame is drawn (it may be smaller than the canvas asked for).
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * gl.drawingBufferWidth / box.width,
            (event.clientY - box.top) * gl.drawingBufferHeight / box.height];
  };
  // Fingers on a touch screen go as such: a level may take two of them as a pinch, or one as a drag of its
  // zoomed scene. The mouse and a pen are pointers, whose taps the game takes at once.
  const send = (phase, event) => {
    const [x, y] = pixel(event);
    if (event.pointerType === 'touch') module._ho_finger(phase, fingerOf(event.pointerId), x, y);
    else module._ho_touch(phase, fingerOf(event.pointerId), x, y);
  };
  // A drag with the mouse's right button moves a level's zoomed scene; it is no touch of the game.
  let rightDrag = null;
  canvas.addEventListener('pointerdown', (event) => {
    canvas.focus();
    event.preventDefault();
    if (prompting()) return;
    if (event.pointerType === 'mouse' && event.button === 2) {
      rightDrag = pixel(event);
      if (canvas.setPointerCapture) try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* gone */ }
      return;
    }
    if (canvas.setPointerCapture) try { canvas.setPointerCapture(event.pointerId); } catch (e) { /* gone already */ }
    send(0, event);
  });
  canvas.addEventListener('pointermove', (event) => {
    if (rightDrag && event.pointerType === 'mouse') {
      if ((event.buttons & 2) === 0) {
        rightDrag = null;
      } else {
        const [x, y] = pixel(event);
        module._ho_pan(x - rightDrag[0], y - rightDrag[1]);
        rightDrag = [x, y];
      }
    }
    if (fingers.has(event.pointerId)) send(1, event);
  });
  canvas.addEventListener('pointerup', (event) => { if (event.button === 2) rightDrag = null; });
  // The wheel zooms a level's scene at the pointer: a notch (100 pixels of a wheel's scroll) is one step of
  // the game's zoom; a touchpad's small scrolls are parts of a step.
  canvas.addEventListener('wheel', (event) => {
    event.preventDefault();
    if (prompting()) return;
    const perNotch = event.deltaMode === 1 ? 3 : event.deltaMode === 2 ? 1 : 100;
    const notches = Math.max(-5, Math.min(5, -event.deltaY / perNotch));
    const [x, y] = pixel(event);
    if (notches !== 0) module._ho_wheel(x, y, notches);
  }, {passive: false});
  const end = (phase) => (event) => {
    if (!fingers.has(event.pointerId)) return;
    send(phase, event);
    release(event.pointerId);
  };
  // Browsers count a finger's lifting, not its landing, as the gesture that may start fullscreen.
  canvas.addEventListener('pointerup', askForFullscreen);
  canvas.addEventListener('pointerup', end(2));
  canvas.addEventListener('pointercancel', end(3));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  window.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' || event.key === 'Backspace') {
      module._ho_back();
      event.preventDefault();
    }
  });
  // The browser's back button or gesture is the back key: a guard entry in the history catches it and is
  // put back each time.
  history.pushState({game: true}, '');
  window.addEventListener('popstate', () => {
    module._ho_back();
    history.pushState({game: true}, '');
  });

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') module._ho_background();
    else if (!prompting()) module._ho_foreground();
  });

  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();  // without this the browser never gives the context back
    module._ho_surface_lost();
    drawing.forgetTextures();
  });
  canvas.addEventListener('webglcontextrestored', () => {
    drawing.restore();
    module._ho_surface_restored();
    if (!module._ho_waiting()) present();
  });
  window.addEventListener('resize', () => { if (fastSteps === 0) present(); });
}

