// The phone's screen: the canvas fitted to the dynamic viewport at the device's pixel ratio, the prompt to turn a
// phone held upright (the game waits in the background behind it), and fullscreen asked for on a finger's lift.
import {canvas, gl} from './canvas.js';

const turnPrompt = document.getElementById('turn');

// What the screen has done (tests read it): whether the prompt to turn the phone is up, how often fullscreen was
// asked for.
export const screenState = {turnPrompt: false, fullscreenAsked: 0};

// WebGL may give a smaller drawing buffer than the canvas asks for (past the device's limit, at a large viewport
// and pixel ratio), and not of the same shape: the canvas then asks for the largest size of its own shape that
// fits what was given, and the frame and the taps follow the drawing buffer (page.js, inputs.js), which the
// browser stretches over the canvas.
let asked = null;  // the last size asked for at this CSS size and ratio, and what it came to
export function fitCanvas() {
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
  const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
  if (asked && asked.width === width && asked.height === height) return false;
  canvas.width = width;
  canvas.height = height;
  if (gl && (gl.drawingBufferWidth < width || gl.drawingBufferHeight < height)) {
    const fit = Math.min(gl.drawingBufferWidth / width, gl.drawingBufferHeight / height);
    canvas.width = Math.max(1, Math.floor(width * fit));
    canvas.height = Math.max(1, Math.floor(height * fit));
  }
  asked = {width, height};
  return true;
}

// Portrait on a touch screen: the 4:3 game would be a strip, so the page asks for the phone to be turned and
// sends the game to the background behind the prompt (its clock stops, nothing is lost).
export function watchOrientation(module) {
  const touchScreen = navigator.maxTouchPoints > 0;
  let prompting = false;
  const check = () => {
    const portrait = touchScreen && window.innerHeight > window.innerWidth;
    if (portrait === prompting) return;
    prompting = portrait;
    turnPrompt.hidden = !portrait;
    screenState.turnPrompt = portrait;
    if (document.visibilityState !== 'hidden') {
      if (portrait) module._ho_background();
      else module._ho_foreground();
    }
  };
  window.addEventListener('resize', check);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', check);
  check();
  return () => prompting;
}

// The first lift of a finger asks for fullscreen where the browser allows it (not when installed, which is
// fullscreen already); the browser's own gesture or Escape leaves it, and the next finger asks again.
export function askForFullscreen(event) {
  if (event.pointerType !== 'touch' || document.fullscreenElement || !document.fullscreenEnabled) return;
  if (window.matchMedia && window.matchMedia('(display-mode: fullscreen)').matches) return;
  const asked = document.documentElement.requestFullscreen({navigationUI: 'hide'});
  ++screenState.fullscreenAsked;
  if (asked && asked.then) {
    asked.then(() => {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
    }, () => {});
  }
}

