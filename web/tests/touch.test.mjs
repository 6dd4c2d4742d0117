// Finger strokes in a real browser: real digits from the shared handwriting
// data, sent as CDP touch events at 60 points a second, reach the app as the
// same points in the same unit (CSS pixels of the canvas, y downwards), one
// stroke per finger and no mouse events besides.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { oneOfEachDigit, readUnipen, SCREEN_RATE, toPage } from './handwriting.mjs';
import { NATIVE_BUILD_DIR, needsRealDigits, openApp, OUTPUT_DIR, PHONE, REAL_DIGITS_FILE, TABLET, useBrowser } from './harness.mjs';

const PRESS = 0;
const MOVE = 1;
const RELEASE = 2;
const DIGIT_SIZE = 160;

const shared = useBrowser();

const probe = () => {
  globalThis.orvaneProbe = { events: [], pointer(type, id, x, y) { this.events.push([type, id, x, y]); } };
};
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// One stroke with one finger, paced at the screen's touch rate.
async function drawStroke(cdp, points, id) {
  const frame = 1000 / SCREEN_RATE;
  const start = Date.now();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...points[0], id }] });
  for (let i = 1; i < points.length; ++i) {
    await sleep(Math.max(0, start + i * frame - Date.now()));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ ...points[i], id }] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// What the app must receive for strokes drawn one after another with the
// finger of CDP id `id`. A touch point that repeats the previous position is
// no movement, and browsers send no touchmove for it.
function expectedEvents(strokes, id) {
  return strokes.flatMap((stroke) => [
    [PRESS, id + 1, stroke[0].x, stroke[0].y],
    ...stroke.slice(1)
      .filter((p, i) => p.x !== stroke[i].x || p.y !== stroke[i].y)
      .map((p) => [MOVE, id + 1, p.x, p.y]),
    [RELEASE, id + 1, stroke.at(-1).x, stroke.at(-1).y],
  ]);
}

test('real handwritten digits arrive point for point as finger strokes', needsRealDigits, async (t) => {
  const digits = oneOfEachDigit(readUnipen(REAL_DIGITS_FILE));
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE, { initScript: probe });
  try {
    const cdp = await context.newCDPSession(page);
    const left = (PHONE.width - DIGIT_SIZE) / 2;
    const bottom = PHONE.height / 2 + DIGIT_SIZE / 2;
    let points = 0;
    for (const digit of digits) {
      const strokes = toPage(digit.strokes, DIGIT_SIZE, left, bottom);
      await page.evaluate(() => { globalThis.orvaneProbe.events = []; });
      for (const [i, stroke] of strokes.entries()) {
        await sleep(Math.min(digit.pauses[i], 300));
        await drawStroke(cdp, stroke, 0);
      }
      const received = await page.evaluate(() => globalThis.orvaneProbe.events);
      assert.deepEqual(received, expectedEvents(strokes, 0), `digit ${digit.label} of writer ${digit.writer}`);
      points += strokes.flat().length;
    }
    assert.deepEqual(errors, []);
    await page.screenshot({ path: join(OUTPUT_DIR, 'handwriting.png') });
    t.diagnostic(`${digits.length} digits, ${points} touch points matched`);
  } finally {
    await context.close();
  }
});

// The native evaluation program's reading of the same strokes (a stroke
// file in screen pixels with y up, as the native runtime sees them).
function nativeReading(strokes, canvasHeight, folder, name) {
  const tool = join(NATIVE_BUILD_DIR, 'tools', 'recognize_drawing');
  assert.ok(existsSync(tool), `${tool} is missing: build the native tools first (scripts/build asan)`);
  const file = join(folder, `${name}.json`);
  const frame = 1 / SCREEN_RATE;
  writeFileSync(file, JSON.stringify(strokes.map((stroke) =>
    stroke.map((p, i) => ({ x: p.x, y: canvasHeight - p.y, t: i * frame })))));
  return Number(/: (-?\d+)$/.exec(execFileSync(tool, [file], { encoding: 'utf8' }).trim())[1]);
}

test('real digits written in the bench box are read as the native recogniser reads them', needsRealDigits, async (t) => {
  const digits = oneOfEachDigit(readUnipen(REAL_DIGITS_FILE));
  const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?bench', TABLET);
  const folder = mkdtempSync(join(tmpdir(), 'orvane-strokes-'));
  try {
    const cdp = await context.newCDPSession(page);
    const describeBox = () => page.evaluate(() => Module.orvaneDescribe('WritingPad'));
    const [x, y, width, height] = (await describeBox()).rect;
    let matchesLabel = 0;
    for (const digit of digits) {
      const strokes = toPage(digit.strokes, DIGIT_SIZE, x + (width - DIGIT_SIZE) / 2, y + (height + DIGIT_SIZE) / 2);
      for (const [i, stroke] of strokes.entries()) {
        await sleep(Math.min(digit.pauses[i], 300));
        await drawStroke(cdp, stroke, 0);
      }
      // Past the pause that closes a digit, so the next one starts afresh.
      await sleep(1000);
      const box = (await describeBox()).components.find((c) => c.type === 'NumberBox2');
      const native = nativeReading(strokes, TABLET.height, folder, `digit${digit.label}`);
      assert.equal(box.digit === '' ? -1 : Number(box.digit), native,
        `digit ${digit.label} of writer ${digit.writer}: browser ${JSON.stringify(box.digit)}, native ${native}`);
      if (native === digit.label) ++matchesLabel;
    }
    assert.deepEqual(errors, []);
    await page.screenshot({ path: join(OUTPUT_DIR, 'bench.png') });
    t.diagnostic(`${digits.length} digits read alike in the browser and natively; ${matchesLabel} of them as written`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
    await context.close();
  }
});

test('two fingers at once are two strokes with their own ids', async () => {
  const { context, page } = await openApp(shared.browser, shared.server.url, PHONE, { initScript: probe });
  try {
    const cdp = await context.newCDPSession(page);
    const finger = (id, step) => ({ id, x: 100 + 150 * id, y: 300 + 10 * step });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(0, 0)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(0, 0), finger(1, 0)] });
    for (let step = 1; step <= 3; ++step) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [finger(0, step), finger(1, step)] });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [finger(1, 3)] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForTimeout(100);
    const received = await page.evaluate(() => globalThis.orvaneProbe.events);
    const byFinger = (id) => received.filter((e) => e[1] === id).map((e) => e[0]);
    assert.deepEqual(byFinger(1), [PRESS, MOVE, MOVE, MOVE, RELEASE]);
    assert.deepEqual(byFinger(2), [PRESS, MOVE, MOVE, MOVE, RELEASE]);
    assert.equal(received.filter((e) => e[1] === 0).length, 0, 'no mouse events for touches');
  } finally {
    await context.close();
  }
});

test('a mouse drag is one stroke of pointer 0', async () => {
  const { context, page } = await openApp(shared.browser, shared.server.url, PHONE, { initScript: probe });
  try {
    await page.mouse.move(120, 400);
    await page.mouse.down();
    await page.mouse.move(160, 420, { steps: 4 });
    await page.mouse.up();
    await page.mouse.move(200, 450);
    const received = await page.evaluate(() => globalThis.orvaneProbe.events);
    assert.deepEqual(received.map((e) => e[0]), [PRESS, MOVE, MOVE, MOVE, MOVE, RELEASE]);
    assert.ok(received.every((e) => e[1] === 0));
    assert.deepEqual(received[0].slice(2), [120, 400]);
    assert.deepEqual(received.at(-1).slice(2), [160, 420]);
  } finally {
    await context.close();
  }
});
