// The teaching screen in the browser, on a phone, by touch: one writer of the
// shared handwriting teaches the app a drawing of each digit, then writes
// their other digits into a lesson's answer box. Every reading must be what
// the native evaluation gives for the points the page received, with the
// packaged patterns followed by the ten taught drawings (computed natively from
// the points received while teaching). A reload keeps the taught patterns;
// "forget my writing" in the settings removes them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { readUnipen } from './handwriting.mjs';
import { NATIVE_BUILD_DIR, needsRealDigits, openApp, OUTPUT_DIR, PHONE, REAL_DIGITS_FILE, useBrowser, waitForFirstFrame } from './harness.mjs';
import { component, describe, stored, tapNode, writeRecording } from './lesson-play.mjs';
import { receivedStrokes, recordPointerEvents } from './touch.mjs';

const WRITER = 20;         // the writer the packaged patterns read worst
const LESSON_DIGITS = 10;  // of the writer's other digits, written after teaching
const AFTER_FORGETTING = 3;
const CLEAR_MS = 800;      // past the box's 0.7 s, so the next drawing is a new digit
const KEY = 'own_patterns';

const shared = useBrowser();
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The recording written into the node's box as the writer wrote it; answers the
// strokes the app received, as a stroke file in device pixels with y up, the
// unit the box records in.
async function write(page, cdp, node, digit) {
  await page.evaluate(() => { globalThis.orvaneProbe.events = []; globalThis.orvaneProbe.times = []; });
  await writeRecording(page, cdp, node, digit);
  await sleep(CLEAR_MS);
  return receivedStrokes(await page.evaluate(() => globalThis.orvaneProbe)).map((stroke) =>
    stroke.map((p) => ({ x: p.x * PHONE.scale, y: (PHONE.height - p.y) * PHONE.scale, t: p.t })));
}

// The native readings of the drawings, with the drawings taught (digit -> strokes) as own patterns.
function nativeReadings(folder, name, drawings, taught = []) {
  const tool = join(NATIVE_BUILD_DIR, 'tools', 'recognize_drawing');
  assert.ok(existsSync(tool), `${tool} is missing: build the native tools first (scripts/build asan)`);
  const file = (label, i, strokes) => {
    const path = join(folder, `${label}-${i}.json`);
    writeFileSync(path, JSON.stringify(strokes));
    return path;
  };
  const files = drawings.map((strokes, i) => file(name, i, strokes));
  const args = [files[0], ...files.slice(1).flatMap((f) => ['--drawing', f]),
    ...taught.flatMap((strokes, d) => ['--taught', `${d}:${file('taught', d, strokes)}`])];
  return execFileSync(tool, args, { encoding: 'utf8' }).trim().split('\n').map((line) => Number(/: (-?\d+)$/.exec(line)[1]));
}

// Writes the digits into the lesson's answer box; answers what the page received and what the box held after each.
async function writeIntoLesson(page, cdp, url, digits) {
  await page.goto(url + '?lesson=1:0');
  await waitForFirstFrame(page);
  await page.waitForFunction(() => Module.orvaneDescribe('Lesson')?.components.find((c) => c.type === 'GameController').timerRunning);
  const drawings = [];
  const held = [];
  for (const digit of digits) {
    drawings.push(await write(page, cdp, 'Answer_0', digit));
    const box = component(await describe(page, 'Answer_0'), 'WriteBox');
    held.push(box.text === '' ? null : box.recognizeNumber);
  }
  return { drawings, held };
}

// A drawing read as no digit leaves the box with the digit it held.
function expectedHeld(readings) {
  let held = null;
  return readings.map((read) => (held = read >= 0 ? read : held));
}

test('a writer teaches the app their digits, a lesson reads with them after a reload, and forgetting them ends that',
  needsRealDigits, async (t) => {
    const mine = readUnipen(REAL_DIGITS_FILE).filter((d) => d.writer === WRITER);
    const taught = Array.from({ length: 10 }, (_, label) => mine.find((d) => d.label === label));
    const others = mine.filter((d) => !taught.includes(d));
    const lessonDigits = others.filter((_, i) => i % Math.floor(others.length / LESSON_DIGITS) === 0).slice(0, LESSON_DIGITS);
    const started = Date.now();
    const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?dialog=TeachDialog', PHONE,
      { initScript: recordPointerEvents });
    const folder = mkdtempSync(join(tmpdir(), 'orvane-teach-'));
    try {
      const cdp = await context.newCDPSession(page);
      await page.waitForFunction(() => Module.orvaneDescribe('TeachBox_0') !== null);
      await sleep(500);  // the screen's show animation

      // Teaching: what each card shows is the packaged patterns' reading.
      const teachStrokes = [];
      for (const digit of taught) teachStrokes.push(await write(page, cdp, `TeachBox_${digit.label}`, digit));
      const shown = component(await describe(page, 'TeachDialog'), 'TeachDialog').readings;
      assert.deepEqual(shown, nativeReadings(folder, 'teach', teachStrokes));
      await page.screenshot({ path: join(OUTPUT_DIR, 'teach.png') });
      await tapNode(page, cdp, 'TeachDone');
      await page.waitForFunction(() => Module.orvaneDescribe('TeachDialog') === null);
      assert.ok((await stored(page, KEY))?.includes('"9-own-0"'), 'the taught patterns are stored');

      // A reload is a new start on the same storage: the lesson's box reads with the taught patterns.
      const lesson = await writeIntoLesson(page, cdp, shared.server.url, lessonDigits);
      const withOwn = nativeReadings(folder, 'lesson', lesson.drawings, teachStrokes);
      assert.deepEqual(lesson.held, expectedHeld(withOwn));
      const shipped = nativeReadings(folder, 'shipped', lesson.drawings);

      // Forgotten from the settings; the box reads as the packaged patterns do.
      await page.goto(shared.server.url);
      await waitForFirstFrame(page);
      await tapNode(page, cdp, 'SettingsButton');
      await page.waitForFunction(() => Module.orvaneDescribe('ForgetButton') !== null);
      await sleep(400);
      await tapNode(page, cdp, 'ForgetButton');
      await page.waitForFunction(() => Module.orvaneDescribe('YesNoDialog') !== null);
      await sleep(400);
      await tapNode(page, cdp, 'YesButton');
      for (let i = 0; i < 100 && (await stored(page, KEY)) !== null; ++i) await sleep(50);
      assert.equal(await stored(page, KEY), null, 'the own patterns are forgotten');
      const forgotten = await writeIntoLesson(page, cdp, shared.server.url, lessonDigits.slice(0, AFTER_FORGETTING));
      assert.deepEqual(forgotten.held, expectedHeld(nativeReadings(folder, 'forgotten', forgotten.drawings)));
      assert.deepEqual(errors, []);
      const right = (readings) => readings.filter((read, i) => read === lessonDigits[i].label).length;
      t.diagnostic(`writer ${WRITER}: ${right(withOwn)} of ${lessonDigits.length} lesson digits read right with the ` +
        `taught patterns, ${right(shipped)} without; ${((Date.now() - started) / 1000).toFixed(1)} s`);
    } finally {
      rmSync(folder, { recursive: true, force: true });
      await context.close();
    }
  });
