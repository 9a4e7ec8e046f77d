// The phone's screen: the canvas fitted to the dynamic viewport at the device's pixel ratio, the prompt to turn a
// phone held upright (the game waits in the background behind it), and fullscreen asked for on a finger's lift.
'use strict';
window.hoPage = window.hoPage || {};

// `page`: the hooks the tests read (hoGame); `canvas` the game's; `turnPrompt` the prompt to turn the phone.
hoPage.screen = function ({page, canvas, turnPrompt}) {
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      return true;
    }
    return false;
  }

  // Portrait on a touch screen: the 4:3 game would be a strip, so the page asks for the phone to be turned and
  // sends the game to the background behind the prompt (its clock stops, nothing is lost).
  function watchOrientation(module) {
    const touchScreen = navigator.maxTouchPoints > 0;
    let prompting = false;
    const check = () => {
      const portrait = touchScreen && window.innerHeight > window.innerWidth;
      if (portrait === prompting) return;
      prompting = portrait;
      turnPrompt.hidden = !portrait;
      page.turnPrompt = portrait;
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
  function askForFullscreen(event) {
    if (event.pointerType !== 'touch' || document.fullscreenElement || !document.fullscreenEnabled) return;
    if (window.matchMedia && window.matchMedia('(display-mode: fullscreen)').matches) return;
    const asked = document.documentElement.requestFullscreen({navigationUI: 'hide'});
    page.fullscreenAsked = (page.fullscreenAsked || 0) + 1;
    if (asked && asked.then) {
      asked.then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
      }, () => {});
    }
  }

  return {fitCanvas, watchOrientation, askForFullscreen};
};
