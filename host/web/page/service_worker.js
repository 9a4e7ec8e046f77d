// The page's service worker (served as sw.js beside index.html): keeps each version of the game in a cache of its
// own so that it plays offline after one visit. A version's files carry a hash of their content in their names, so
// a kept file is never stale: they are answered from the cache first. The page itself (index.html) is asked of the
// network first, so that a new version is seen at once when there is one, and taken from the cache offline.
//
// A new version's worker keeps the new page and what its menu needs while it installs, takes over at once (its
// files are all new names, so a page of the old version still running loses nothing it kept: it asks the network
// for what it has not fetched yet), and then drops the caches of every other version.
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
                      .then(() => self.clients.claim()));
});

// Only whole answers are kept: a cut-short or failed transfer is handed to the page as it is, to be reported.
async function keep(request, response) {
  if (response.ok && response.status === 200 && response.type === 'basic') {
    const cache = await caches.open(CACHE);
    await cache.put(request, response.clone());
  }
  return response;
}

async function pageFirstFromNetwork(request) {
  try {
    return await keep(new Request(new URL('./', self.registration.scope)), await fetch(request));
  } catch (offline) {
    const kept = await caches.match(new URL('./', self.registration.scope), {cacheName: CACHE});
    if (kept) return kept;
    throw offline;
  }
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
    event.respondWith(pageFirstFromNetwork(request));
    return;
  }
  // Scripts given by address (?script=) and the like are not the game's files: straight to the network.
  const name = new URL(request.url).pathname.split('/').pop();
  if (!/\.[0-9a-f]{10}\.[A-Za-z0-9]+$/.test(name) && name !== 'manifest.webmanifest') return;
  event.respondWith(fileFromCacheFirst(request));
});
