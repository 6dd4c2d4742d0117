// The ruby balance and the task list in the browser: on a phone and a tablet
// the home screen shows the balance, a finger opens the task list, and the
// system back gesture closes it; a reached task is claimed by touch through
// the claim dialog and its rubies show on the balance.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openApp, PHONE, TABLET, useBrowser } from './harness.mjs';
import { centreOf, tap } from './touch.mjs';

const shared = useBrowser();

const describe = (page, name) => page.evaluate((node) => Module.orvaneDescribe(node), name);
const component = (described, type) => described?.components.find((c) => c.type === type);

for (const [name, screen] of [['phone', PHONE], ['tablet', TABLET]]) {
  test(`the task list opens by touch and closes with the back gesture on a ${name}`, async () => {
    const { context, page, errors } = await openApp(shared.browser, shared.server.url, screen);
    try {
      const cdp = await context.newCDPSession(page);
      assert.equal(component(await describe(page, 'RubyBalance'), 'CurrencyBallance').balance, '100');

      await tap(cdp, centreOf(await describe(page, 'TasksButton')));
      await page.waitForFunction(() => {
        const dialog = Module.orvaneDescribe('AchievementsDialog');
        // Its rows are made when the list starts, the frame after it shows.
        return dialog?.active && dialog.components.some((c) => c.type === 'Dialog' && c.isShowing) &&
          Module.orvaneDescribe('Rows')?.children.length > 0;
      }, null, { timeout: 5000 });
      const rows = (await describe(page, 'Rows')).children;
      assert.equal(rows.length, 5, 'one row per kind of task');
      assert.deepEqual(rows.map((row) => component(row, 'AchievementItem').claimable), [false, false, false, false, false]);

      await page.goBack();
      await page.waitForFunction(() => Module.orvaneDescribe('AchievementsDialog') === null, null, { timeout: 5000 });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test('a reached task is claimed by touch and its rubies credited', async () => {
  // The store as a learner who finished one lesson without a mistake left it ("s": a text).
  const record = '{"id":"no_mistake_1", "description":"", "icon":"", "isUnlocked":"true", "type":"NoMistake", ' +
    '"currentStep":"1", "totalStep":"1", "reward_type":"ruby", "reward_number":"5", "isRewardReceived":"false"}';
  const initScript = `localStorage.setItem('achievement_no_mistake_1', ${JSON.stringify('s' + record)});`;
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE, { initScript });
  try {
    const cdp = await context.newCDPSession(page);
    await tap(cdp, centreOf(await describe(page, 'TasksButton')));
    await page.waitForFunction(() => Module.orvaneDescribe('AchievementsDialog')?.active, null, { timeout: 5000 });
    await page.waitForTimeout(400);  // the show animation
    const rows = (await describe(page, 'Rows')).children;
    const reached = rows.find((row) => component(row, 'AchievementItem').id === 'no_mistake_1');
    assert.ok(component(reached, 'AchievementItem').claimable);
    const claim = reached.children.find((child) => child.name === 'ClaimButton');
    await tap(cdp, centreOf(claim));
    await page.waitForFunction(() => Module.orvaneDescribe('ClaimDialog')?.components.some((c) => c.type === 'ClaimDialog' && c.isShowing),
      null, { timeout: 5000 });
    await page.waitForTimeout(400);
    assert.equal(component(await describe(page, 'ClaimDialog'), 'ClaimDialog').amount, 'x5');
    const claimDialog = await describe(page, 'ClaimDialog');
    const button = claimDialog.children.find((child) => child.name === 'Fit').children.find((child) => child.name === 'Window').children.find((child) => child.name === 'ClaimButton');
    await tap(cdp, centreOf(button));
    await page.waitForFunction(() => Module.orvaneDescribe('ClaimDialog') === null, null, { timeout: 5000 });
    assert.equal(component(await describe(page, 'RubyBalance'), 'CurrencyBallance').balance, '105');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
