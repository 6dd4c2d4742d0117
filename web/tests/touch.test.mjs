// Finger strokes in a real browser: real digits from the shared handwriting
// data, sent as CDP touch events at 60 points a second, reach the app at that
// rate as the same points in the same unit (CSS pixels of the canvas, y
// downwards), one stroke per finger and no mouse events besides.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { oneOfEachDigit, readUnipen, SCREEN_RATE, toPage } from './handwriting.mjs';
import { NATIVE_BUILD_DIR, needsRealDigits, openApp, OUTPUT_DIR, PHONE, REAL_DIGITS_FILE, TABLET, useBrowser } from './harness.mjs';
import { arrivalRate, drawStroke, receivedStrokes, recordPointerEvents } from './touch.mjs';

const PRESS = 0;
const MOVE = 1;
const RELEASE = 2;
const DIGIT_SIZE = 160;

const shared = useBrowser();

const probe = recordPointerEvents;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// What the app must receive for one stroke of the finger with CDP id `id`.
// A touch point that repeats the previous position is no movement, and
// browsers send no touchmove for it.
function expectedEvents(stroke, id) {
  return [
    [PRESS, id + 1, stroke[0].x, stroke[0].y],
    ...stroke.slice(1)
      .filter((p, i) => p.x !== stroke[i].x || p.y !== stroke[i].y)
      .map((p) => [MOVE, id + 1, p.x, p.y]),
    [RELEASE, id + 1, stroke.at(-1).x, stroke.at(-1).y],
  ];
}

// Chromium, like a phone's browser, merges the moves that wait for the same
// animation frame into the last of them, so the moves received are the moves
// sent with a few left out, never changed or reordered.
function assertSameStroke(received, expected, what) {
  assert.deepEqual(received[0], expected[0], `${what}: press`);
  assert.deepEqual(received.at(-1), expected.at(-1), `${what}: release`);
  let next = 1;
  for (const event of received.slice(1, -1)) {
    while (next < expected.length - 1 && JSON.stringify(expected[next]) !== JSON.stringify(event)) ++next;
    assert.ok(next < expected.length - 1, `${what}: ${JSON.stringify(event)} was not sent, or not in this order`);
    ++next;
  }
  return received.length - 2;
}

test('real handwritten digits arrive as finger strokes, 60 points a second', needsRealDigits, async (t) => {
  const digits = oneOfEachDigit(readUnipen(REAL_DIGITS_FILE));
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE, { initScript: probe });
  try {
    const cdp = await context.newCDPSession(page);
    const left = (PHONE.width - DIGIT_SIZE) / 2;
    const bottom = PHONE.height / 2 + DIGIT_SIZE / 2;
    let points = 0;
    const moves = { sent: 0, received: 0 };
    const rates = [];
    for (const digit of digits) {
      const strokes = toPage(digit.strokes, DIGIT_SIZE, left, bottom);
      for (const [i, stroke] of strokes.entries()) {
        await sleep(Math.min(digit.pauses[i], 300));
        await page.evaluate(() => { globalThis.orvaneProbe.events = []; globalThis.orvaneProbe.times = []; });
        await drawStroke(cdp, stroke);
        const { events, times } = await page.evaluate(() => globalThis.orvaneProbe);
        const expected = expectedEvents(stroke, 0);
        moves.sent += expected.length - 2;
        moves.received += assertSameStroke(events, expected, `digit ${digit.label} of writer ${digit.writer}`);
        // From press to the last move, so the held end of a stroke does not count.
        const moving = times.filter((_, k) => events[k][0] !== RELEASE);
        if (moving.length >= 10) rates.push(arrivalRate(moving));
      }
      points += strokes.flat().length;
    }
    assert.deepEqual(errors, []);
    await page.screenshot({ path: join(OUTPUT_DIR, 'handwriting.png') });
    const slowest = Math.min(...rates);
    const median = [...rates].sort((a, b) => a - b)[Math.floor(rates.length / 2)];
    t.diagnostic(`${digits.length} digits, ${points} touch points, ${moves.received} of ${moves.sent} moves arrived ` +
      `unmerged; arrival rate per stroke: median ${median.toFixed(1)}/s, slowest ${slowest.toFixed(1)}/s ` +
      `(sent at ${SCREEN_RATE}/s)`);
    // Well above the 20 a second of a sender that waits for each answer. The
    // bounds leave room for the test's own timer running late while the rest of
    // the suite loads the machine (a quiet machine measures 55-60 a second and
    // nearly every move unmerged); the diagnostic line above reports the rate.
    assert.ok(median >= 0.5 * SCREEN_RATE, `touch points arrived at ${median.toFixed(1)}/s, not ${SCREEN_RATE}/s`);
    assert.ok(moves.received >= 0.6 * moves.sent, `only ${moves.received} of ${moves.sent} moves arrived`);
  } finally {
    await context.close();
  }
});

// The native evaluation program's reading of the strokes the box received: a
// stroke file in device pixels with y up, the unit the box records in.
function nativeReading(strokes, screen, folder, name) {
  const tool = join(NATIVE_BUILD_DIR, 'tools', 'recognize_drawing');
  assert.ok(existsSync(tool), `${tool} is missing: build the native tools first (scripts/build asan)`);
  const file = join(folder, `${name}.json`);
  writeFileSync(file, JSON.stringify(strokes.map((stroke) =>
    stroke.map((p) => ({ x: p.x * screen.scale, y: (screen.height - p.y) * screen.scale, t: p.t })))));
  return Number(/: (-?\d+)$/.exec(execFileSync(tool, [file], { encoding: 'utf8' }).trim())[1]);
}

test('real digits written in the bench box are read as the native recogniser reads them', needsRealDigits, async (t) => {
  const digits = oneOfEachDigit(readUnipen(REAL_DIGITS_FILE));
  const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?bench', TABLET,
    { initScript: probe });
  const folder = mkdtempSync(join(tmpdir(), 'orvane-strokes-'));
  try {
    const cdp = await context.newCDPSession(page);
    const describeBox = () => page.evaluate(() => Module.orvaneDescribe('WritingPad'));
    const [x, y, width, height] = (await describeBox()).rect;
    let matchesLabel = 0;
    for (const digit of digits) {
      const strokes = toPage(digit.strokes, DIGIT_SIZE, x + (width - DIGIT_SIZE) / 2, y + (height + DIGIT_SIZE) / 2);
      await page.evaluate(() => { globalThis.orvaneProbe.events = []; globalThis.orvaneProbe.times = []; });
      for (const [i, stroke] of strokes.entries()) {
        await sleep(Math.min(digit.pauses[i], 300));
        await drawStroke(cdp, stroke);
      }
      // Past the pause that closes a digit, so the next one starts afresh.
      await sleep(1000);
      const box = (await describeBox()).components.find((c) => c.type === 'NumberBox2');
      const received = receivedStrokes(await page.evaluate(() => globalThis.orvaneProbe));
      const native = nativeReading(received, TABLET, folder, `digit${digit.label}`);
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
