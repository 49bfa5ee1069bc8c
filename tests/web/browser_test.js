// Plays the game's page (build-web/) in headless Chromium through touch events only, as a
// child on a phone would, and checks it against the native headless runner.
//
// A play script here is read by both: the native runner plays it and takes its
// screenshots; this test plays its commands in the page (frames, wait, tap, drag, expect
// scene, screenshot) with real touches, waits on the game's own clock, follows the scene
// from the trace the page writes with ?trace, and compares each screenshot with the
// native one (close, not equal: the browser draws through WebGL and its frames fall
// where the screen's do). Lines "# web: ..." are for the browser alone: the native
// runner takes them for comments.
//
//   # web: fingers A B     two fingers drag A and B at once, each its own pointer; both
//                          follow their finger and go home when let go
//   # web: store SEL       a tap on SEL, and the grown-ups' right answer, opens a store
//                          page in a new tab; the game stays
//   # web: sound           the first tap has unlocked the page's sound
//   # web: back            the browser's back key (a phone's back gesture) leaves the game as it is
//   # web: portrait        held upright, the page shows how to turn the phone, its game time
//                          standing still, and plays on when turned back
//
// Each run prints the longest task on the page's thread after the game's first frame.
// With --app, the page is also checked as a phone's app (see AppCheck): its loading bar
// rising as the files come, installable, its back gesture kept before any tap, still
// while hidden, its sound switch kept across a reload, a new build's files replacing the
// old all at once, started offline from its service worker's cache, and what it
// transferred.
//
// Usage: node browser_test.js --page SITE-DIR --burger EXE --out DIR [--chromium EXE]
//        [--app WxH@DPR] SCRIPT:WxH[@DPR] ...
'use strict';

const { execFile } = require('child_process');
const { promisify } = require('util');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, systemChromium } = require('./chromium');
const { serve } = require('../../src/backend/web/serve');

const repository = path.resolve(__dirname, '..', '..');

function options(argv) {
  const o = { runs: [] };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    if (['--page', '--burger', '--out', '--chromium', '--app'].includes(a)) o[a.slice(2)] = argv[++i];
    else o.runs.push(a);
  }
  if (!o.page || !o.burger || !o.out || (o.runs.length === 0 && !o.app)) {
    throw new Error('usage: node browser_test.js --page SITE-DIR --burger EXE --out DIR [--chromium EXE] [--app WxH@DPR] SCRIPT:WxH[@DPR] ...');
  }
  o.chromium = o.chromium || systemChromium();
  return o;
}

// Splits a play-script line into words, a quoted "scene 2" being one.
function words(line) {
  return (line.match(/"[^"]*"|\S+/g) || []).map((w) => w.replace(/^"|"$/g, ''));
}

class PagePlayer {
  constructor(page, cdp, trace, shots, reference, scriptName) {
    Object.assign(this, { page, cdp, trace, shots, reference, scriptName });
    this.comparisons = [];
  }

  fail(where, text) { throw new Error(`${this.scriptName}:${where}: ${text}`); }

  game(fn, ...args) { return this.page.evaluate(`Module.${fn}(${args.map((a) => JSON.stringify(a)).join(',')})`); }

  // Waits on the game's own clock, checked at each of the page's frames.
  async until(query, target) {
    await this.page.evaluate(([q, t]) => new Promise((resolve) => {
      const check = () => (Module[q]() >= t ? resolve() : requestAnimationFrame(check));
      check();
    }), [query, target]);
  }

  async frames(n) { await this.until('_burger_frame', (await this.game('_burger_frame')) + n); }

  async seconds(s) { await this.until('_burger_time', (await this.game('_burger_time')) + s - 1e-9); }

  // Where the object stands, in the page's CSS pixels, and whether it is in view.
  // Where a tap on the selector presses: one point, or each press of a whole answer
  // keyed in ('=parentalgate.rightanswer').
  async locateAll(name, where) {
    const answer = await this.page.evaluate((n) => {
      const found = Module.ccall('burger_locate', 'string', ['string'], [n]);
      if (!found) return null;
      const canvas = document.getElementById('canvas');
      const r = canvas.getBoundingClientRect();
      return found.split(';').map((one) => {
        const [x, y, shown] = one.split(' ').map(Number);
        return { x: r.left + (x * r.width) / canvas.width, y: r.top + (y * r.height) / canvas.height, shown: shown === 1 };
      });
    }, name);
    if (!answer) this.fail(where, `no object named '${name}' in the scene`);
    return answer;
  }

  async locate(name, where) {
    return (await this.locateAll(name, where))[0];
  }

  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map((p) => ({ x: p.x, y: p.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tap(sel, where) {
    for (const p of await this.locateAll(sel, where)) {
      await this.touch('touchStart', [{ ...p, id: 1 }]);
      await this.frames(1);
      await this.touch('touchEnd', []);
      await this.frames(1);
    }
  }

  async drag(from, to, seconds, where) {
    const a = await this.locate(from, where);
    const b = await this.locate(to, where);
    // A finger's move every third game step: the same straight line as the native
    // runner's one a step, in a third of the page's frames.
    const steps = Math.max(1, Math.round(seconds * 20));
    await this.touch('touchStart', [{ ...a, id: 1 }]);
    await this.frames(1);
    for (let i = 1; i <= steps; ++i) {
      const u = i / steps;
      await this.touch('touchMove', [{ x: a.x + (b.x - a.x) * u, y: a.y + (b.y - a.y) * u, id: 1 }]);
      await this.frames(1);
    }
    await this.touch('touchEnd', []);
    await this.frames(1);
  }

  async expectScene(name, where) {
    try {
      await this.trace.sceneReached(name, 30000);
    } catch (e) {
      this.fail(where, `expected scene '${name}', found '${this.trace.scene}'`);
    }
  }

  // Two fingers at once: each drags its own item away from the items' target and lets go.
  async fingers(first, second, where) {
    const homes = [await this.locate(first, where), await this.locate(second, where)];
    const away = homes.map((h, i) => ({ x: h.x + (i === 0 ? -1 : 1) * 40, y: h.y - 90, id: i + 1 }));
    await this.touch('touchStart', homes.map((h, i) => ({ ...h, id: i + 1 })));
    await this.frames(1);
    const steps = 20;
    for (let s = 1; s <= steps; ++s) {
      const u = s / steps;
      await this.touch('touchMove', homes.map((h, i) => ({ x: h.x + (away[i].x - h.x) * u, y: h.y + (away[i].y - h.y) * u, id: i + 1 })));
      await this.frames(1);
    }
    for (const [i, name] of [first, second].entries()) {
      const held = await this.locate(name, where);
      const moved = { x: held.x - homes[i].x, y: held.y - homes[i].y };
      const wanted = { x: away[i].x - homes[i].x, y: away[i].y - homes[i].y };
      if (Math.hypot(moved.x - wanted.x, moved.y - wanted.y) > 8) {
        this.fail(where, `'${name}' under finger ${i + 1} moved by (${moved.x.toFixed(1)}, ${moved.y.toFixed(1)}), its finger by (${wanted.x}, ${wanted.y})`);
      }
    }
    await this.touch('touchEnd', []);
    await this.seconds(1);
    for (const [i, name] of [first, second].entries()) {
      const back = await this.locate(name, where);
      if (Math.hypot(back.x - homes[i].x, back.y - homes[i].y) > 2) this.fail(where, `'${name}' did not go home when let go`);
    }
  }

  async store(sel, where) {
    const scene = this.trace.scene;
    const opened = this.page.context().waitForEvent('page', { timeout: 10000 });
    await this.page.context().route(/^https:/, (route) => route.fulfill({ status: 200, contentType: 'text/html', body: 'store' }));
    await this.tap(sel, where);
    // The gate's answers take no press in their first half second.
    await this.seconds(0.6);
    await this.tap('=parentalgate.rightanswer', where);
    const tab = await opened;
    // A new tab starts blank and then goes to its address.
    await tab.waitForURL(/^https:\/\//, { timeout: 10000 }).catch(() => this.fail(where, `the store tab opened '${tab.url()}'`));
    await tab.close();
    await this.frames(2);
    if (this.trace.scene !== scene || this.page.isClosed()) this.fail(where, `the game left '${scene}' for the store page`);
  }

  async sound(where) {
    const state = await this.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    if (state !== 'running') this.fail(where, `the page's sound is '${state}' after the first tap`);
  }

  async back(where) {
    const scene = this.trace.scene;
    const address = this.page.url();
    await this.page.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
    await this.frames(2);
    if (this.page.url() !== address || this.trace.scene !== scene) this.fail(where, `the back key left the game for ${this.page.url()}`);
  }

  async portrait(where) {
    const turn = () => this.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
    const landscape = this.page.viewportSize();
    await this.page.setViewportSize({ width: landscape.height, height: landscape.width });
    await pageFrames(this.page, 2);
    const before = await this.game('_burger_time');
    await pageFrames(this.page, 30);
    const after = await this.game('_burger_time');
    const upright = await turn();
    await this.page.setViewportSize(landscape);
    await this.frames(2);
    const turned = await turn();
    if (upright === 'none' || turned !== 'none') this.fail(where, `the turn-the-phone picture shows '${upright}' upright and '${turned}' turned back`);
    if (after !== before) this.fail(where, `held upright, the game time ran from ${before} s to ${after} s`);
  }

  async screenshot(name) {
    const file = path.join(this.shots, `${name}.png`);
    await this.page.locator('#canvas').screenshot({ path: file });
    this.comparisons.push({ name, browser: file, native: path.join(this.reference, `${name}.png`) });
  }

  async run(lines) {
    for (const [index, raw] of lines.entries()) {
      const where = index + 1;
      const web = /^#\s*web:\s*(.*)$/.exec(raw);
      const line = web ? web[1] : raw.replace(/#.*$/, '').trim();
      if (!line) continue;
      const w = words(line);
      const c = web ? 'web ' + w[0] : w[0];
      if (c === 'frames') await this.frames(Number(w[1]));
      else if (c === 'wait') await this.seconds(Number(w[1]));
      else if (c === 'tap') await this.tap(w[1], where);
      else if (c === 'drag') await this.drag(w[1], w[3], w[4] === 'in' ? Number(w[5]) : 0.5, where);
      else if (c === 'expect' && w[1] === 'scene') await this.expectScene(w.slice(2).join(' '), where);
      else if (c === 'screenshot') await this.screenshot(w[1]);
      else if (c === 'web fingers') await this.fingers(w[1], w[2], where);
      else if (c === 'web store') await this.store(w[1], where);
      else if (c === 'web sound') await this.sound(where);
      else if (c === 'web back') await this.back(where);
      else if (c === 'web portrait') await this.portrait(where);
      else this.fail(where, `the browser test does not play '${line}'`);
    }
  }
}

// Frames of the page itself (the game may be standing still meanwhile).
function pageFrames(page, n) {
  return page.evaluate((count) => new Promise((resolve) => {
    let left = count;
    const next = () => (--left <= 0 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), n);
}

// Every task of the page's thread over 50 ms, from the start (set before the page loads).
async function watchLongTasks(context) {
  await context.addInitScript(() => {
    window.burgerLongTasks = [];
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.burgerLongTasks.push({ start: e.startTime, ms: e.duration });
    }).observe({ type: 'longtask', buffered: true });
  });
}

// The longest task that started after the game's first frame, in ms (0: none over 50 ms).
function longestTask(page) {
  return page.evaluate(() => window.burgerLongTasks.filter((t) => t.start >= window.burgerFirstFrame)
    .reduce((most, t) => Math.max(most, t.ms), 0));
}

// The page's caches' names once `settled` says so of them, or as they are after 30 s.
async function cachesOnceSettled(page, settled) {
  const until = Date.now() + 30000;
  for (;;) {
    const names = await page.evaluate(async () => caches.keys());
    if (settled(names) || Date.now() > until) return names;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The scene loads the page writes to its console with ?trace.
// The page the game plays in, its long tasks watched and every error it writes collected:
// the game's standard error among them (a picture, a sound or a scene it could not make).
async function openPage(browser) {
  await watchLongTasks(browser.context);
  const page = browser.context.pages()[0] || (await browser.context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  return { page, errors, trace: new Trace(page), cdp: await browser.context.newCDPSession(page) };
}

class Trace {
  constructor(page) {
    this.scene = null;
    this.lines = [];
    this.waiters = [];
    this.firstFrame = null;
    page.on('console', (message) => {
      const text = message.text();
      this.lines.push(text);
      if (!text.startsWith('{')) return;
      let event;
      try { event = JSON.parse(text); } catch (e) { return; }
      if (event.event === 'scene') this.scene = event.scene;
      if (event.event === 'first frame') this.firstFrame = event.ms;
      this.waiters = this.waiters.filter((w) => !w());
    });
  }

  sceneReached(name, timeout) {
    if (this.scene === name) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('timeout')), timeout);
      this.waiters.push(() => { if (this.scene !== name) return false; clearTimeout(timer); resolve(); return true; });
    });
  }
}

// Mean difference per channel (0-255) and the share of pixels that differ by more than
// 64 in some channel, worked out in the browser, which reads PNG.
async function compare(page, a, b) {
  const load = (f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64');
  return page.evaluate(async ([x, y]) => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width; c.height = image.height;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    };
    const p = await pixels(x);
    const q = await pixels(y);
    if (p.width !== q.width || p.height !== q.height) return { size: `${p.width}x${p.height} against ${q.width}x${q.height}` };
    let sum = 0, far = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      let most = 0;
      for (let k = 0; k < 3; ++k) { const d = Math.abs(p.data[i + k] - q.data[i + k]); sum += d; most = Math.max(most, d); }
      if (most > 64) ++far;
    }
    const n = p.width * p.height;
    return { mean: sum / (3 * n), far: far / n };
  }, [load(a), load(b)]);
}

// Close enough: the same picture, drawn by another renderer a frame or two apart.
const limits = { mean: 6, far: 0.06 };
// How many of the native frames after each moment a page's screenshot may match.
const laterFrames = 12;

async function playRun(o, server, run) {
  const m = /^(.+):(\d+)x(\d+)(?:@(\d+(?:\.\d+)?))?$/.exec(run);
  if (!m) throw new Error(`a run is SCRIPT:WxH[@DPR], found '${run}'`);
  const [, script, width, height, dprText] = m;
  const dpr = Number(dprText || 1);
  const pixels = { w: Math.round(width * dpr), h: Math.round(height * dpr) };
  const name = `${path.basename(script, '.play')}-${pixels.w}x${pixels.h}`;
  const shots = path.join(o.out, name, 'browser');
  const reference = path.join(o.out, name, 'native');
  for (const d of [shots, reference]) { fs.rmSync(d, { recursive: true, force: true }); fs.mkdirSync(d, { recursive: true }); }

  // The native runner's screenshots of the same moments, at the canvas's size in pixels,
  // each followed by the frames just after it: the page's picture is taken a little after
  // the moment its script reached, and an animated scene (the loading screen's burger)
  // has moved on by then, so each is compared with the closest of those frames.
  const lines = fs.readFileSync(script, 'utf8').split('\n');
  const native = lines.flatMap((line) => {
    const shot = /^screenshot\s+(\S+)\s*$/.exec(line.trim());
    if (!shot) return [line];
    return [line, ...Array.from({ length: laterFrames }, (_, k) => [`frames 1`, `screenshot ${shot[1]}_later${k + 1}`]).flat()];
  });
  const nativeScript = path.join(o.out, name, 'native.play');
  fs.writeFileSync(nativeScript, native.join('\n'));
  await promisify(execFile)(o.burger, ['--headless', '--script', nativeScript, '--shots', reference, '--size', `${pixels.w}x${pixels.h}`],
    { cwd: repository });

  const started = Date.now();
  const browser = await launch(o.chromium, { width: Number(width), height: Number(height) }, dpr);
  try {
    const { page, errors, trace, cdp } = await openPage(browser);
    await page.goto(`http://127.0.0.1:${server.address().port}/?trace`, { waitUntil: 'domcontentloaded' });
    const shown = () => page.evaluate(() => getComputedStyle(document.getElementById('loading')).display !== 'none');
    // The loading picture stands until the game's first frame, and goes with it.
    if (!(await page.evaluate(() => window.burgerFirstFrame !== undefined)) && !(await shown())) {
      throw new Error(`${name}: no loading picture while the game loads`);
    }
    await page.waitForFunction(() => window.burgerFirstFrame !== undefined, null, { timeout: 60000 });
    if (await shown()) throw new Error(`${name}: the loading picture stays over the game`);
    // Touch stays touch: the browser makes no mouse events of it, which the game would take twice.
    await page.evaluate(() => {
      window.burgerMouseEvents = 0;
      for (const type of ['mousedown', 'mouseup', 'click']) window.addEventListener(type, () => ++window.burgerMouseEvents, true);
    });
    const player = new PagePlayer(page, cdp, trace, shots, reference, path.relative(repository, script));
    await player.run(fs.readFileSync(script, 'utf8').split('\n'));
    if (errors.length) throw new Error(`${name}: the page failed: ${errors.join('; ')}`);
    const mice = await page.evaluate(() => window.burgerMouseEvents);
    if (mice) throw new Error(`${name}: the touches came to the page as ${mice} mouse events too`);

    const blank = await browser.context.newPage();
    let worst = true;
    for (const c of player.comparisons) {
      let d = await compare(blank, c.browser, c.native);
      for (let k = 1; k <= laterFrames && d.mean !== undefined; ++k) {
        const later = await compare(blank, c.browser, c.native.replace(/\.png$/, `_later${k}.png`));
        if (later.mean !== undefined && later.mean < d.mean) d = later;
      }
      const close = d.mean !== undefined && d.mean <= limits.mean && d.far <= limits.far;
      console.log(`  ${name} ${c.name}: ${d.size ? d.size : `mean difference ${d.mean.toFixed(2)}, ${(100 * d.far).toFixed(2)}% of pixels far off`} ${close ? 'close' : 'NOT CLOSE'}`);
      worst = worst && close;
    }
    if (!worst) throw new Error(`${name}: a screenshot is not close to the native one (see ${path.join(o.out, name)})`);
    console.log(`  ${name}: played in ${((Date.now() - started) / 1000).toFixed(1)} s, first frame at ${Math.round(trace.firstFrame)} ms, ` +
      `longest task after it ${(await longestTask(page)).toFixed(0)} ms (goal: none over 50 ms)`);
  } finally {
    await browser.close();
  }
}

// The page as a phone's app, in a browser and a server of its own (so the bytes counted
// are this page's alone): each check fails the test with what it found.
class AppCheck {
  constructor(o, size) {
    const m = /^(\d+)x(\d+)@(\d+(?:\.\d+)?)$/.exec(size);
    if (!m) throw new Error(`--app takes WxH@DPR, found '${size}'`);
    this.o = o;
    this.viewport = { width: Number(m[1]), height: Number(m[2]) };
    this.dpr = Number(m[3]);
    this.out = path.join(o.out, 'app');
  }

  fail(text) { throw new Error(`app: ${text}`); }

  async firstFrame(page) {
    await page.waitForFunction(() => window.burgerFirstFrame !== undefined, null, { timeout: 60000 });
    return page.evaluate(() => window.burgerFirstFrame);
  }

  async run() {
    fs.rmSync(this.out, { recursive: true, force: true });
    fs.mkdirSync(this.out, { recursive: true });
    const server = await serve(this.o.page);
    const browser = await launch(this.o.chromium, this.viewport, this.dpr);
    try {
      const { page, errors, trace, cdp } = await openPage(browser);
      const address = `http://127.0.0.1:${server.address().port}/?trace`;
      await browser.context.addInitScript(() => {
        // The loading bar's widths as the files arrive.
        window.burgerBar = [];
        document.addEventListener('DOMContentLoaded', () => {
          const fill = document.getElementById('fill');
          new MutationObserver(() => window.burgerBar.push(parseFloat(fill.style.width))).observe(fill, { attributes: true });
        });
      });
      await page.goto(address);
      const first = await this.firstFrame(page);
      await this.barCounted(page);
      await page.screenshot({ path: path.join(this.out, 'first-screen.png') });
      await this.installable(page, cdp);
      await this.backBeforeTap(page, trace);
      await this.stillWhileHidden(page);
      const transferred = server.bytesSent;
      await this.soundKept(page, trace);
      await this.newBuildTakesOver(page, server);

      // Offline: nothing from the network, the game from the service worker's cache.
      server.refusing = true;
      await browser.context.setOffline(true);
      await page.reload();
      const offline = await this.firstFrame(page);
      await page.screenshot({ path: path.join(this.out, 'offline-start.png') });
      if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) this.fail('the offline start was not served by the service worker');
      await this.soundStillOff(page);
      const player = new PagePlayer(page, await browser.context.newCDPSession(page), trace, this.out, this.out, 'app');
      await player.run(['wait 0.6', 'tap playbutton', 'wait 0.6', 'tap nextbutton', 'expect scene more game scene']);
      if (errors.length) this.fail(`the page failed: ${errors.join('; ')}`);
      for (const icon of JSON.parse(fs.readFileSync(path.join(this.o.page, 'manifest.webmanifest'))).icons) {
        fs.copyFileSync(path.join(this.o.page, icon.src), path.join(this.out, `manifest-${icon.purpose}-${icon.sizes}.png`));
      }
      console.log(`  app: loading bar counted, installable, back kept before the first tap, still while hidden, sound switch kept, ` +
        `a new build taking over whole, offline start at ${Math.round(offline)} ms`);
      console.log(`  app: ${(transferred / 1024).toFixed(0)} KB transferred to the first visit's game and its offline copy (goal: at most 650 KB), first frame at ${Math.round(first)} ms`);
      console.log(`  app: longest task after the offline start's first frame ${(await longestTask(page)).toFixed(0)} ms (goal: none over 50 ms); pictures in ${this.out}`);
    } finally {
      await browser.close();
      server.close();
    }
  }

  // The bar rose step by step as the files came, to full by the first frame.
  async barCounted(page) {
    const widths = await page.evaluate(() => window.burgerBar);
    const rising = widths.every((w, i) => i === 0 || w >= widths[i - 1]);
    if (widths.length < 3 || widths[0] >= 100 || widths[widths.length - 1] !== 100 || !rising) {
      this.fail(`the loading bar went ${widths.join(', ')} %`);
    }
  }

  // Chromium's own check, once the service worker keeps the page.
  async installable(page, cdp) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    if ((await cachesOnceSettled(page, (names) => names.length > 0)).length === 0) this.fail('the service worker kept nothing');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length) this.fail(`not installable: ${installabilityErrors.map((e) => e.errorId).join(', ')}`);
  }

  // Before any tap: the history's back and a close request (a phone's back gesture, which
  // Escape is on a desktop) both leave the game where it is, and the next is kept as well.
  async backBeforeTap(page, trace) {
    const scene = trace.scene;
    const address = page.url();
    for (let i = 0; i < 2; ++i) {
      await page.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
      await pageFrames(page, 2);
      if (page.url() !== address || trace.scene !== scene) this.fail(`the back key before the first tap left the game for ${page.url()}`);
    }
    for (let i = 1; i <= 2; ++i) {
      await page.keyboard.press('Escape');
      await pageFrames(page, 2);
      const watched = await page.evaluate(() => window.burgerBackWatched);
      if (watched !== i) this.fail(`back gesture ${i} before the first tap was not kept in the game (${watched} kept)`);
    }
    if (page.url() !== address || trace.scene !== scene) this.fail('the back gesture before the first tap left the game');
  }

  // Hidden (another app over the browser, the phone locked): no frame is played and the
  // game time stands still, its frames still called (headless Chromium shows every page,
  // so the page is told it is hidden as a browser tells it, and does not stop calling).
  async stillWhileHidden(page) {
    // Tells the page and reads the game time at once, so no frame falls between.
    const hide = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
      return Module._burger_time();
    }, hidden);
    const before = await hide(true);
    const started = Date.now();
    await pageFrames(page, 30);
    const hiddenFor = (Date.now() - started) / 1000;
    const hidden = await hide(false);
    await pageFrames(page, 3);
    const back = await page.evaluate(() => Module._burger_time());
    if (hidden !== before) this.fail(`the game time ran while hidden, from ${before.toFixed(3)} s to ${hidden.toFixed(3)} s`);
    if (!(back > hidden)) this.fail('the game stood still once shown again');
    if (back - hidden >= hiddenFor) this.fail(`the ${hiddenFor.toFixed(2)} s hidden were made up once shown again (${(back - hidden).toFixed(3)} s)`);
  }

  // The grown-up turns the sound off; the page is loaded again: it stays off.
  async soundKept(page, trace) {
    const player = new PagePlayer(page, await page.context().newCDPSession(page), trace, this.out, this.out, 'app');
    await player.run(['wait 0.6', 'tap soundon', 'frames 2']);
    if ((await page.evaluate(() => Module._burger_sound())) !== 0) this.fail('the speaker button did not turn the sound off');
    // Written through to IndexedDB, which takes a moment of its own.
    await page.waitForTimeout(500);
    await page.reload();
    await this.firstFrame(page);
    await this.soundStillOff(page);
  }

  // A new build on the host: its worker fills a cache of its own whole, takes over and
  // drops the old one, and the next start is all the new build's.
  async newBuildTakesOver(page, server) {
    const next = fs.mkdtempSync(path.join(os.tmpdir(), 'burger-next-build-'));
    try {
      for (const f of fs.readdirSync(this.o.page)) {
        if (!f.startsWith('index.html.')) fs.copyFileSync(path.join(this.o.page, f), path.join(next, f));
      }
      const edit = (file, from, to) => {
        const text = fs.readFileSync(path.join(next, file), 'utf8');
        if (!text.includes(from)) throw new Error(`app: ${file} has no '${from}' to change for a new build`);
        fs.writeFileSync(path.join(next, file), text.replace(from, to));
      };
      edit('index.html', '<title>', '<meta name="build" content="next"><title>');
      edit('service-worker.js', /const cacheName = "([^"]+)"/.exec(fs.readFileSync(path.join(next, 'service-worker.js'), 'utf8'))[1], 'burger-next');
      server.root = next;
      // The browser looks for a new worker as it comes to the page again (the test asks at once).
      await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      const kept = await cachesOnceSettled(page, (names) => names.join() === 'burger-next');
      if (kept.join() !== 'burger-next') this.fail(`the new build's cache did not replace the old: ${kept.join(', ')}`);
      const wanted = JSON.parse(/const files = (\[.*\]);/.exec(fs.readFileSync(path.join(next, 'service-worker.js'), 'utf8'))[1]).length;
      const held = await page.evaluate(async () => (await (await caches.open('burger-next')).keys()).length);
      if (held !== wanted) this.fail(`the new build's cache took over holding ${held} of its ${wanted} files`);
      await page.reload();
      await this.firstFrame(page);
      if (!(await page.evaluate(() => document.querySelector('meta[name="build"]') !== null))) this.fail('the page after a new build is the old one');
    } finally {
      server.root = path.resolve(this.o.page);
      fs.rmSync(next, { recursive: true, force: true });
    }
  }

  async soundStillOff(page) {
    if ((await page.evaluate(() => Module._burger_sound())) !== 0) this.fail('the sound switch was on again after a reload');
  }
}

async function main() {
  const o = options(process.argv.slice(2));
  o.burger = path.resolve(o.burger);
  o.out = path.resolve(o.out);
  const server = await serve(o.page);
  try {
    // Each run in a browser of its own, all at once.
    const runs = o.runs.map((run) => playRun(o, server, path.resolve(run.split(':')[0]) + run.slice(run.indexOf(':'))));
    if (o.app) runs.push(new AppCheck(o, o.app).run());
    const results = await Promise.allSettled(runs);
    const failed = results.filter((r) => r.status === 'rejected').map((r) => r.reason.message);
    if (failed.length) throw new Error(failed.join('\n'));
  } finally {
    server.close();
  }
}

if (require.main === module) {
  main().then(() => console.log('browser test: passed'), (e) => { console.error(`browser test: ${e.message}`); process.exit(1); });
}

module.exports = { PagePlayer, Trace, watchLongTasks, longestTask, cachesOnceSettled };
