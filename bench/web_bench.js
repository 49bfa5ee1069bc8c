// The game's page in figures, each against its goal: the size of what a phone downloads
// (raw, gzip and brotli, as the site holds them), the bytes the first visit transfers
// (the game and its service worker's copy for offline play, counted by the server), the
// time from navigation to the menu's first frame on a first visit and again from the
// service worker's cache, and the longest task on the page's thread over a whole game
// after its first frame (tests/web/whole_run.play by touch), in headless Chromium at
// 844 x 390 at 3x, served from 127.0.0.1 as a host should. Prints figures, checks none.
// Usage: node bench/web_bench.js [build-web/site] [runs]   (after scripts/web.sh --build-only
// and the browser test's npm ci in tests/web)
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, systemChromium } = require('../tests/web/chromium');
const { PagePlayer, Trace, watchLongTasks, longestTask, cachesOnceSettled } = require('../tests/web/browser_test');
const { serve } = require('../src/backend/web/serve');

const phone = { viewport: { width: 844, height: 390 }, scale: 3 };
const goals = { transferKB: 650, firstFrameMs: 500, longTaskMs: 50 };
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const range = (values) => `${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)} ms`;
const against = (value, goal) => (value <= goal ? 'met' : 'NOT MET');

async function firstFrame(page) {
  await page.waitForFunction(() => window.burgerFirstFrame !== undefined, null, { timeout: 60000 });
  return page.evaluate(() => window.burgerFirstFrame);
}

// A first visit in a fresh browser, then a reload from the service worker's cache.
async function visit(chromiumPath, root) {
  const server = await serve(root);
  const browser = await launch(chromiumPath, phone.viewport, phone.scale);
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const first = await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await cachesOnceSettled(page, (names) => names.length > 0);
    const transfer = server.bytesSent;
    await page.reload();
    const cached = await firstFrame(page);
    return { first, cached, transfer };
  } finally {
    await browser.close();
    server.close();
  }
}

async function wholeGame(chromiumPath, root) {
  const server = await serve(root);
  const browser = await launch(chromiumPath, phone.viewport, phone.scale);
  const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'burger-bench-'));
  try {
    await watchLongTasks(browser.context);
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    const trace = new Trace(page);
    await page.goto(`http://127.0.0.1:${server.address().port}/?trace`);
    await firstFrame(page);
    const script = path.join(__dirname, '..', 'tests', 'web', 'whole_run.play');
    const player = new PagePlayer(page, await browser.context.newCDPSession(page), trace, shots, shots, 'whole_run.play');
    await player.run(fs.readFileSync(script, 'utf8').split('\n'));
    return await longestTask(page);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(shots, { recursive: true, force: true });
  }
}

async function main() {
  const root = path.resolve(process.argv[2] || path.join(__dirname, '..', 'build-web', 'site'));
  const runs = Number(process.argv[3] || 5);
  const manifest = JSON.parse(fs.readFileSync(path.join(root, 'manifest.webmanifest'), 'utf8'));
  const game = fs.readdirSync(root).filter((f) => fs.existsSync(path.join(root, `${f}.br`)));
  for (const file of game) {
    const size = (suffix) => fs.statSync(path.join(root, file + suffix)).size;
    console.log(`web size: ${file.padEnd(26)} ${kb(size('')).padStart(8)} raw, ${kb(size('.gz')).padStart(7)} gzip, ${kb(size('.br')).padStart(7)} brotli`);
  }
  const icons = manifest.icons.reduce((sum, i) => sum + fs.statSync(path.join(root, i.src)).size, 0);
  console.log(`web size: the manifest's ${manifest.icons.length} icons ${kb(icons)}`);

  const chromiumPath = systemChromium();
  const visits = [];
  for (let i = 0; i < runs; ++i) visits.push(await visit(chromiumPath, root));
  const transfer = median(visits.map((v) => v.transfer));
  const first = visits.map((v) => v.first);
  const cached = visits.map((v) => v.cached);
  console.log(`web transfer: ${kb(transfer)} over the wire on a first visit, the service worker's offline copy included ` +
    `(goal: at most ${goals.transferKB} KB: ${against(transfer / 1024, goals.transferKB)})`);
  console.log(`web first frame: ${median(first).toFixed(0)} ms from navigation to the menu's first frame on a first visit ` +
    `(median of ${runs}; ${range(first)}; goal: at most ${goals.firstFrameMs} ms: ${against(median(first), goals.firstFrameMs)})`);
  console.log(`web first frame: ${median(cached).toFixed(0)} ms from the service worker's cache ` +
    `(median of ${runs}; ${range(cached)}; goal: at most ${goals.firstFrameMs} ms: ${against(median(cached), goals.firstFrameMs)})`);
  const longest = await wholeGame(chromiumPath, root);
  console.log(`web longest task: ${longest.toFixed(0)} ms over a whole game after the menu's first frame ` +
    `(0: none over 50 ms; goal: none over ${goals.longTaskMs} ms: ${against(longest, goals.longTaskMs)})`);
}

main().catch((e) => { console.error(`web bench: ${e.message}`); process.exit(1); });
