// The page's service worker (served as sw.js beside index.html): keeps each version of the game in a cache of its
// own so that it plays offline after one visit. A version's files carry a hash of their content in their names, so
// a kept file is never stale: everything is answered from the cache first, the page (index.html) too, so that a
// second visit asks the network for nothing. A new version is found by the browser itself, which looks at sw.js on
// every visit: the new worker keeps the new page and what its menu needs while it installs and takes over at once
// for the visits that follow. The other versions' caches stay until a page of this version has handed over all it
// fetched: a page of an older version still open (or one that started before it saw the new version, see
// page.js) finds its own files there rather than asking a site that no longer has them.
//
// The first visit is not taken over: its page fetches for itself, over the network and the browser's cache, and
// hands the worker the list of what it fetched once it has it all.
//
// What the network answers goes to the page at once, its bytes as they arrive; keeping a copy is a side job that
// may fail (a full disk, a storage quota) without costing the page the file. A kept file whose bytes no longer
// match the hash in its name (a cache cut short or damaged on disk) is dropped and fetched again.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'hidden-objects-' + VERSION;
const SHELL = "@SHELL@";
const HASHED = /\.([0-9a-f]{10})\.[A-Za-z0-9]+$/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

// Drops the caches of every other version.
function dropOthers() {
  return caches.keys().then((names) => Promise.all(
      names.filter((n) => n.startsWith('hidden-objects-') && n !== CACHE).map((n) => caches.delete(n))));
}

// Only whole answers are kept: a cut-short or failed transfer is handed to the page as it is, to be reported, and
// the copy that could not be completed is not kept. The page has the answer before the copy is made.
function keep(event, request, response) {
  if (response.ok && response.status === 200 && response.type === 'basic') {
    const copy = response.clone();
    event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)).catch(() => {}));
  }
  return response;
}

// The first 10 hex digits of the SHA-256 of `bytes`, as the site's names carry them.
async function hashOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return [...digest.subarray(0, 5)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// A kept copy of a hashed file, checked against its name (in any version's cache: the same name is the same
// bytes); null when there is none or it does not match, which is then dropped.
async function keptWhole(request) {
  const kept = await caches.match(request);
  if (!kept) return null;
  const hash = HASHED.exec(new URL(request.url).pathname)[1];
  const bytes = await kept.arrayBuffer().catch(() => null);
  if (bytes && await hashOf(bytes) === hash) {
    const headers = new Headers();
    for (const name of ['content-type', 'cache-control', 'last-modified', 'etag'])
      if (kept.headers.has(name)) headers.set(name, kept.headers.get(name));
    return new Response(bytes, {status: 200, statusText: 'OK', headers});
  }
  for (const name of await caches.keys()) await (await caches.open(name)).delete(request);
  return null;
}

async function pageFromCacheFirst(event) {
  const page = new Request(new URL('./', self.registration.scope));
  const kept = await caches.match(page, {cacheName: CACHE});
  if (kept) return kept;
  return keep(event, page, await fetch(event.request));
}

async function fileFromCacheFirst(event) {
  const request = event.request;
  const kept = HASHED.test(new URL(request.url).pathname) ? await keptWhole(request)
                                                          : await caches.match(request, {cacheName: CACHE});
  if (kept) return kept;
  return keep(event, request, await fetch(request));
}

// The page hands over the files it fetched before this worker took over; they come from the browser's cache. Once a
// page of this version has handed over all of its files, the other versions' files are no longer needed.
self.addEventListener('message', (event) => {
  const data = event.data || {};
  if (data.version !== VERSION || !Array.isArray(data.keep)) return;  // a page of another version
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    let whole = true;
    for (const url of data.keep) {
      if (typeof url !== 'string' || !HASHED.test(url)) continue;
      if (!(await cache.match(url))) await cache.add(url).catch(() => { whole = false; });
    }
    if (whole) await dropOthers();
  }));
});

// The page is the scope itself or its index.html; any other address is not the game's and goes to the network
// (which has no such page).
function isPage(url) {
  const scope = new URL(self.registration.scope);
  return url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html';
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    if (isPage(url)) event.respondWith(pageFromCacheFirst(event));
    return;
  }
  // Scripts given by address (?script=), the page asked for its version, and the like are not the game's files:
  // straight to the network.
  const name = url.pathname.split('/').pop();
  if (!HASHED.test(name) && name !== 'manifest.webmanifest') return;
  event.respondWith(fileFromCacheFirst(event));
});
