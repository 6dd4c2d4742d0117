// Whole lessons played in the browser by touch: every answer digit is a real
// recorded digit of the shared training data, sent as CDP touch strokes at 60
// points a second into its answer box, then Check; the result dialog's score,
// stars and rubies and the progress stored in localStorage are checked.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { readUnipen, toPage } from './handwriting.mjs';
import { openApp, OUTPUT_DIR, PHONE, SHARED_DATA_DIR, TABLET, useBrowser } from './harness.mjs';
import { centreOf, drawStroke, tap } from './touch.mjs';

const shared = useBrowser();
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

const describe = (page, name) => page.evaluate((node) => Module.orvaneDescribe(node), name);
const component = (node, type) => node && node.components.find((c) => c.type === type);
const lesson = async (page) => component(await describe(page, 'Lesson'), 'GameController');
const stored = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);

// Writes the digit into the box until the box reads it, as a child writes
// again over a misread digit once its lines have gone.
async function writeDigit(page, cdp, boxName, digit) {
  for (const recording of samples[digit]) {
    const [x, y, width, height] = (await describe(page, boxName)).rect;
    const size = Math.min(width, height) * 0.7;
    const strokes = toPage(recording.strokes, size, x + (width - size) / 2, y + (height + size) / 2);
    for (const [i, stroke] of strokes.entries()) {
      if (i > 0) await sleep(Math.min(recording.pauses[i], 300));
      await drawStroke(cdp, stroke);
    }
    await sleep(100);
    const box = component(await describe(page, boxName), 'WriteBox');
    if (box.text !== '' && box.recognizeNumber === digit) return 0;
    await sleep(CLEAR_MS);
  }
  assert.fail(`no recording of ${digit} was read right in ${boxName}`);
}

async function writeNumber(page, cdp, row, value) {
  let column = 0;
  do {
    await writeDigit(page, cdp, `${row}_${column++}`, value % 10);
    value = Math.floor(value / 10);
  } while (value > 0);
}

async function pressCheck(page, cdp) {
  await tap(cdp, centreOf(await describe(page, 'CheckButton')));
}

// Plays every question; the one at `wrongAt` gets its units digit one off.
// Answers what was seen of the wrong answer's box.
async function playLesson(page, cdp, { wrongAt = -1 } = {}) {
  const count = (await lesson(page)).questionCount;
  let wrongBox = null;
  for (let i = 0; i < count; ++i) {
    await page.waitForFunction((index) => {
      const state = Module.orvaneDescribe('Lesson').components.find((c) => c.type === 'GameController');
      return state.quesIndex === index && state.timerRunning;
    }, i, { timeout: 5000 });
    const { question } = await lesson(page);
    const row = (await describe(page, 'Quotient_0')) ? 'Quotient' : 'Answer';
    const units = question.answer % 10;
    const written = i === wrongAt ? question.answer - units + ((units + 1) % 10) : question.answer;
    await writeNumber(page, cdp, row, written);
    if (question.remainder !== 0) await writeNumber(page, cdp, 'Remainder', question.remainder);
    await pressCheck(page, cdp);
    await sleep(100);
    if (i !== wrongAt) continue;
    wrongBox = component(await describe(page, `${row}_0`), 'WriteBox');
    wrongBox.expected = units;
    await page.screenshot({ path: join(OUTPUT_DIR, 'lesson-wrong.png') });
    await sleep(1500);  // the consolation fades
    await pressCheck(page, cdp);
  }
  return wrongBox;
}

// The result as shown, once its stars have popped in.
async function result(page) {
  await page.waitForFunction(() => Module.orvaneDescribe('EndGameDialog') !== null, null, { timeout: 6000 });
  await sleep(2000);
  return component(await describe(page, 'EndGameDialog'), 'EndGameDialog');
}

async function expectStoredResult(page, topic, shown, controller) {
  assert.equal(shown.score, String(controller.score));
  assert.equal(shown.numStar, controller.numStar);
  assert.ok(shown.numStar >= 1, `a lesson answered by hand passes (${shown.score} points)`);
  assert.ok(shown.rubies >= 1 && shown.rubies <= 3 + 2 * shown.numStar, `rubies ${shown.rubies}`);
  assert.equal(shown.next, 'NEXT');
  assert.equal(await stored(page, `numstar_topic${topic}_lesson0`), `i${shown.numStar}`);
  assert.equal(await stored(page, `unlocked_lesson_topic${topic}`), 'i1');
}

test('topic 1 lesson 0 played by touch on a tablet', async (t) => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?lesson=1:0', TABLET);
  try {
    const cdp = await context.newCDPSession(page);
    await playLesson(page, cdp);
    const shown = await result(page);
    await page.screenshot({ path: join(OUTPUT_DIR, 'lesson-result.png') });
    await expectStoredResult(page, '1', shown, await lesson(page));
    assert.equal(await stored(page, 'total_score'), `i${shown.score}`);
    // NEXT opens the lesson after it.
    await tap(cdp, centreOf(await describe(page, 'NextButton')));
    await page.waitForFunction(() => {
      const state = Module.orvaneDescribe('Lesson')?.components.find((c) => c.type === 'GameController');
      return state && state.lessonIndex === 1;
    }, null, { timeout: 5000 });
    assert.deepEqual(errors, []);
    t.diagnostic(`score ${shown.score}, ${shown.numStar} stars, ${shown.rubies} rubies`);
  } finally {
    await context.close();
  }
});

test('one answer written wrong on purpose on a phone shows the correct digit', async (t) => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?lesson=1:0', PHONE);
  try {
    const cdp = await context.newCDPSession(page);
    const wrong = await playLesson(page, cdp, { wrongAt: 2 });
    assert.equal(wrong.wrong, true, 'the wrong digit is struck through');
    assert.equal(wrong.answerText, String(wrong.expected), 'the correct digit beside it');
    const shown = await result(page);
    const controller = await lesson(page);
    assert.equal(controller.numWrong, 1);
    await expectStoredResult(page, '1', shown, controller);
    assert.deepEqual(errors, []);
    t.diagnostic(`score ${shown.score}, ${shown.numStar} stars, ${shown.rubies} rubies`);
  } finally {
    await context.close();
  }
});

for (const [style, name] of [[0, 'long division'], [1, 'bracket division']]) {
  test(`a lesson of divisions with remainders by touch, ${name}`, async (t) => {
    const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?lesson=27:0', TABLET,
      { initScript: `localStorage.setItem('division_type', 'i${style}');` });
    try {
      const layout = component(await describe(page, 'QuestionLayout'), 'QuestionLayout');
      assert.equal(layout.currType, style === 0 ? 2 : 3);
      const cdp = await context.newCDPSession(page);
      await playLesson(page, cdp);
      const shown = await result(page);
      await expectStoredResult(page, '27', shown, await lesson(page));
      assert.deepEqual(errors, []);
      t.diagnostic(`score ${shown.score}, ${shown.numStar} stars, ${shown.rubies} rubies`);
    } finally {
      await context.close();
    }
  });
}
