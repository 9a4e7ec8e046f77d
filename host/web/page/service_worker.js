// The page's service worker (served as sw.js beside index.html): keeps each version of the game in a cache of its
// own so that it plays offline after one visit. A version's files carry a hash of their content in their names, so
// a kept file is never stale: everything is answered from the cache first, the page (index.html) too, so that a
// second visit asks the network for nothing. A new version is found by the browser itself, which looks at sw.js on
// every visit: the new worker keeps the new page and what its menu needs while it installs, takes over at once for
// the visits that follow (a page of the old version still open keeps the files it has and asks the network for the
// rest, which carry other names), and drops the caches of every other version.
//
// The first visit is not taken over: its page fetches for itself, over the network and the browser's cache, and
// hands the worker the list of what it fetched once it has it all.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'hidden-objects-' + VERSION;
const SHELL = "@SHELL@";

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n.startsWith('hidden-objects-') && n !== CACHE)
                                                       .map((n) => caches.delete(n))))
                      );
});

// Only whole answers are kept: a cut-short or failed transfer is handed to the page as it is, to be reported.
async function keep(request, response) {
  if (response.ok && response.status === 200 && response.type === 'basic') {
    const cache = await caches.open(CACHE);
    await cache.put(request, response.clone());
  }
  return response;
}

async function pageFromCacheFirst(request) {
  const kept = await caches.match(new URL('./', self.registration.scope), {cacheName: CACHE});
  if (kept) return kept;
  return keep(new Request(new URL('./', self.registration.scope)), await fetch(request));
}

async function fileFromCacheFirst(request) {
  const kept = await caches.match(request, {cacheName: CACHE});
  if (kept) return kept;
  return keep(request, await fetch(request));
}

// The page hands over the files it fetched before this worker took over; they come from the browser's cache.
self.addEventListener('message', (event) => {
  const urls = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    for (const url of urls) {
      if (typeof url !== 'string' || !/\.[0-9a-f]{10}\.[A-Za-z0-9]+$/.test(url)) continue;
      if (!(await cache.match(url))) await cache.add(url).catch(() => {});
    }
  }));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(pageFromCacheFirst(request));
    return;
  }
  // Scripts given by address (?script=) and the like are not the game's files: straight to the network.
  const name = new URL(request.url).pathname.split('/').pop();
  if (!/\.[0-9a-f]{10}\.[A-Za-z0-9]+$/.test(name) && name !== 'manifest.webmanifest') return;
  event.respondWith(fileFromCacheFirst(request));
});
