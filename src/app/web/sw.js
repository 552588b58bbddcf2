// Keeps every file of one build for offline visits. The cache is named by the build's hash
// (scripts/web-pack fills it in), so a new build replaces the old cache whole.
var CACHE = "skitter-dev";
var FILES = [/* FILES */];

self.addEventListener("install", function (event) {
  // The page has just fetched these: take them from the browser's cache where it kept them.
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (f) { return new Request(f, {cache: "force-cache"}); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf("skitter-") === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own files come from the cache (the query is the bot's options, not another file);
// everything else goes to the network.
self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  var page = request.mode === "navigate";
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(page ? "./" : request, {ignoreSearch: true}).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
