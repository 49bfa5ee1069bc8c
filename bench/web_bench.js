// The game's page in figures: the size of what a phone downloads (raw and gzipped) and the
// time from navigation to the menu's first frame in headless Chromium, cold each time (a
// fresh browser and profile), served gzipped from 127.0.0.1. Prints figures, checks none.
// Usage: node bench/web_bench.js [build-web] [runs]   (after scripts/web.sh --build-only
// and the browser test's npm ci in tests/web)
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { launch, systemChromium } = require('../tests/web/chromium');
const { serve } = require('../tests/web/serve');

const kb = (n) => `${(n / 1024).toFixed(0)} KB`;

async function firstFrame(chromiumPath, address) {
  const browser = await launch(chromiumPath, { width: 960, height: 640 }, 1);
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    await page.goto(address);
    await page.waitForFunction(() => window.burgerFirstFrame !== undefined, null, { timeout: 60000 });
    const transfer = await page.evaluate(() => performance.getEntriesByType('resource')
      .concat(performance.getEntriesByType('navigation')).reduce((sum, e) => sum + e.transferSize, 0));
    return { ms: await page.evaluate(() => window.burgerFirstFrame), transfer };
  } finally {
    await browser.close();
  }
}

async function main() {
  const root = path.resolve(process.argv[2] || path.join(__dirname, '..', 'build-web'));
  const runs = Number(process.argv[3] || 5);
  let raw = 0, packed = 0;
  for (const file of ['index.html', 'burger.js', 'burger.wasm', 'burger.data']) {
    const data = fs.readFileSync(path.join(root, file));
    const gz = zlib.gzipSync(data, { level: 9 }).length;
    raw += data.length;
    packed += gz;
    console.log(`web size: ${file.padEnd(11)} ${kb(data.length).padStart(8)} raw, ${kb(gz).padStart(8)} gzipped`);
  }
  console.log(`web size: all         ${kb(raw).padStart(8)} raw, ${kb(packed).padStart(8)} gzipped`);

  const server = await serve(root);
  try {
    const chromiumPath = systemChromium();
    const times = [];
    let transfer = 0;
    for (let i = 0; i < runs; ++i) {
      const r = await firstFrame(chromiumPath, `http://127.0.0.1:${server.address().port}/`);
      times.push(r.ms);
      transfer = r.transfer;
    }
    times.sort((a, b) => a - b);
    console.log(`web transfer: ${kb(transfer)} over the wire (gzipped) to the first frame`);
    console.log(`web first frame: ${times[times.length >> 1].toFixed(0)} ms from navigation to the menu's first frame ` +
      `(median of ${runs} cold loads; ${times[0].toFixed(0)} to ${times[times.length - 1].toFixed(0)} ms)`);
  } finally {
    server.close();
  }
}

main().catch((e) => { console.error(`web bench: ${e.message}`); process.exit(1); });
