// Keeps the last build for offline play. StageSite.cmake stamps the build's hash below, so a
// new build is a new cache and the old one is dropped once the new worker takes over.
const BUILD = "@BUILD_HASH@";
const CACHE = "marchlines-" + BUILD;
// The page shell is cached at install. The game's own files (GAME_FILES) are copied into the
// cache once the page has loaded them (it posts "cache-game" then), revalidated against the
// browser's HTTP cache, so a first visit downloads each of them once, not twice.
const FILES = [
  "./", "index.html", "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png",
  "apple-touch-icon.png", "config.json",
];
const GAME_FILES = ["marchlines.js", "marchlines.wasm", "marchlines.data"];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("message", (event) => {
  if (event.data !== "cache-game") return;
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(GAME_FILES.map((f) =>
    cache.match(f).then((hit) => hit || cache.add(new Request(f, { cache: "no-cache" })))))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("marchlines-") && k !== CACHE)
                                      .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The remote configuration changes without a new build: the network first, then the copy.
  if (request.url.endsWith("/config.json")) {
    event.respondWith(
      fetch(request)
        .then((response) => {
          if (response.ok) {
            const copy = response.clone();
            caches.open(CACHE).then((cache) => cache.put(request, copy));
          }
          return response;
        })
        .catch(() => caches.match(request).then((hit) => hit || Response.error())));
    return;
  }
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
