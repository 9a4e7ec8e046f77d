// Offline play: registers the service worker (sw.js) once the first frame is up, and hands it the files this
// page fetched once they are all here.
'use strict';
window.hoPage = window.hoPage || {};

// `page`: the hooks the tests read (hoGame), where the registration and the asset store are found.
hoPage.offline = function ({page}) {
  // The service worker keeps this version for offline play; a page without one (or a browser that refuses it, as
  // a private window may) plays all the same. It is registered once the first frame is up, so that what it keeps
  // comes from the browser's cache rather than a second download; the files this page fetched are handed to it
  // once they are all here.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    page.serviceWorker = navigator.serviceWorker.register('sw.js').then((r) => r, (e) => {
      console.warn('no offline play: ' + e.message);
      return null;
    });
  }
  page.keepFetched = () => {
    if (!page.serviceWorker) return;
    navigator.serviceWorker.ready.then((registration) => {
      const fetched = [...page.assets.entries.values()].filter((e) => e.state === 'here').map((e) => e.url);
      registration.active.postMessage({keep: fetched});
    });
  };

  return {registerWorker};
};
