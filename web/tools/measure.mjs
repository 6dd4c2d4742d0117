// Figures of the web build, measured in Debian's Chromium on loopback:
//   node web/tools/measure.mjs [dist folder]
// download sizes (raw and gzip), time to first frame of a cold load, and the
// time the app spends per frame (events excluded: Frame + Draw) on the
// busiest screen: the recogniser bench on a tablet while digits are written.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { oneOfEachDigit, readUnipen, toPage } from '../tests/handwriting.mjs';
import { DIST_DIR, launchBrowser, openApp, PHONE, REAL_DIGITS_FILE, serve, TABLET } from '../tests/harness.mjs';

const dist = process.argv[2] || DIST_DIR;
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KiB';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

let raw = 0;
let gzip = 0;
for (const file of ['orvane.js', 'orvane.wasm', 'orvane.data']) {
  const bytes = readFileSync(join(dist, file));
  const packed = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gzip += packed;
  console.log(`${file}: ${kb(bytes.length)} raw, ${kb(packed)} gzip`);
}
console.log(`total: ${kb(raw)} raw, ${kb(gzip)} gzip`);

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
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...stroke[0], id: 0 }] });
      for (const point of stroke.slice(1)) {
        await page.waitForTimeout(1000 / 60);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ ...point, id: 0 }] });
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }
    await page.waitForTimeout(Math.max(0, 1000 - (Date.now() - started)) + 800);
  }
  const times = await page.evaluate(() => Module.orvaneFrameTimes.slice());
  await page.screenshot({ path: join(dist, '..', 'measure-bench.png') });
  console.log(`frame time, bench on a tablet 1280x800 @2x, ${digits.length} digits written (${times.length} frames): ` +
    `median ${median(times).toFixed(2)} ms, p95 ${percentile(times, 0.95).toFixed(2)} ms, max ${Math.max(...times).toFixed(2)} ms`);
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
