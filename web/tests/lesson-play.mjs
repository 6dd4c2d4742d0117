// A lesson played in the browser by touch, as a child plays it: every answer
// digit is a real recorded digit of the shared training data, sent as CDP touch
// strokes at 60 points a second into its answer box, then Check.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { readUnipen, toPage } from './handwriting.mjs';
import { appStorage, OUTPUT_DIR, SHARED_DATA_DIR } from './harness.mjs';
import { centreOf, drawStroke, tap } from './touch.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const CLEAR_MS = 800;  // past the box's 0.7 s, after which a new stroke starts a new digit
const TRIES = 12;      // recordings tried for one digit

// The first recordings of each digit, in file order.
const samples = (() => {
  const byDigit = Array.from({ length: 10 }, () => []);
  for (const digit of readUnipen(join(SHARED_DATA_DIR, 'pendigits-train.unipen')))
    if (byDigit[digit.label].length < TRIES) byDigit[digit.label].push(digit);
  return byDigit;
})();

export const describe = (page, name) => page.evaluate((node) => Module.orvaneDescribe(node), name);
export const component = (node, type) => node && node.components.find((c) => c.type === type);
export const lesson = async (page) => component(await describe(page, 'Lesson'), 'GameController');
export const stored = async (page, key) => (await appStorage(page))[key] ?? null;

// Taps the centre of a node.
export async function tapNode(page, cdp, name) {
  await tap(cdp, centreOf(await describe(page, name)));
}

// A recording written into the box as its writer wrote it, filling 70 % of the box.
export async function writeRecording(page, cdp, boxName, recording) {
  const [x, y, width, height] = (await describe(page, boxName)).rect;
  const size = Math.min(width, height) * 0.7;
  const strokes = toPage(recording.strokes, size, x + (width - size) / 2, y + (height + size) / 2);
  for (const [i, stroke] of strokes.entries()) {
    if (i > 0) await sleep(Math.min(recording.pauses[i], 300));
    await drawStroke(cdp, stroke);
  }
}

// Writes the digit into the box until the box reads it, as a child writes
// again over a misread digit once its lines have gone.
async function writeDigit(page, cdp, boxName, digit) {
  for (const recording of samples[digit]) {
    await writeRecording(page, cdp, boxName, recording);
    await sleep(100);
    const box = component(await describe(page, boxName), 'WriteBox');
    if (box.text !== '' && box.recognizeNumber === digit) return 0;
    await sleep(CLEAR_MS);
  }
  assert.fail(`no recording of ${digit} was read right in ${boxName}`);
}

export async function writeNumber(page, cdp, row, value) {
  let column = 0;
  do {
    await writeDigit(page, cdp, `${row}_${column++}`, value % 10);
    value = Math.floor(value / 10);
  } while (value > 0);
}

// Plays every question from `from` on; the one at `wrongAt` gets its units
// digit one off; without `checkLast` the last answer is written, not checked.
// `onQuestion` runs as each question is on screen, before it is answered.
// Answers what was seen of the wrong answer's box.
export async function playLesson(page, cdp, { wrongAt = -1, from = 0, checkLast = true, onQuestion = null } = {}) {
  const count = (await lesson(page)).questionCount;
  let wrongBox = null;
  for (let i = from; i < count; ++i) {
    await page.waitForFunction((index) => {
      const state = Module.orvaneDescribe('Lesson').components.find((c) => c.type === 'GameController');
      return state.quesIndex === index && state.timerRunning;
    }, i, { timeout: 5000 });
    const { question } = await lesson(page);
    if (onQuestion) await onQuestion();
    const row = (await describe(page, 'Quotient_0')) ? 'Quotient' : 'Answer';
    const units = question.answer % 10;
    const written = i === wrongAt ? question.answer - units + ((units + 1) % 10) : question.answer;
    await writeNumber(page, cdp, row, written);
    if (question.remainder !== 0) await writeNumber(page, cdp, 'Remainder', question.remainder);
    if (i === count - 1 && !checkLast) break;
    await tapNode(page, cdp, 'CheckButton');
    await sleep(100);
    if (i !== wrongAt) continue;
    wrongBox = component(await describe(page, `${row}_0`), 'WriteBox');
    wrongBox.expected = units;
    await page.screenshot({ path: join(OUTPUT_DIR, 'lesson-wrong.png') });
    await sleep(1500);  // the consolation fades
    await tapNode(page, cdp, 'CheckButton');
  }
  return wrongBox;
}

// The result as shown, once its stars have popped in.
export async function result(page) {
  await page.waitForFunction(() => Module.orvaneDescribe('EndGameDialog') !== null, null, { timeout: 6000 });
  await sleep(2000);
  return component(await describe(page, 'EndGameDialog'), 'EndGameDialog');
}
