// Debian's chromium, driven by playwright-core (which downloads no browser of its own).
'use strict';

const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

function systemChromium() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Headless, with no network of its own and a fresh profile each time; WebGL on the CPU
// (SwiftShader), which this Chromium only gives when asked. As root, Playwright adds
// --no-sandbox itself.
async function launch(chromiumPath, viewport, scale) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'burger-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'],
    viewport, deviceScaleFactor: scale, hasTouch: true, isMobile: true,
  });
  return { context, close: async () => { await context.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

module.exports = { launch, systemChromium };
