// Makes the folder a static host serves the game from, out of the web build's page,
// script, wasm and packed assets: every file but the page, its manifest and its service
// worker named by its content (so a host may cache them for good), the page, script, wasm
// and data beside their brotli (.br) and gzip (.gz) forms, the app's icons drawn from the
// game's own art, and a service worker that keeps the whole set for playing offline.
// Usage: node make_site.js BUILD-DIR SOURCE-DIR OUT-DIR
'use strict';

const crypto = require('crypto');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

// The loading picture's colour, which the app's splash and bars take too.
const background = '#f6dfb4';
// The game's burger, as its loading screen shows it.
const iconArt = 'assets/art/loading_burger.svg';
const contentHashLength = 12;

const contentHash = (data) => crypto.createHash('sha256').update(data).digest('hex').slice(0, contentHashLength);

function hashedName(name, data) {
  const extension = path.extname(name);
  return `${path.basename(name, extension)}.${contentHash(data)}${extension}`;
}

// An icon of `size` pixels: the art centred on the loading picture's colour, `share` of
// the side wide (a maskable icon keeps it inside the circle every mask leaves whole).
function iconSvg(art, size, share) {
  const root = /<svg\b[^>]*>/.exec(art);
  const viewBox = root && /viewBox="([^"]+)"/.exec(root[0]);
  if (!viewBox) throw new Error(`${iconArt}: its <svg> element has no viewBox`);
  const [, , w, h] = viewBox[1].trim().split(/[\s,]+/).map(Number);
  const inner = art.slice(root.index + root[0].length, art.lastIndexOf('</svg>'));
  const width = size * share;
  const height = (width * h) / w;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">` +
    `<rect width="${size}" height="${size}" fill="${background}"/>` +
    `<svg x="${(size - width) / 2}" y="${(size - height) / 2}" width="${width}" height="${height}" viewBox="${viewBox[1]}">` +
    `${inner}</svg></svg>`;
}

// A program the site needs, with what to do where it is missing.
function run(program, args, options) {
  try {
    return execFileSync(program, args, options);
  } catch (e) {
    if (e.code === 'ENOENT') throw new Error(`${program} is missing: scripts/web.sh installs it`);
    throw e;
  }
}

function drawIcon(art, size, share) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'burger-icon-'));
  try {
    const svg = path.join(work, 'icon.svg');
    fs.writeFileSync(svg, iconSvg(art, size, share));
    const drawn = run('rsvg-convert', ['--width', String(size), '--height', String(size), svg]);
    // In a palette of its own: a third of the bytes, with no difference a parent would see.
    return run('pngquant', ['--quality', '70-95', '--speed', '1', '--strip', '-'], { input: drawn });
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

function compressed(data) {
  return {
    br: zlib.brotliCompressSync(data, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
        [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
      },
    }),
    gz: zlib.gzipSync(data, { level: 9 }),
  };
}

function main() {
  const [build, source, out] = process.argv.slice(2).map((p) => path.resolve(p));
  if (!out) throw new Error('usage: node make_site.js BUILD-DIR SOURCE-DIR OUT-DIR');
  const web = path.join(source, 'src', 'backend', 'web');
  const files = new Map(); // name in the folder -> bytes
  const named = {}; // the build's own name -> its name in the folder

  const put = (name, data, byContent = true) => {
    const finalName = byContent ? hashedName(name, data) : name;
    files.set(finalName, data);
    named[name] = finalName;
    return finalName;
  };

  // The game: the script knows its wasm and data by these names only through the page.
  const game = {};
  for (const name of ['burger.js', 'burger.wasm', 'burger.data']) {
    const data = fs.readFileSync(path.join(build, name));
    game[path.extname(name).slice(1)] = { name: put(name, data), bytes: data.length };
  }

  const art = fs.readFileSync(path.join(source, iconArt), 'utf8');
  const icons = [
    { name: 'icon-192.png', size: 192, share: 0.86, purpose: 'any' },
    { name: 'icon-512.png', size: 512, share: 0.86, purpose: 'any' },
    { name: 'icon-maskable-512.png', size: 512, share: 0.62, purpose: 'maskable' },
    { name: 'apple-touch-icon.png', size: 180, share: 0.8 },
  ];
  for (const icon of icons) put(icon.name, drawIcon(art, icon.size, icon.share));

  const manifest = {
    id: './',
    name: 'Burger Kitchen',
    short_name: 'Burger',
    description: 'Cook a burger from scratch: a game for small children.',
    start_url: './',
    scope: './',
    display: 'fullscreen',
    orientation: 'landscape',
    background_color: background,
    theme_color: background,
    icons: icons.filter((i) => i.purpose).map((i) => ({
      src: named[i.name], sizes: `${i.size}x${i.size}`, type: 'image/png', purpose: i.purpose,
    })),
  };
  put('manifest.webmanifest', Buffer.from(JSON.stringify(manifest, null, 2) + '\n'), false);

  // The page, its loader inlined, every file it names by its name in the folder.
  const loader = fs.readFileSync(path.join(web, 'loader.js'), 'utf8')
    .replace('/* the build\'s files */ null', JSON.stringify(game));
  let page = fs.readFileSync(path.join(web, 'index.html'), 'utf8')
    .replace('<script src="loader.js"></script>', () => `<script>\n${loader}</script>`);
  for (const icon of icons) page = page.split(`"${icon.name}"`).join(`"${named[icon.name]}"`);
  put('index.html', Buffer.from(page), false);

  // The service worker's cache is named by everything it keeps: a new build, a new set.
  const kept = ['./', ...[...files.keys()]];
  const cacheName = `burger-${contentHash(Buffer.concat([...files.values()]))}`;
  const worker = fs.readFileSync(path.join(web, 'service-worker.js'), 'utf8')
    .replace('/* the cache */ null', JSON.stringify(cacheName))
    .replace('/* the files */ null', JSON.stringify(kept));
  files.set('service-worker.js', Buffer.from(worker));

  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  for (const [name, data] of files) {
    fs.writeFileSync(path.join(out, name), data);
    if (name === 'index.html' || Object.values(game).some((g) => g.name === name)) {
      const { br, gz } = compressed(data);
      fs.writeFileSync(path.join(out, `${name}.br`), br);
      fs.writeFileSync(path.join(out, `${name}.gz`), gz);
    }
  }
  console.log(`web site: ${files.size} files in ${path.relative(process.cwd(), out) || out}, cache ${cacheName}`);
}

try {
  main();
} catch (e) {
  console.error(`make_site: ${e.message}`);
  process.exit(1);
}
