// The second package (digit patterns, the second opinion's model, praise
// pictures) comes behind the first frame: held back here, a lesson opened from
// the home screen waits under "Loading…" and, once it is in, reads real
// handwriting right; so does the teaching screen; a page that opens straight
// into a lesson waits for it before its first frame.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { readUnipen } from './handwriting.mjs';
import { needsRealDigits, openApp, OUTPUT_DIR, PHONE, SHARED_DATA_DIR, useBrowser } from './harness.mjs';
import { component, describe, lesson, tapNode, writeNumber, writeRecording } from './lesson-play.mjs';

const shared = useBrowser();
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Holds every request for the second package until release() (no service worker, which would answer it).
function holdRest() {
  let release;
  const released = new Promise((done) => { release = done; });
  const requests = [];
  const options = {
    contextOptions: { serviceWorkers: 'block' },
    prepare: (context) => context.route('**/orvane-rest.data', async (route) => {
      requests.push(Date.now());
      await released;
      await route.continue();
    }),
  };
  return { options, release, requests };
}

const arrived = (page) => page.evaluate(() => Module.orvaneRest.arrived);

// The screen covered with "Loading…" on it, and a second later still without `node`.
async function expectWaiting(page, node) {
  await page.waitForFunction(() => Module.orvaneDescribe('LoadingLabel')?.active, null, { timeout: 5000 });
  await sleep(1000);
  assert.equal(await describe(page, node), null, `${node} waits`);
}

async function answerFirstQuestion(page, cdp) {
  await page.waitForFunction(() => Module.orvaneDescribe('Lesson')?.components
    .find((c) => c.type === 'GameController').timerRunning, null, { timeout: 10000 });
  const { question } = await lesson(page);
  // writeNumber fails unless every digit is read as the one written.
  await writeNumber(page, cdp, (await describe(page, 'Quotient_0')) ? 'Quotient' : 'Answer', question.answer);
}

test('a lesson opened before the second package has arrived waits for it, then reads handwriting', needsRealDigits, async () => {
  const rest = holdRest();
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE, rest.options);
  try {
    const cdp = await context.newCDPSession(page);
    assert.equal(await arrived(page), false);
    await page.waitForTimeout(800);
    await tapNode(page, cdp, 'Topic_1');
    await page.waitForFunction(() => Module.orvaneDescribe('LessonFrame')?.active, null, { timeout: 5000 });
    await sleep(600);
    await tapNode(page, cdp, 'LessonStart_0');
    await expectWaiting(page, 'Lesson');
    await page.screenshot({ path: join(OUTPUT_DIR, 'lesson-waits-for-its-resources.png') });
    assert.ok(await describe(page, 'Home'), 'under the cover, the home screen is still there');
    assert.equal(rest.requests.length, 1, 'the second package was asked for once the home screen was shown');

    rest.release();
    await page.waitForFunction(() => Module.orvaneDescribe('Lesson') !== null, null, { timeout: 10000 });
    assert.equal(await arrived(page), true);
    assert.equal((await describe(page, 'LoadingLabel')).active, false);
    await answerFirstQuestion(page, cdp);
    assert.deepEqual(errors, []);
  } finally {
    rest.release();
    await context.close();
  }
});

test('a page opened straight into a lesson shows it only with the second package in', needsRealDigits, async () => {
  const rest = holdRest();
  const HELD_MS = 3000;
  const opening = openApp(shared.browser, shared.server.url + '?lesson=1:0', PHONE, rest.options);
  await sleep(HELD_MS);
  rest.release();
  const { context, page, errors } = await opening;
  try {
    const cdp = await context.newCDPSession(page);
    assert.equal(rest.requests.length, 1);
    assert.ok(await page.evaluate(() => Module.orvaneFirstFrameMs) > HELD_MS / 2, 'the first frame waited');
    assert.equal(await arrived(page), true);
    assert.ok(component(await describe(page, 'Lesson'), 'GameController'));
    await answerFirstQuestion(page, cdp);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('the teaching screen opened before the second package has arrived waits for it, then reads', needsRealDigits, async () => {
  const DIGIT = 7;
  const recordings = readUnipen(join(SHARED_DATA_DIR, 'pendigits-train.unipen'))
    .filter((digit) => digit.label === DIGIT).slice(0, 12);
  const rest = holdRest();
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE, rest.options);
  try {
    const cdp = await context.newCDPSession(page);
    await page.waitForTimeout(800);
    await tapNode(page, cdp, 'SettingsButton');
    await page.waitForFunction(() => Module.orvaneDescribe('TeachButton')?.active, null, { timeout: 5000 });
    await sleep(600);
    await tapNode(page, cdp, 'TeachButton');
    await expectWaiting(page, 'TeachDialog');

    rest.release();
    await page.waitForFunction(() => Module.orvaneDescribe('TeachDialog')?.active, null, { timeout: 10000 });
    await sleep(800);
    let read = false;
    for (const recording of recordings) {
      await writeRecording(page, cdp, `TeachBox_${DIGIT}`, recording);
      await sleep(900);
      if (component(await describe(page, 'TeachDialog'), 'TeachDialog').readings[DIGIT] === DIGIT) {
        read = true;
        break;
      }
    }
    assert.ok(read, `a drawing of ${DIGIT} was read as ${DIGIT}`);
    assert.deepEqual(errors, []);
  } finally {
    rest.release();
    await context.close();
  }
});
