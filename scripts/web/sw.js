// The page's service worker: keeps this build's files in a cache of its own, so a second visit and
// a visit without a network start from it. A new build comes with a new worker (its list and name
// differ), which fills its own cache, waits until no page of the old build is open, then takes over
// and deletes the old cache.
"use strict";
const CACHE = "tiletrio-{{{ BUILD }}}";
const FILES = [{{{ FILES }}}];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)));
});

self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("tiletrio-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (e) => {
  const request = e.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The page's query string is the game's command line: every page is index.html.
  const navigation = request.mode === "navigate";
  e.respondWith(caches.open(CACHE).then((c) =>
    c.match(navigation ? "index.html" : request, { ignoreSearch: navigation }).then((hit) => hit || fetch(request))));
});
