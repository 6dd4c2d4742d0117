// The rewarded video in the browser: a finger taps the home screen's video
// button, the app's own reward clip plays over everything, its close control
// appears once it has played, and closing it leaves the claim dialog whose
// claim button credits the rubies.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openApp, PHONE, useBrowser } from './harness.mjs';
import { centreOf, tap } from './touch.mjs';

const shared = useBrowser();

const describe = (page, name) => page.evaluate((node) => Module.orvaneDescribe(node), name);
const component = (described, type) => described?.components.find((c) => c.type === type);
const face = (described) => described.children.find((child) => child.name === 'Face');

test('a watched reward clip is closed by touch and its rubies credited', async () => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE);
  try {
    const cdp = await context.newCDPSession(page);
    assert.equal(component(await describe(page, 'RubyBalance'), 'CurrencyBallance').balance, '100');

    await tap(cdp, centreOf(face(await describe(page, 'VideoButton'))));
    await page.waitForFunction(() => Module.orvaneDescribe('RewardClip')?.active, null, { timeout: 5000 });
    const playing = component(await describe(page, 'RewardClip'), 'RewardClip');
    assert.equal(playing.closable, false, 'the clip cannot be closed while it plays');
    assert.equal((await describe(page, 'ClipCloseButton')).active, false);

    await page.waitForFunction(() => Module.orvaneDescribe('RewardClip')?.components.some((c) => c.type === 'RewardClip' && c.closable),
      null, { timeout: 15000 });
    await tap(cdp, centreOf(face(await describe(page, 'ClipCloseButton'))));
    await page.waitForFunction(() => Module.orvaneDescribe('RewardClip') === null, null, { timeout: 5000 });

    await page.waitForFunction(() => Module.orvaneDescribe('ClaimDialog')?.components.some((c) => c.type === 'ClaimDialog' && c.isShowing),
      null, { timeout: 5000 });
    await page.waitForTimeout(400);  // the show animation
    assert.equal(component(await describe(page, 'ClaimDialog'), 'ClaimDialog').amount, 'x5');
    const claim = (await describe(page, 'ClaimDialog')).children.find((child) => child.name === 'Fit').children.find((child) => child.name === 'Window')
      .children.find((child) => child.name === 'ClaimButton');
    await tap(cdp, centreOf(claim));
    await page.waitForFunction(() => Module.orvaneDescribe('ClaimDialog') === null, null, { timeout: 5000 });
    assert.equal(component(await describe(page, 'RubyBalance'), 'CurrencyBallance').balance, '105');
    // The cooldown runs from the claim: the button waits and shows the time left.
    const video = await describe(page, 'VideoButton');
    assert.equal(component(video, 'RewardedVideoButton').available, false);
    assert.match(component(await describe(page, 'VideoTime'), 'Text').text, /^0[45]:[0-5]\d$/);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
