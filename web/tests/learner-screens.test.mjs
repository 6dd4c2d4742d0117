// Two learners in the browser, by touch: a grown-up passes the gate from the
// settings and adds "Tiger" with a colour; the page opened again starts on
// the picker, Tiger's tile opens a home screen of a first start with Tiger's
// picture in the header and Tiger's own teaching offer ("Later"), and the chip
// goes back to the picker.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { openApp, OUTPUT_DIR, PHONE, TABLET, useBrowser, waitForFirstFrame } from './harness.mjs';
import { centreOf, tap } from './touch.mjs';

const shared = useBrowser();

const describe = (page, name) => page.evaluate((node) => Module.orvaneDescribe(node), name);
const component = (described, type) => described?.components.find((c) => c.type === type);

async function tapNamed(cdp, page, name, settle = 600) {
  const node = await describe(page, name);
  assert.ok(node, name);
  await tap(cdp, centreOf(node));
  await page.waitForTimeout(settle);
}

async function passGate(cdp, page) {
  await page.waitForFunction(() => Module.orvaneDescribe('HoldButton') !== null, null, { timeout: 5000 });
  await page.waitForTimeout(400);
  await tap(cdp, centreOf(await describe(page, 'HoldButton')), { holdMs: 3300 });
  const gate = component(await describe(page, 'GrownUpGate'), 'GrownUpGate');
  assert.equal(gate.step, 'question');
  for (const digit of String(gate.first * gate.second)) await tapNamed(cdp, page, `Key_${digit}`, 100);
  await tapNamed(cdp, page, 'GateOkButton');
}

for (const [screenName, screen] of [['phone', PHONE], ['tablet', TABLET]]) {
  test(`a second learner is added behind the gate and picked from the picker on a ${screenName}`, async () => {
    const { context, page, errors } = await openApp(shared.browser, shared.server.url, screen);
    try {
      const cdp = await context.newCDPSession(page);
      await page.waitForTimeout(300);
      assert.equal(await describe(page, 'LearnerChip'), null, 'one learner: the home screen as before');
      await tapNamed(cdp, page, 'SettingsButton');
      await tapNamed(cdp, page, 'GrownUpsButton');
      await passGate(cdp, page);
      await tapNamed(cdp, page, 'LearnersButton');
      await tapNamed(cdp, page, 'NewButton');
      await tapNamed(cdp, page, 'Suggestion_1');
      assert.equal(component(await describe(page, 'LearnerName'), 'Text').text, 'Tiger');
      await tapNamed(cdp, page, 'NextButton');
      await tapNamed(cdp, page, 'Picture_9');
      await page.screenshot({ path: join(OUTPUT_DIR, `learner-picture-${screenName}.png`) });
      await tapNamed(cdp, page, 'PictureOkButton');
      const tiles = (await describe(page, 'Tiles')).children.filter((c) => c.active).map((c) => c.name);
      assert.equal(tiles.length, 2, tiles.join());

      await page.reload({ waitUntil: 'domcontentloaded' });
      await waitForFirstFrame(page);
      await page.waitForTimeout(300);
      const picker = (await describe(page, 'Tiles')).children.map((c) => c.name);
      assert.equal(picker.length, 2, 'the picker shows both');
      await page.screenshot({ path: join(OUTPUT_DIR, `picker-${screenName}.png`) });
      await tapNamed(cdp, page, picker[1], 1200);
      assert.ok(await describe(page, 'LearnerChip'), 'the header shows who plays');
      assert.ok(await describe(page, 'Portrait_Tiger'));
      assert.equal(component(await describe(page, 'StarText'), 'Text').text, '0');
      // Tiger's own first start: the teaching offer, put off.
      assert.ok(await describe(page, 'TeachOfferDialog'), 'a new learner is offered teaching');
      await tapNamed(cdp, page, 'NoButton');
      assert.equal(await describe(page, 'TeachOfferDialog'), null);
      await tapNamed(cdp, page, 'LearnerChip', 1200);
      assert.ok(await describe(page, picker[0]), 'back on the picker');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}
