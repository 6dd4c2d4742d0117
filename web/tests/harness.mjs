// Shared pieces of the browser tests: a static server on loopback, Debian's
// Chromium through playwright-core, and a touch-capable page of the app.
import { createReadStream, existsSync, mkdirSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
export const SOURCE_DIR = resolve(here, '..', '..');
export const DIST_DIR = resolve(process.env.ORVANE_WEB_DIST || join(SOURCE_DIR, 'build-web', 'dist'));
// The handwriting folder the web build was configured with (ORVANE_SHARED_DATA_DIR, written
// next to its dist folder), so native and browser tests read the same data.
const configuredDataDir = join(DIST_DIR, '..', 'shared-data-dir.txt');
export const SHARED_DATA_DIR = resolve(
  process.env.ORVANE_SHARED_DATA_DIR
    || (existsSync(configuredDataDir) ? readFileSync(configuredDataDir, 'utf8').trim() : join(SOURCE_DIR, '..', 'shared', 'data')));
export const REAL_DIGITS_FILE = join(SHARED_DATA_DIR, 'pendigits-train.unipen');
// Options of a test that draws real handwriting: skipped, saying why, without the data.
export const needsRealDigits = {
  skip: existsSync(REAL_DIGITS_FILE) ? false : `no handwriting data at ${REAL_DIGITS_FILE} (see README.md)`,
};
// The native build whose tools the browser tests compare with (scripts/test builds it first).
export const NATIVE_BUILD_DIR = resolve(process.env.ORVANE_NATIVE_BUILD || join(SOURCE_DIR, 'build-asan'));
export const OUTPUT_DIR = resolve(process.env.ORVANE_WEB_OUTPUT || join(DIST_DIR, '..', 'web-tests'));

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
};

// Serves root on 127.0.0.1 at a free port. close() also drops open
// connections, so the page really loses the network. With `compress`, files
// go out gzip-encoded to a browser that accepts it, as a web host sends them.
export async function serve(root = DIST_DIR, { compress = false } = {}) {
  if (!existsSync(join(root, 'index.html'))) throw new Error(`${root}: no web build (run scripts/build-web)`);
  const sockets = new Set();
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = resolve(root, '.' + (path.endsWith('/') ? path + 'index.html' : path));
    if (!(file === root || file.startsWith(root + sep)) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (compress && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' });
      response.end(gzipSync(readFileSync(file), { level: 9 }));
      return;
    }
    response.writeHead(200, headers);
    createReadStream(file).pipe(response);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(done);
    }),
  };
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.ORVANE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
      '--no-first-run', '--disable-gpu'],
  });
}

export const PHONE = { width: 390, height: 844, scale: 3 };
export const TABLET = { width: 1280, height: 800, scale: 2 };
// The canvas's backing store holds at most this many pixels per CSS pixel (WebCanvas).
export const MAX_BACKING_RATIO = 2;
export const WINDOW = { width: 1280, height: 800, scale: 1 };

// The key a plain first start's teaching offer leaves once answered, as the page stores
// it; set before the app's first start, it becomes the first learner's.
function pastFirstStartOffer() {
  if (localStorage.getItem('learners') === null) localStorage.setItem('teach_offered_at_start', 'i1');
}

// A fresh touch context and page showing the app; console lines are collected.
// locale: the browser's language ("fr-FR"), which navigator.languages reports.
// Most tests start fresh but are about something else than the teaching offer of
// a first start: they begin past it, as a learner who answered "Later";
// firstStart: true leaves the offer to come.
export async function openApp(browser, url, screen = PHONE, { initScript, locale, firstStart = false } = {}) {
  const context = await browser.newContext({
    viewport: { width: screen.width, height: screen.height },
    deviceScaleFactor: screen.scale,
    hasTouch: true,
    ...(locale ? { locale } : {}),
  });
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => errors.push(String(error)));
  // initScript: a script, or a function and its argument as [fn, arg].
  if (initScript) await page.addInitScript(...[].concat(initScript));
  if (!firstStart) await page.addInitScript(pastFirstStartOffer);
  // Many browsers start at once when the whole suite runs: the first frame,
  // not the page's load event, says the app is there, with time to spare.
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 60000 });
  await waitForFirstFrame(page);
  return { context, page, lines, errors };
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => globalThis.Module && Module.orvaneFirstFrameMs !== undefined, null, { timeout: 60000 });
}

// Waits until a console line matches; returns the match.
export async function waitForLine(lines, pattern, timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    for (const line of lines) {
      const match = pattern.exec(line);
      if (match) return match;
    }
    if (Date.now() > end) throw new Error(`no console line matched ${pattern}; got:\n${lines.join('\n')}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// For a test file: the app served and a browser running from before its first
// test until after its last. The fields fill in once the tests start.
export function useBrowser() {
  const shared = { server: null, browser: null };
  before(async () => {
    shared.server = await serve();
    shared.browser = await launchBrowser();
    mkdirSync(OUTPUT_DIR, { recursive: true });
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

// A plain page (no touch) of the in-browser platform checks (or of the checks
// in `folder` of the web build), served on its own.
// `prepare(page)` runs before the page loads (a clock to install, say).
export async function openChecks(browser, { contextOptions = {}, prepare, folder = 'web-checks' } = {}) {
  const checks = await serve(join(DIST_DIR, '..', folder));
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  if (prepare) await prepare(page);
  await page.goto(checks.url);
  return {
    page,
    lines,
    close: async () => {
      await context.close();
      await checks.close();
    },
  };
}

// localStorage as the app sees it: the device's own keys and the current
// learner's, whose keys the page keeps as "learner-<id>:<key>".
export const appStorage = (page) => page.evaluate(() => {
  const all = Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)]));
  const roster = all.learners ? JSON.parse(all.learners.slice(1)) : null;
  const prefix = roster ? `learner-${roster.current}:` : null;
  const seen = {};
  for (const [key, value] of Object.entries(all)) {
    if (prefix && key.startsWith(prefix)) seen[key.slice(prefix.length)] = value;
    else if (key !== 'learners' && !key.startsWith('learner-')) seen[key] = value;
  }
  return seen;
});
