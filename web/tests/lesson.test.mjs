// Whole lessons played in the browser by touch (lesson-play.mjs): the result
// dialog's score, stars and rubies and the progress stored in localStorage are checked.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { openApp, OUTPUT_DIR, PHONE, TABLET, useBrowser, WINDOW } from './harness.mjs';
import { component, describe, lesson, playLesson, result, stored, tapNode } from './lesson-play.mjs';

const shared = useBrowser();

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
    await tapNode(page, cdp, 'NextButton');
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

// A lesson of each operation in its written form on a phone, a tablet and a
// desktop window; on the tablet and in the window every question fits its
// card, so no box needs scrolling to.
const SCREENS = [['phone', PHONE, false], ['tablet', TABLET, true], ['window', WINDOW, true]];
const LESSONS = [['addition', '1'], ['subtraction', '9'], ['long multiplication', '23'], ['long division', '31']];
for (const [screenName, screen, fits] of SCREENS) {
  for (const [lessonName, topic] of LESSONS) {
    if (topic === '1' && screen !== WINDOW) continue;  // played on the tablet and the phone above
    test(`a lesson of ${lessonName} by touch on a ${screenName}`, async (t) => {
      const { context, page, errors } = await openApp(shared.browser, `${shared.server.url}?lesson=${topic}:0`, screen);
      try {
        const cdp = await context.newCDPSession(page);
        const scrolled = [];
        await playLesson(page, cdp, {
          onQuestion: async () => {
            const [, , width, height] = (await describe(page, 'QuestionArea')).rect;
            const [, , contentWidth, contentHeight] = (await describe(page, 'QuestionLayout')).rect;
            if (contentWidth > width + 0.5 || contentHeight > height + 0.5) scrolled.push(contentWidth);
          },
        });
        if (fits) assert.deepEqual(scrolled, [], 'every question fits its card');
        const shown = await result(page);
        await expectStoredResult(page, topic, shown, await lesson(page));
        assert.deepEqual(errors, []);
        t.diagnostic(`score ${shown.score}, ${shown.numStar} stars, ${scrolled.length} questions scrolled`);
      } finally {
        await context.close();
      }
    });
  }
}
