// The home screen in the browser: the map in one column on a phone and two on a
// tablet held sideways; on both a finger opens topic
// "1" on the course map, its lesson list shows the first lesson open and the
// second locked, and the start button of lesson 0 leaves the home screen for
// the lesson. The daily gift is taken by touch and pays once.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openApp, PHONE, TABLET, useBrowser } from './harness.mjs';
import { centreOf, tap } from './touch.mjs';

const shared = useBrowser();

const describe = (page, name) => page.evaluate((node) => Module.orvaneDescribe(node), name);
const component = (described, type) => described?.components.find((c) => c.type === type);

for (const [name, screen, columns] of [['phone', PHONE, 1], ['tablet', TABLET, 2]]) {
  test(`topic 1 opens by touch and its first lesson starts on a ${name}`, async () => {
    const { context, page, errors } = await openApp(shared.browser, shared.server.url, screen);
    try {
      const cdp = await context.newCDPSession(page);
      // The tablet held sideways sets the group blocks side by side; the phone stacks them.
      assert.equal(component(await describe(page, 'Map'), 'ColumnFlowLayout').columns, columns);
      assert.equal(component(await describe(page, 'Topic_2'), 'TopicButton').locked, true);
      await tap(cdp, centreOf(await describe(page, 'Topic_1')));
      await page.waitForFunction(() => Module.orvaneDescribe('LessonFrame')?.active, null, { timeout: 5000 });
      await page.waitForTimeout(300);
      assert.equal(component(await describe(page, 'LessonScrollview'), 'SnapScrollRect').index, 0);
      assert.equal(component(await describe(page, 'Lesson_0'), 'LessonButton').open, true);
      assert.equal(component(await describe(page, 'Lesson_1'), 'LessonButton').open, false);

      await tap(cdp, centreOf(await describe(page, 'LessonStart_0')));
      await page.waitForFunction(() => Module.orvaneDescribe('Home') === null, null, { timeout: 5000 });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test('the daily gift is claimed by touch once', async () => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE);
  try {
    const cdp = await context.newCDPSession(page);
    assert.equal(component(await describe(page, 'GiftButton'), 'DailyGift').hasGift, true);
    await tap(cdp, centreOf(await describe(page, 'GiftButton')));
    await page.waitForFunction(() => Module.orvaneDescribe('GiftDialog')?.active, null, { timeout: 5000 });
    await page.waitForTimeout(400);  // the show animation
    const reward = component(await describe(page, 'GiftDialog'), 'GiftDialog').rewardRuby;
    assert.ok(reward >= 10 && reward <= 29, `${reward} rubies`);
    await tap(cdp, centreOf(await describe(page, 'ClaimButton')));
    await page.waitForFunction(() => Module.orvaneDescribe('GiftDialog') === null, null, { timeout: 5000 });
    assert.equal(component(await describe(page, 'RubyBalance'), 'CurrencyBallance').balance, String(100 + reward));
    assert.equal(component(await describe(page, 'GiftButton'), 'DailyGift').hasGift, false);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
