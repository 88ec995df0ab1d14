// Browser smoke test of the web build: the page loads in headless Chromium, draws its first
// frame, and a drag from the player's house to the neutral one (touch at DPR 1, mouse at DPR 2)
// draws a way between them. Needs playwright-core (npm install in this folder) and
// /usr/bin/chromium. Usage: node smoke.js URL [OUT_DIR]
const { chromium } = require('playwright-core');
const path = require('path');

const url = process.argv[2];
const outDir = process.argv[3] || '.';
const chromiumFlags = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu',
  '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
if (process.getuid && process.getuid() === 0) chromiumFlags.push('--no-sandbox');

// Level 1 at 540 x 960 CSS pixels: the player's house low in the middle, a neutral one above.
const FROM = [270, 700];
const TO = [270, 325];
const PROBE = { x0: 262, x1: 278, y: 470 };

async function pixelsAt(page, png, xs, y, scale) {
  return page.evaluate(async ({ data, xs, y, scale }) => {
    const blob = await (await fetch('data:image/png;base64,' + data)).blob();
    const bitmap = await createImageBitmap(blob);
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    return xs.map((x) => Array.from(g.getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data));
  }, { data: png.toString('base64'), xs, y, scale });
}

const isBlue = ([r, g, b]) => b > r + 60 && b > g + 30;

async function run(name, dpr, pointer) {
  const profile = path.join(require('os').tmpdir(), `marchlines-smoke-${process.pid}-${name}-${Date.now()}`);
  const ctx = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args: chromiumFlags,
    viewport: { width: 540, height: 960 }, hasTouch: true, deviceScaleFactor: dpr });
  const errors = [];
  let contextLost = false;
  try {
    const page = ctx.pages()[0] || await ctx.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => {
      if (m.text().includes('WebGL context lost')) contextLost = true;
    });
    await page.goto(url);
    await page.waitForFunction(() => window.marchlinesFirstFrameMs !== undefined, null, { timeout: 20000 });
    const firstFrameMs = await page.evaluate(() => window.marchlinesFirstFrameMs);
    const size = await page.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height]; });
    if (size[0] !== 540 * dpr || size[1] !== 960 * dpr) throw new Error(`drawing buffer ${size} at DPR ${dpr}`);
    await page.waitForTimeout(800);

    const cdp = await ctx.newCDPSession(page);
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    const steps = 10;
    const at = (i) => [FROM[0], FROM[1] + ((TO[1] - FROM[1]) * i) / steps];
    if (pointer === 'touch') {
      await touch('touchStart', 270, 480);
      await touch('touchEnd');
      await page.waitForTimeout(400);
      await touch('touchStart', ...FROM);
      for (let i = 1; i <= steps; i++) { await touch('touchMove', ...at(i)); await page.waitForTimeout(30); }
      await touch('touchEnd');
    } else {
      await page.mouse.click(270, 480);
      await page.waitForTimeout(400);
      await page.mouse.move(...FROM);
      await page.mouse.down();
      for (let i = 1; i <= steps; i++) { await page.mouse.move(...at(i)); await page.waitForTimeout(30); }
      await page.mouse.up();
    }
    await page.waitForTimeout(1200);
    const shot = await page.screenshot({ path: path.join(outDir, `smoke-${name}.png`) });
    const xs = [];
    for (let x = PROBE.x0; x <= PROBE.x1; x += 2) xs.push(x);
    const pixels = await pixelsAt(page, shot, xs, PROBE.y, dpr);
    if (!pixels.some(isBlue)) throw new Error(`no way drawn between the houses: ${JSON.stringify(pixels)}`);
    if (errors.length) throw new Error('page errors: ' + errors.join('; '));
    console.log(`ok ${name}: first frame after ${Math.round(firstFrameMs)} ms`);
  } catch (e) {
    e.contextLost = contextLost;
    throw e;
  } finally {
    await ctx.close();
  }
}

(async () => {
  for (const [name, dpr, pointer] of [['touch-dpr1', 1, 'touch'], ['mouse-dpr2', 2, 'mouse']]) {
    try {
      await run(name, dpr, pointer);
    } catch (e) {
      // Headless WebGL sometimes loses its context on a browser's very first launch.
      if (!e.contextLost) throw e;
      console.log(`${name}: WebGL context lost, retrying once`);
      await run(name, dpr, pointer);
    }
  }
})().catch((e) => { console.error('FAILED:', e.message); process.exit(1); });
