// Every dialog in a real browser, on a phone and a tablet: opened (the
// settings by touch through their button on the home screen, the others
// through "?dialog=NAME"), touched, and closed with the system back gesture,
// which leaves the page where it was; only a back gesture with no dialog
// open leaves the app.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { openApp, OUTPUT_DIR, PHONE, TABLET, useBrowser } from './harness.mjs';
import { centreOf, tap } from './touch.mjs';

const shared = useBrowser();

const probe = () => {
  globalThis.orvaneProbe = { opened: [], open(url) { this.opened.push(url); } };
};

function find(described, name) {
  if (!described) return null;
  if (described.name === name) return described;
  for (const child of described.children || []) {
    const found = find(child, name);
    if (found) return found;
  }
  return null;
}

const component = (described, type) => described && described.components.find((c) => c.type === type);

// The current dialog's name once its show animation has ended.
async function waitForShown(page, name) {
  await page.waitForFunction((dialog) => {
    const controller = Module.orvaneDescribe('Dialogs').components.find((c) => c.type === 'DialogController');
    const window = Module.orvaneDescribe('Window');
    const animator = window && window.components.find((c) => c.type === 'Animator');
    return controller.current === dialog && animator && animator.state === 'Shown';
  }, name, { timeout: 5000 });
}

async function waitForNoDialog(page) {
  await page.waitForFunction(() => {
    const controller = Module.orvaneDescribe('Dialogs').components.find((c) => c.type === 'DialogController');
    return controller.current === null && Module.orvaneDescribe('Window') === null;
  }, null, { timeout: 5000 });
}

async function tapNode(cdp, page, dialog, name) {
  const node = find(await page.evaluate((n) => Module.orvaneDescribe(n), dialog), name);
  assert.ok(node, `${name} in ${dialog}`);
  await tap(cdp, centreOf(node));
}

// A grown-up at the gate: the button held three seconds, then the product typed on the keys.
async function passGate(cdp, page) {
  const hold = find(await page.evaluate(() => Module.orvaneDescribe('GrownUpGate')), 'HoldButton');
  await tap(cdp, centreOf(hold), { holdMs: 3300 });
  const gate = await page.evaluate(() => Module.orvaneDescribe('GrownUpGate'));
  const state = component(gate, 'GrownUpGate');
  assert.equal(state.step, 'question', 'a whole hold shows the question');
  for (const digit of String(state.first * state.second)) await tapNode(cdp, page, 'GrownUpGate', `Key_${digit}`);
  await tapNode(cdp, page, 'GrownUpGate', 'GateOkButton');
}

// The least a finger needs, in CSS pixels (Theme::TOUCH_MIN_CSS).
const FINGER = 48;

// The smallest side of the pressable faces inside the dialog, in CSS pixels.
function smallestTarget(described) {
  let smallest = Infinity;
  const visit = (node) => {
    if (node.active && component(node, 'Button')) smallest = Math.min(smallest, node.rect[2], node.rect[3]);
    for (const child of node.children || []) visit(child);
  };
  visit(described);
  return smallest;
}

// The dialogs no screen opens yet; the settings come through their button.
const DIALOGS = ['YesNoDialog', 'OkDialog', 'RateDialog', 'DivOptionDialog', 'QuitGameDialog', 'GrownUpGate',
  'GrownUpsDialog', 'LearnersDialog', 'LearnerEditDialog'];

for (const [screenName, screen] of [['phone', PHONE], ['tablet', TABLET]]) {
  test(`the settings open by touch, take a choice, close with the back gesture, and the next back asks to leave on a ${screenName}`, async (t) => {
    const { context, page, errors } = await openApp(shared.browser, shared.server.url, screen, { initScript: probe });
    try {
      const cdp = await context.newCDPSession(page);
      await page.waitForTimeout(300);
      await tap(cdp, centreOf(await page.evaluate(() => Module.orvaneDescribe('SettingsButton'))));
      await waitForShown(page, 'SettingDialog');
      await tapNode(cdp, page, 'SettingDialog', 'DivOption1');
      await page.waitForTimeout(100);
      const settings = await page.evaluate(() => Module.orvaneDescribe('SettingDialog'));
      assert.equal(find(settings, 'Tick1').active, true, 'the bracket form is ticked');
      assert.equal(find(settings, 'Tick0').active, false);
      await page.screenshot({ path: join(OUTPUT_DIR, `dialog-settings-${screenName}.png`) });
      t.diagnostic(`smallest button side ${smallestTarget(settings).toFixed(1)} CSS px`);
      assert.ok(smallestTarget(settings) >= FINGER - 0.01, 'every button is finger-sized');

      await page.goBack();
      await waitForNoDialog(page);
      assert.equal(new URL(page.url()).origin, new URL(shared.server.url).origin, 'the page stays');
      assert.deepEqual(errors, []);

      // With no dialog open, the next back gesture asks "Leave?" and the page stays.
      await page.goBack();
      await waitForShown(page, 'QuitGameDialog');
      assert.equal(page.url(), shared.server.url, 'the page stays');
    } finally {
      await context.close();
    }
  });

  for (const dialog of DIALOGS) {
    test(`${dialog} opens, ignores a touch beside it and closes with the back gesture on a ${screenName}`, async (t) => {
      const url = `${shared.server.url}?dialog=${dialog}`;
      const { context, page, errors } = await openApp(shared.browser, url, screen, { initScript: probe });
      try {
        const cdp = await context.newCDPSession(page);
        await waitForShown(page, dialog);
        const described = await page.evaluate((n) => Module.orvaneDescribe(n), dialog);
        // A press on the dimmed screen beside the window reaches nothing.
        const overlay = find(described, 'Overlay');
        await tap(cdp, { x: Math.round(overlay.rect[0] + 10), y: Math.round(overlay.rect[1] + overlay.rect[3] - 10) });
        await page.waitForTimeout(400);
        await waitForShown(page, dialog);
        await page.screenshot({ path: join(OUTPUT_DIR, `dialog-${dialog}-${screenName}.png`) });
        t.diagnostic(`smallest button side ${smallestTarget(described).toFixed(1)} CSS px`);
        assert.ok(smallestTarget(described) >= FINGER - 0.01, 'every button is finger-sized');

        await page.goBack();
        await waitForNoDialog(page);
        assert.equal(new URL(page.url()).origin, new URL(shared.server.url).origin, 'the page stays');
        assert.deepEqual(await page.evaluate(() => globalThis.orvaneProbe.opened), []);
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test(`rating by touch opens exactly one store page on a ${screenName}`, async () => {
    const url = `${shared.server.url}?dialog=RateDialog`;
    const { context, page, errors } = await openApp(shared.browser, url, screen, { initScript: probe });
    try {
      const cdp = await context.newCDPSession(page);
      await waitForShown(page, 'RateDialog');
      await tapNode(cdp, page, 'RateDialog', 'YesButton');
      await waitForShown(page, 'GrownUpGate');
      assert.deepEqual(await page.evaluate(() => globalThis.orvaneProbe.opened), [], 'the store is behind the gate');
      await passGate(cdp, page);
      await waitForNoDialog(page);
      const opened = await page.evaluate(() => globalThis.orvaneProbe.opened);
      assert.equal(opened.length, 1);
      assert.match(opened[0], /^https:\/\/play\.google\.com\/store\/apps\/details\?id=[A-Za-z0-9._~%-]+$/);
      assert.equal(await page.evaluate(() => localStorage.getItem('is_game_rated')), 'i1', 'the rating is remembered');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}
