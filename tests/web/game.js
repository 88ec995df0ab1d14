// The web game in headless Chromium on a phone-sized touch screen, driven through the page's
// test hook (window.marchlinesProbe, see app/web/WebProbe.h):
//   1. it loads, draws and takes input, and its icons load at their sizes; a first visit moves
//      each of the game's files once, gzipped, with no console error, and is interactive within
//      1.5 s; the sizes and times are printed;
//   2. a finger pressed on the player's house, dragged to a neutral one and lifted makes a way
//      and warriors leave along it; the screenshot shows the way and the level labels;
//   3. a lost WebGL context stops the drawing but not the game, and once restored it draws
//      again;
//   4. the first level is won; hiding the page pauses the game and stores the progress;
//   5. after a reload the progress is still there, and the mouse starts the next level and
//      draws a way as well;
//   6. offline, a reload starts the game from the service worker's copy with that progress;
//   7. on a 390 x 844 phone with a two-map level list from config.json, the first map is won
//      by touch, the victory's test rewarded ad pays the gold several times over, and next
//      starts the second map (Escape pauses and resumes on the way); a screenshot of each screen;
//   8. sound (soundFlow): without the autoplay switch, the audio context waits for the first
//      tap with the music pending; after it, it runs and the music plays; a stubbed
//      navigator.vibrate records the selection pattern when a way is drawn.
// Usage: node game.js URL OUT_DIR SITE_DIR CHROMIUM
const { chromium } = require('playwright-core');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const [url, outDir, siteDir, executablePath] = process.argv.slice(2);
if (!url || !outDir || !siteDir || !executablePath) {
  console.error('usage: node game.js URL OUT_DIR SITE_DIR CHROMIUM');
  process.exit(2);
}
const chromiumFlags = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu',
  '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
// A phone: 393 x 852 CSS pixels at twice the density, taller than 9:16: the game fills it and
// frames the map inside it.
const VIEWPORT = { width: 393, height: 852 };
const DPR = 2;
const SECOND = 1000;

const log = (...a) => console.log(...a);
const check = (ok, what) => { if (!ok) throw new Error(what); };

function downloadSizes() {
  const rows = ['marchlines.wasm', 'marchlines.data', 'marchlines.js'].map((name) => {
    const bytes = fs.readFileSync(path.join(siteDir, name));
    return { name, bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  });
  rows.push(rows.reduce((t, r) => ({ name: 'total', bytes: t.bytes + r.bytes, gzip: t.gzip + r.gzip }),
    { bytes: 0, gzip: 0 }));
  return rows;
}

async function probe(page) {
  return page.evaluate(() => window.marchlinesProbe());
}

// Waits until fn(probe) holds; fn runs in the page. Returns that probe.
async function until(page, what, fn, arg, timeout = 15 * SECOND) {
  try {
    const handle = await page.waitForFunction(
      ({ src, arg }) => {
        if (!window.marchlinesProbe) return false;
        const p = window.marchlinesProbe();
        return p && (0, eval)(src)(p, arg) ? p : false;
      }, { src: fn.toString(), arg }, { timeout, polling: 'raf' });
    return handle.jsonValue();
  } catch (e) {
    const last = await page.evaluate(() => window.marchlinesProbe && window.marchlinesProbe())
      .catch(() => null);
    throw new Error(`timed out waiting for ${what}; last probe: ${JSON.stringify(last)}`);
  }
}

// A few animation frames of the page, so the game has seen what was just sent.
async function frames(page, n) {
  await page.evaluate((n) => new Promise((done) => {
    const tick = (left) => (left === 0 ? done() : requestAnimationFrame(() => tick(left - 1)));
    tick(n);
  }), n);
}

// Buffer pixels from the top left to CSS pixels of the page.
async function toCss(page, point) {
  return page.evaluate(([x, y]) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return [r.left + (x * r.width) / c.width, r.top + (y * r.height) / c.height];
  }, point);
}

// RGB at buffer pixels of a screenshot (taken at the device pixel ratio, so buffer pixels
// plus the canvas offset are screenshot pixels).
async function pixels(page, png, points) {
  return page.evaluate(async ({ data, points }) => {
    const blob = await (await fetch('data:image/png;base64,' + data)).blob();
    const bitmap = await createImageBitmap(blob);
    const g = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const c = document.getElementById('canvas').getBoundingClientRect();
    const k = devicePixelRatio;
    return points.map(([x, y]) => Array.from(
      g.getImageData(Math.round(c.left * k + x), Math.round(c.top * k + y), 1, 1).data).slice(0, 3));
  }, { data: png.toString('base64'), points });
}

const isBlue = ([r, g, b]) => b > r + 50 && b > g + 20;
const isLight = ([r, g, b]) => r > 215 && g > 215 && b > 215;

function house(p, name) {
  const b = p.buildings.find((x) => x.name === name);
  check(b, `no building ${name}: ${JSON.stringify(p.buildings)}`);
  return b;
}

// The player's house that can send a way, and the nearest neutral building.
function pickDrag(p) {
  const from = p.buildings.find((b) => b.owner === 'human' && b.freeWays > 0);
  check(from, `no human house with a free way: ${JSON.stringify(p.buildings)}`);
  const d = (b) => Math.hypot(b.aim[0] - from.aim[0], b.aim[1] - from.aim[1]);
  const to = p.buildings.filter((b) => b.owner === 'neutral').sort((a, b) => d(a) - d(b))[0];
  check(to, `no neutral building: ${JSON.stringify(p.buildings)}`);
  return { from, to };
}

async function drag(page, from, to, pointer) {
  const a = await toCss(page, from.aim);
  const b = await toCss(page, to.aim);
  const at = (t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
  const steps = 8;
  if (pointer === 'touch') {
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: p ? [{ x: p[0], y: p[1] }] : [] });
    await touch('touchStart', a);
    await frames(page, 2);
    for (let i = 1; i <= steps; i++) { await touch('touchMove', at(i / steps)); await frames(page, 1); }
    await frames(page, 1);
    await touch('touchEnd', null);
    await cdp.detach();
  } else {
    await page.mouse.move(...a);
    await page.mouse.down();
    await frames(page, 2);
    for (let i = 1; i <= steps; i++) { await page.mouse.move(...at(i / steps)); await frames(page, 1); }
    await frames(page, 1);
    await page.mouse.up();
  }
}

const wayBetween = (p, names) => p.ways.some((w) => w.from === names[0] && w.to === names[1]);

// The way's ribbon across the middle of the segment between two houses, and light text in
// the labels' em boxes: what the screenshot must show.
async function checkPicture(page, png, p, from, to, what) {
  const mid = [(from.aim[0] + to.aim[0]) / 2, (from.aim[1] + to.aim[1]) / 2];
  const across = [];
  for (let dx = -24; dx <= 24; dx += 3) across.push([mid[0] + dx, mid[1]]);
  const ribbon = await pixels(page, png, across);
  check(ribbon.some(isBlue), `${what}: no way drawn between the houses: ${JSON.stringify(ribbon)}`);
  // Labels come and go with the level screen; the font must draw the ones that are shown.
  const labels = p.buildings.filter((b) => b.label);
  check(labels.length > 0, `${what}: no building has a level label`);
  const lit = [];
  for (const b of labels) {
    const [x, y, size] = b.label;
    const box = [];
    for (let yy = y - size; yy <= y; yy += 3) for (let xx = x - size; xx <= x + size; xx += 3) box.push([xx, yy]);
    lit.push((await pixels(page, png, box)).filter(isLight).length);
  }
  check(lit.some((n) => n >= 4), `${what}: no level label shows text (light pixels per label: ${lit})`);
}

async function touchTap(page, point) {
  const at = await toCss(page, point);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at[0], y: at[1] }] });
  await frames(page, 2);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await frames(page, 2);
}

// Waits until the button (a widget path as the UI scripts write it) can be tapped, and taps it.
async function tapButton(page, name, timeout) {
  const p = await until(page, `the button ${name}`,
    (p, name) => p.buttons.some((b) => b.path === name && b.tappable), name, timeout);
  await touchTap(page, p.buttons.find((b) => b.path === name).at);
  return p;
}

// Two small maps as the whole campaign, and the x-gold offer from the first level on.
const TEST_CONFIG = {
  levels: JSON.stringify({ levels: [{ id: '3TutorLevel' }, { id: '2TutorLevel' }] }),
  show_xgold_button_first_level: 1,
};

// The page's connectivity probe asks the test's own server for a file the site has (any
// answer means reachable), so nothing leaves the machine.
function withLocalProbe(pageUrl) {
  const probe = new URL('build-hash.txt', pageUrl).href;
  return pageUrl + (pageUrl.includes('?') ? '&' : '?') + 'connectivity=' + encodeURIComponent(probe);
}

async function victoryFlow(browserUrl, shots) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'marchlines-browser-'));
  const ctx = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args: chromiumFlags, viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3, hasTouch: true, isMobile: true, serviceWorkers: 'block' });
  const page = ctx.pages()[0] || await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.route('**/config.json', (route) => route.fulfill(
    { status: 200, contentType: 'application/json', body: JSON.stringify(TEST_CONFIG) }));
  const shot = (name) => page.screenshot({ path: path.join(shots, name) });
  try {
    await page.goto(withLocalProbe(browserUrl));
    let p = await until(page, 'the first test map', (p) => p.level && p.level.index === 0 &&
      (p.level.state === 'Started' || p.buttons.some((b) => b.path === 'MainWindowView/startButton')),
      null, 30 * SECOND);
    if (p.level.state !== 'Started') {
      await shot('phone-main.png');
      await tapButton(page, 'MainWindowView/startButton');
      p = await until(page, 'the first test map to start', (p) => p.level.state === 'Started');
    }
    await shot('phone-level.png');
    // Escape is the back key: in play it pauses, and on the pause popup it resumes.
    await page.keyboard.press('Escape');
    p = await until(page, 'the pause after Escape', (p) => p.level.state === 'Paused');
    await shot('phone-paused.png');
    await page.keyboard.press('Escape');
    p = await until(page, 'the resume after Escape', (p) => p.level.state === 'Started');
    const { from, to } = pickDrag(p);
    await drag(page, from, to, 'touch');
    p = await until(page, 'the victory screen', (p) => p.level.state === 'Win' &&
      p.buttons.some((b) => b.path === 'VictoryWindowView/adsButton' && b.tappable), null, 60 * SECOND);
    const credited = p.progress.Money;
    await shot('phone-victory.png');
    await tapButton(page, 'VictoryWindowView/adsButton');
    await until(page, 'the test rewarded ad', (p) => p.testAd && p.testAd.shown === 'rewarded');
    await shot('phone-rewarded.png');
    // Closed before its countdown ends it pays nothing.
    await until(page, 'the rewarded countdown', (p) => p.testAd.earned, null, 15 * SECOND);
    await tapButton(page, 'TestAds/Rewarded/CloseButton');
    p = await until(page, 'the x-gold reward', (p, c) => p.progress.Money > c &&
      !p.buttons.some((b) => b.path.startsWith('TestAds/')), credited);
    const paid = p.progress.Money;
    await frames(page, 30);
    await shot('phone-xgold.png');
    await tapButton(page, 'VictoryWindowView/nextButton', 15 * SECOND);
    // An interstitial may come between the levels; the second map then loads.
    p = await until(page, 'the second map or an interstitial', (p) =>
      p.buttons.some((b) => b.path === 'TestAds/Interstitial/CloseButton' && b.tappable) || (p.level && p.level.index === 1),
      null, 15 * SECOND);
    if (!(p.level && p.level.index === 1)) {
      await shot('phone-interstitial.png');
      await tapButton(page, 'TestAds/Interstitial/CloseButton', 15 * SECOND);
    }
    // The main screen offers a plain start, or a pair whose plain start plays without an ad.
    const starts = ['MainWindowView/startButton', 'MainWindowView/startPairGroup/startButtonAbTest'];
    // (The test runs in the page: what it uses comes as its argument.)
    p = await until(page, 'the second map', (p, starts) => p.level && p.level.index === 1 &&
      (p.level.state === 'Started' || p.buttons.some((b) => starts.includes(b.path) && b.tappable)),
      starts, 15 * SECOND);
    if (p.level.state !== 'Started') {
      await tapButton(page, p.buttons.find((b) => starts.includes(b.path) && b.tappable).path);
      p = await until(page, 'the second map to start', (p) => p.level.state === 'Started');
    }
    await shot('phone-next.png');
    check(p.progress.Money === paid, `the coins changed after the reward: ${paid} -> ${p.progress.Money}`);
    check(errors.length === 0, 'page errors: ' + errors.join('; '));
    log(`ok: 390 x 844: test map won by touch, ${credited} coins, ${paid} after the x-gold ad, next started map 2`);
  } finally {
    await shot('phone-last.png').catch(() => {});
    await ctx.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function hide(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// ---- 8. Sound and haptics ------------------------------------------------------------------
// Its own browser: the other steps allow autoplay, and headless Chromium allows it by default.
const SOUND_CONFIG = { settings_music_default_value: 1, settings_sound_default_value: 1 };

async function soundFlow(browserUrl) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'marchlines-browser-'));
  const flags = chromiumFlags.map((f) =>
    (f.startsWith('--autoplay-policy') ? '--autoplay-policy=user-gesture-required' : f));
  const ctx = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args: flags, viewport: VIEWPORT, deviceScaleFactor: DPR,
    hasTouch: true, isMobile: true, serviceWorkers: 'block' });
  const page = ctx.pages()[0] || await ctx.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.route('**/config.json', (route) => route.fulfill(
    { status: 200, contentType: 'application/json', body: JSON.stringify(SOUND_CONFIG) }));
  await page.addInitScript(() => {
    window.vibrations = [];
    Object.defineProperty(navigator, 'vibrate', { configurable: true,
      value: (pattern) => { window.vibrations.push(pattern); return true; } });
  });
  try {
    await page.goto(withLocalProbe(browserUrl));
    let p = await until(page, 'the level and its sound output', (p) => p.level && p.audio, null, 30 * SECOND);
    await frames(page, 10);
    p = await probe(page);
    // Headless Chromium may run the context untouched, whatever the autoplay switch says.
    const held = !p.audio.running;
    if (held) check(p.audio.musicPending && !p.audio.musicPlaying, `before the first tap: ${JSON.stringify(p.audio)}`);
    else log('note: this Chromium runs audio before any gesture; the waiting state is not checked');
    // The main screen's play button, as step 5 taps it.
    const [fw, fh] = p.framebuffer;
    const unit = Math.min(fw / 1080, fh / 1920);
    await page.touchscreen.tap(...await toCss(page, [fw / 2, fh - 355 * unit]));
    p = await until(page, 'the context to run and the music to play after the tap',
      (p) => p.audio.running && p.audio.musicPlaying && !p.audio.musicPending);
    p = await until(page, 'the level to run', (p) => p.level.state === 'Started');
    const before = await page.evaluate(() => window.vibrations.length);
    const { from, to } = pickDrag(p);
    await drag(page, from, to, 'touch');
    await until(page, `a way ${from.name} -> ${to.name}`,
      (p, n) => p.ways.some((w) => w.from === n[0] && w.to === n[1]), [from.name, to.name]);
    const vibrations = (await page.evaluate(() => window.vibrations)).slice(before);
    check(vibrations.some((v) => JSON.stringify(v) === '[10]'),
      `no selection pattern for the drawn way: ${JSON.stringify(vibrations)}`);
    check(errors.length === 0, 'page errors: ' + errors.join('; '));
    log(`ok: audio ${held ? 'waited for the first tap, then ' : ''}ran with the music; the way vibrated ${JSON.stringify(vibrations)}`);
  } finally {
    await ctx.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}
// ---- end of 8 -------------------------------------------------------------------------------

async function main() {
  const started = Date.now();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'marchlines-browser-'));
  const ctx = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args: chromiumFlags, viewport: VIEWPORT,
    deviceScaleFactor: DPR, hasTouch: true, isMobile: true });
  const errors = [];
  const page = ctx.pages()[0] || await ctx.newPage();
  page.on('pageerror', (e) => errors.push(e.message));
  // What the first visit costs: body bytes on the wire of the game's three files, from the
  // page and from the service worker, and whether they came compressed.
  const GAME = ['marchlines.wasm', 'marchlines.js', 'marchlines.data'];
  const wire = { bytes: 0, fetches: {}, plain: [] };
  let firstVisit = true;
  const consoleErrors = [];
  page.on('console', (m) => { if (firstVisit && m.type() === 'error') consoleErrors.push(m.text()); });
  ctx.on('requestfinished', async (request) => {
    if (!firstVisit) return;
    const name = new URL(request.url()).pathname.split('/').pop();
    if (!GAME.includes(name)) return;
    const response = await request.response();
    const sizes = await request.sizes().catch(() => null);
    if (!response || !sizes) return;
    wire.fetches[name] = (wire.fetches[name] || 0) + 1;
    wire.bytes += sizes.responseBodySize;
    if (response.status() === 200 && (await response.allHeaders())['content-encoding'] !== 'gzip') wire.plain.push(name);
  });
  try {
    // 1. Start-up. (No request routing in this context: Playwright turns the HTTP cache off for
    // a context that routes, and the first visit's bytes depend on it.)
    await page.goto(withLocalProbe(url));
    await page.waitForFunction(() => window.marchlinesInteractiveMs !== undefined, null, { timeout: 30 * SECOND });
    const times = await page.evaluate(() => [window.marchlinesFirstFrameMs, window.marchlinesInteractiveMs]);
    const size = await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; });
    check(size[0] === VIEWPORT.width * DPR && size[1] === VIEWPORT.height * DPR, `drawing buffer ${size} at DPR ${DPR}`);
    for (const r of downloadSizes()) log(`download ${r.name}: ${r.bytes} bytes, ${r.gzip} gzipped`);
    // Every icon the manifest and the page name loads at the size it claims.
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const list = manifest.icons.map((i) => [i.src, i.sizes]);
      list.push([document.querySelector('link[rel=apple-touch-icon]').getAttribute('href'), '180x180']);
      return Promise.all(list.map(async ([src, sizes]) => {
        const r = await fetch(src);
        if (!r.ok) return `${src}: HTTP ${r.status}`;
        if (sizes === 'any') return '';
        const b = await createImageBitmap(await r.blob());
        return sizes === `${b.width}x${b.height}` ? '' : `${src}: ${b.width}x${b.height}, not ${sizes}`;
      }));
    });
    check(icons.every((e) => !e), `icons: ${icons.filter((e) => e).join('; ')}`);
    // The worker has the game's files for offline play once the page asked it to keep them.
    await page.waitForFunction(async (files) => {
      for (const key of await caches.keys())
        if ((await Promise.all(files.map((f) => caches.open(key).then((c) => c.match(f))))).every((r) => r)) return true;
      return false;
    }, GAME, { timeout: 15 * SECOND, polling: 200 });
    firstVisit = false;
    const gzipped = GAME.reduce((t, f) => t + fs.statSync(path.join(siteDir, f + '.gz')).size, 0);
    log(`first visit: ${wire.bytes} bytes of wasm + js + data on the wire (${JSON.stringify(wire.fetches)} fetches), ` +
        `${gzipped} gzipped on disk`);
    check(wire.plain.length === 0, `sent uncompressed: ${wire.plain}`);
    check(Math.abs(wire.bytes - gzipped) <= 0.05 * gzipped, `first visit moved ${wire.bytes} bytes, not about ${gzipped}`);
    check(consoleErrors.length === 0, `console errors on the first visit: ${consoleErrors.join(' | ')}`);
    check(times[1] < 1500, `first interactive frame after ${Math.round(times[1])} ms`);
    log(`first frame ${Math.round(times[0])} ms, first interactive frame ${Math.round(times[1])} ms after navigation`);

    // 2. A way by touch, and warriors on it. A new player goes straight into the first level.
    let p = await until(page, 'the first level to start', (p) => p.level && p.level.state === 'Started');
    const first = pickDrag(p);
    await drag(page, first.from, first.to, 'touch');
    const names = [first.from.name, first.to.name];
    p = await until(page, `a way ${names} with warriors on it`,
      (p, names) => p.ways.some((w) => w.from === names[0] && w.to === names[1]) && p.warriors > 0 &&
        !p.contextLost, names);
    const wayShot = await page.screenshot({ path: path.join(outDir, 'way.png') });
    await checkPicture(page, wayShot, p, house(p, names[0]), house(p, names[1]), 'touch way');
    log(`ok: touch drag ${names.join(' -> ')} made a way, ${p.warriors} warrior(s) out`);

    // 3. Losing and regaining the WebGL context.
    await page.evaluate(() => {
      window.loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    p = await until(page, 'the context loss to be seen', (p) => p.contextLost);
    const lost = p;
    p = await until(page, 'the game to go on while the context is lost', (p, s) => p.steps >= s + 10, lost.steps);
    check(p.drawn === lost.drawn, `frames were drawn without a context (${lost.drawn} -> ${p.drawn})`);
    await page.evaluate(() => window.loseContext.restoreContext());
    p = await until(page, 'frames drawn after the restore',
      (p, l) => !p.contextLost && p.restores > l.restores && p.drawn >= l.drawn + 3, lost);
    const restoredShot = await page.screenshot({ path: path.join(outDir, 'restored.png') });
    if (wayBetween(p, names)) await checkPicture(page, restoredShot, p, house(p, names[0]), house(p, names[1]), 'after the restore');
    const roof = await pixels(page, restoredShot, [house(p, names[0]).aim]);
    check(isBlue(roof[0]), `after the restore the player's house is not drawn: ${JSON.stringify(roof)}`);
    log('ok: the game went on without a context and draws again after the restore');

    // 4. Win, then hide the page: the game pauses and the progress is stored.
    // The victory moves the progress on in memory; the game saves it later.
    p = await until(page, 'the first level to be won and the progress to move on',
      (p) => p.level && p.level.state === 'Win' && p.progress.LevelIndex === 1, null, 60 * SECOND);
    const won = p.progress.LevelIndex;
    await hide(page, true);
    p = await until(page, 'the pause', (p) => p.paused);
    const paused = p;
    await frames(page, 6);
    p = await probe(page);
    check(p.frames >= paused.frames + 5, `the page ran ${p.frames - paused.frames} frames while hidden`);
    check(p.steps === paused.steps && p.realTime === paused.realTime, 'the game stepped while the page was hidden');
    check(p.stored && p.stored.LevelIndex === won, `stored progress while hidden: ${JSON.stringify(p.stored)}`);
    await hide(page, false);
    await until(page, 'the game to run again', (p, s) => !p.paused && p.steps > s, paused.steps);
    log('ok: hiding the page paused the game and stored the progress');

    // 5. Reload: the progress survived; the mouse starts the level and draws a way.
    await page.reload();
    p = await until(page, 'the next level after the reload', (p) => p.level && p.level.state === 'Loaded', null, 30 * SECOND);
    check(p.progress.LevelIndex === won && p.level.index === won,
      `after the reload: progress ${JSON.stringify(p.progress)}, level ${JSON.stringify(p.level)}`);
    // The main screen's play button: centred, 355 canvas units above the bottom edge.
    const [fw, fh] = p.framebuffer;
    const unit = Math.min(fw / 1080, fh / 1920);
    const play = await toCss(page, [fw / 2, fh - 355 * unit]);
    await page.mouse.click(...play);
    p = await until(page, 'the tap to start the level', (p) => p.level.state === 'Started');
    const second = pickDrag(p);
    await drag(page, second.from, second.to, 'mouse');
    const names2 = [second.from.name, second.to.name];
    await until(page, `a mouse way ${names2}`,
      (p, names) => p.ways.some((w) => w.from === names[0] && w.to === names[1]), names2);
    log(`ok: after the reload level ${p.level.number} is loaded; a mouse drag made a way`);

    // 6. Offline: the service worker's copy of the build starts the game with the progress.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
      null, { timeout: 15 * SECOND });
    await ctx.setOffline(true);
    await page.reload();
    p = await until(page, 'the game to start offline', (p) => p.level && p.level.state === 'Loaded', null, 30 * SECOND);
    check(p.progress.LevelIndex === won, `offline progress ${JSON.stringify(p.progress)}`);
    await ctx.setOffline(false);
    log('ok: offline the cached build starts with the stored progress');

    check(errors.length === 0, 'page errors: ' + errors.join('; '));
    await victoryFlow(url, outDir);
    await soundFlow(url);
    log(`browser test passed in ${((Date.now() - started) / SECOND).toFixed(1)} s`);
  } finally {
    await page.screenshot({ path: path.join(outDir, 'last.png') }).catch(() => {});
    await ctx.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error('FAILED:', e.message); process.exit(1); });
