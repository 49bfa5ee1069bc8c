// Serves the game's site folder on 127.0.0.1 as a host should: the precompressed brotli
// or gzip form of a file to a browser that takes it (with its Content-Encoding), the
// wasm as application/wasm, files named by their content cached for good, and the page,
// its manifest and its service worker never kept without asking again. Nothing outside
// the folder. `bytesSent` counts what went over the wire; `refusing` drops every request,
// as a phone with no network would see it; `root` is the folder served.
// Usage: node serve.js [--port N] SITE-DIR   (or require it: serve(dir, port) -> server)
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
const byContent = /\.[0-9a-f]{12}\.[a-z]+$/;
const encodings = [['br', '.br'], ['gzip', '.gz']];

function serve(root, port = 0) {
  const server = http.createServer((request, response) => {
    const top = server.root;
    if (server.refusing) { request.socket.destroy(); return; }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      response.writeHead(400); response.end(); return;
    }
    const file = path.resolve(top, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if (!file.startsWith(top + path.sep)) { response.writeHead(403); response.end(); return; }
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': byContent.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      Vary: 'Accept-Encoding',
    };
    const accepted = request.headers['accept-encoding'] || '';
    let body = file;
    for (const [encoding, suffix] of encodings) {
      if (new RegExp(`\\b${encoding}\\b`).test(accepted) && fs.existsSync(file + suffix)) {
        body = file + suffix;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    fs.readFile(body, (error, data) => {
      if (error) { response.writeHead(404); response.end(); return; }
      headers['Content-Length'] = data.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : data);
      if (request.method !== 'HEAD') server.bytesSent += data.length;
    });
  });
  server.root = path.resolve(root); // another build's folder may take its place
  server.bytesSent = 0;
  server.refusing = false;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const argv = process.argv.slice(2);
  let port = 8080;
  if (argv[0] === '--port') { port = Number(argv[1]); argv.splice(0, 2); }
  if (argv.length !== 1 || !Number.isInteger(port) || port < 1 || port > 65535) {
    console.error('usage: node serve.js [--port N] SITE-DIR');
    process.exit(2);
  }
  serve(argv[0], port).then(() => console.log(`The game is served at http://127.0.0.1:${port}/ (Ctrl-C stops it)`),
    (e) => { console.error(`serve: ${e.message}`); process.exit(1); });
}
