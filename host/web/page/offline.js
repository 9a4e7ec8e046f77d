// Offline play: registers the service worker (sw.js) once the first frame is up, and hands it the files this
// page fetched once they are all here; a page the worker gave from its cache makes sure first that it is the
// version the site now serves.

// The version of the game this page is (make_site.js writes it into index.html: a hash of its files).
export const version = document.documentElement.dataset.version || '';

// The service worker's registration (a promise of it, or null before it is registered or where there is none), and
// the version of a page that found the site serving another and reloaded.
export const worker = {registration: null, staleVersion: null};

// The service worker keeps this version for offline play; a page without one (or a browser that refuses it, as
// a private window may) plays all the same. It is registered once the first frame is up, so that what it keeps
// comes from the browser's cache rather than a second download; the files this page fetched are handed to it
// once they are all here.
export function registerWorker() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  worker.registration = navigator.serviceWorker.register('sw.js').then((r) => r, (e) => {
    console.warn('no offline play: ' + e.message);
    return null;
  });
}

// `assets`: the asset store, whose files that are here the worker keeps.
export function keepFetched(assets) {
  if (!worker.registration) return;
  navigator.serviceWorker.ready.then((registration) => {
    const fetched = [...assets.entries.values()].filter((e) => e.state === 'here').map((e) => e.url);
    registration.active.postMessage({keep: fetched, version});
  });
}

// A page the worker answered from its cache may be of a version the site has since replaced, and the site no
// longer has the files that page would ask for beyond what the worker kept. Before it asks for more than its
// menu, the page reads the version the site serves now (its index.html, past the worker); when that is another,
// it drops the worker, which would give the same page again (or whose successor may never install), and loads
// the site's. Offline, or with no answer within `seconds`, the kept version plays: its files are the kept ones.
// Resolves to true when this page goes on.
export async function sameVersion(seconds = 3) {
  if (!('serviceWorker' in navigator) || !navigator.serviceWorker.controller || !version) return true;
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), seconds * 1000);
  let served = null;
  try {
    const response = await fetch('./', {cache: 'no-store', signal: controller.signal});
    if (response.ok) served = (/data-version="([0-9a-f]+)"/.exec(await response.text()) || [])[1] || null;
  } catch (e) {
    served = null;  // offline, or too slow: the kept version plays
  } finally {
    clearTimeout(timer);
  }
  if (!served || served === version) return true;
  // Once for each version the site serves: a worker that could not be dropped would give this page again.
  const asked = 'hidden-objects-reloaded-for';
  try {
    if (sessionStorage.getItem(asked) === served) return true;
    sessionStorage.setItem(asked, served);
  } catch (e) {
    return true;  // no session storage: a reload could not tell it had been tried
  }
  worker.staleVersion = version;
  const registration = await navigator.serviceWorker.getRegistration().catch(() => null);
  if (registration) await registration.unregister().catch(() => false);
  location.reload();
  return false;
}

