// Figures of the web build, measured in Debian's Chromium on loopback:
//   node web/tools/measure.mjs [dist folder]
// download sizes (raw and gzip; the page shell and icons left out), time to first frame of a cold load, and the
// time the app spends per frame (events excluded: Frame + Draw) on the
// busiest screens: the recogniser bench and the lesson on a tablet while
// digits are written, the home screen while a finger scrolls its map, and the
// share of the page's main thread an idle screen keeps busy.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { oneOfEachDigit, readUnipen, toPage } from '../tests/handwriting.mjs';
import { DIST_DIR, launchBrowser, openApp, PHONE, REAL_DIGITS_FILE, serve, TABLET } from '../tests/harness.mjs';
import { drawStroke } from '../tests/touch.mjs';

const dist = process.argv[2] || DIST_DIR;
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KiB';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

let raw = 0;
let gzip = 0;
const sounds = readdirSync(join(dist, 'sounds')).map((file) => join('sounds', file));
for (const [name, files] of [['orvane.js', ['orvane.js']], ['orvane.wasm', ['orvane.wasm']],
  ['orvane.data', ['orvane.data']], ['orvane-rest.data', ['orvane-rest.data']],
  [`sounds/ (${sounds.length} files)`, sounds]]) {
  const bytes = files.map((file) => readFileSync(join(dist, file)));
  const size = bytes.reduce((sum, b) => sum + b.length, 0);
  const packed = bytes.reduce((sum, b) => sum + gzipSync(b, { level: 9 }).length, 0);
  raw += size;
  gzip += packed;
  console.log(`${name}: ${kb(size)} raw, ${kb(packed)} gzip`);
}
console.log(`total: ${kb(raw)} raw, ${kb(gzip)} gzip`);

const IDLE_SECONDS = 4;

// The share (%) of wall time the page's main thread spends in tasks while the
// screen sits untouched, after it had two seconds to settle.
async function idleShare(browser, url, screen) {
  const { context, page } = await openApp(browser, url, screen);
  try {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });
    await page.waitForTimeout(2000);
    const sample = async () => {
      const { metrics } = await cdp.send('Performance.getMetrics');
      const value = (name) => metrics.find((m) => m.name === name).value;
      return { busy: value('TaskDuration'), at: value('Timestamp') };
    };
    const before = await sample();
    await page.waitForTimeout(IDLE_SECONDS * 1000);
    const after = await sample();
    return (100 * (after.busy - before.busy)) / (after.at - before.at);
  } finally {
    await context.close();
  }
}

const server = await serve(dist);
const browser = await launchBrowser();
try {
  const firstFrames = [];
  for (let i = 0; i < 5; ++i) {
    const { context, page } = await openApp(browser, server.url, PHONE);
    firstFrames.push(await page.evaluate(() => Module.orvaneFirstFrameMs));
    await context.close();
  }
  console.log(`first frame after navigation start (cold, 5 loads): median ${median(firstFrames).toFixed(0)} ms, ` +
    `max ${Math.max(...firstFrames).toFixed(0)} ms`);

  const { context, page } = await openApp(browser, server.url + '?bench', TABLET);
  const cdp = await context.newCDPSession(page);
  const [x, y, width, height] = (await page.evaluate(() => Module.orvaneDescribe('WritingPad'))).rect;
  const digits = oneOfEachDigit(readUnipen(REAL_DIGITS_FILE));
  await page.evaluate(() => { Module.orvaneFrameTimes.length = 0; });
  // Written at 60 points a second, one digit a second: drawing, recognising and the ranked lists.
  for (const digit of digits) {
    const started = Date.now();
    for (const stroke of toPage(digit.strokes, 200, x + (width - 200) / 2, y + (height + 200) / 2)) {
      await drawStroke(cdp, stroke);
    }
    await page.waitForTimeout(Math.max(0, 1000 - (Date.now() - started)) + 800);
  }
  const times = await page.evaluate(() => Module.orvaneFrameTimes.slice());
  await page.screenshot({ path: join(dist, '..', 'measure-bench.png') });
  console.log(`frame time, bench on a tablet 1280x800 @2x, ${digits.length} digits written (${times.length} frames): ` +
    `median ${median(times).toFixed(2)} ms, p95 ${percentile(times, 0.95).toFixed(2)} ms, max ${Math.max(...times).toFixed(2)} ms`);
  await context.close();

  // The lesson while digits are written into an answer box: 2 + 3 (topic 1) and the densest question of
  // the curriculum (7148 ÷ 4, the first of topic 30 lesson 2), each digit at 60 points a second.
  for (const [name, lesson, box] of [['2 + 3', '1:0', 'Answer_0'], ['7148 ÷ 4', '30:2', 'Quotient_0']]) {
    const opened = await openApp(browser, server.url + '?lesson=' + lesson, TABLET);
    const touch = await opened.context.newCDPSession(opened.page);
    await opened.page.waitForTimeout(500);
    const [bx, by, bw, bh] = (await opened.page.evaluate((node) => Module.orvaneDescribe(node), box)).rect;
    const size = Math.min(bw, bh) * 0.7;
    await opened.page.evaluate(() => { Module.orvaneFrameTimes.length = 0; });
    for (const digit of digits) {
      for (const stroke of toPage(digit.strokes, size, bx + (bw - size) / 2, by + (bh + size) / 2)) {
        await drawStroke(touch, stroke);
      }
      await opened.page.waitForTimeout(800);
    }
    const lessonTimes = await opened.page.evaluate(() => Module.orvaneFrameTimes.slice());
    await opened.page.screenshot({ path: join(dist, '..', `measure-lesson-${lesson.replace(':', '-')}.png`) });
    console.log(`frame time, lesson ${name} on a tablet 1280x800 @2x, ${digits.length} digits written ` +
      `(${lessonTimes.length} frames): median ${median(lessonTimes).toFixed(2)} ms, ` +
      `p95 ${percentile(lessonTimes, 0.95).toFixed(2)} ms, max ${Math.max(...lessonTimes).toFixed(2)} ms`);
    await opened.context.close();
  }

  // The home map under a finger: four swipes down the catalogue and four back, each 0.8 s at 60 points a
  // second, 0.3 s apart (the glide each one starts keeps the map moving in between).
  {
    const opened = await openApp(browser, server.url, TABLET);
    const touch = await opened.context.newCDPSession(opened.page);
    await opened.page.waitForTimeout(500);
    const [mx, my, mw, mh] = (await opened.page.evaluate(() => Module.orvaneDescribe('MapView'))).rect;
    const swipe = (fromY, toY) => Array.from({ length: 48 }, (_, i) => ({ x: mx + mw / 2, y: fromY + ((toY - fromY) * i) / 47 }));
    const [low, high] = [my + mh * 0.85, my + mh * 0.15];
    await opened.page.evaluate(() => { Module.orvaneFrameTimes.length = 0; });
    for (const [fromY, toY] of [...Array(4).fill([low, high]), ...Array(4).fill([high, low])]) {
      await drawStroke(touch, swipe(fromY, toY));
      await opened.page.waitForTimeout(300);
    }
    const homeTimes = await opened.page.evaluate(() => Module.orvaneFrameTimes.slice());
    await opened.page.screenshot({ path: join(dist, '..', 'measure-home-scroll.png') });
    console.log(`frame time, home map scrolling on a tablet 1280x800 @2x, 8 swipes (${homeTimes.length} frames): ` +
      `median ${median(homeTimes).toFixed(2)} ms, p95 ${percentile(homeTimes, 0.95).toFixed(2)} ms, ` +
      `max ${Math.max(...homeTimes).toFixed(2)} ms`);
    await opened.context.close();
  }

  // Main-thread time over a few idle seconds, from Chromium's own task accounting.
  for (const [name, query, screen] of [['home', '', PHONE], ['home', '', TABLET], ['bench', '?bench', PHONE],
    ['bench', '?bench', TABLET]]) {
    const shares = [];
    for (let run = 0; run < 3; ++run) shares.push(await idleShare(browser, server.url + query, screen));
    console.log(`idle main thread, ${name} on a ${screen === PHONE ? 'phone' : 'tablet'} ` +
      `${screen.width}x${screen.height}: median ${median(shares).toFixed(1)} % (3 runs of ${IDLE_SECONDS} s: ` +
      `${shares.map((s) => s.toFixed(1)).join(', ')})`);
  }
} finally {
  await browser.close();
  await server.close();
}
