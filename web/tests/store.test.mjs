// A damaged saved value never keeps the app from starting: a value in
// localStorage that fits no stored form is kept aside under a dated key, the
// app starts, the readable progress is there and the grown-up gets a notice.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { appStorage, openApp, PHONE, useBrowser } from './harness.mjs';

const shared = useBrowser();

test('a corrupted localStorage value is kept aside and the notice is shown', async () => {
  // Written before the app's first start on this origin, as a broken write or a hand edit would leave them.
  const seed = () => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('total_score', 'i12abc');
    localStorage.setItem('numstar_topic1_lesson0', 'i3');
    localStorage.setItem('current_topic_id', 'x');
  };
  const { context, page, lines, errors } = await openApp(shared.browser, shared.server.url, PHONE, { initScript: seed });
  try {
    await page.waitForFunction(() => {
      const toast = Module.orvaneDescribe('Toast');
      return toast && toast.components.some((c) => c.isShowing);
    }, null, { timeout: 10000 });
    const toast = await page.evaluate(() => Module.orvaneDescribe('Toast'));
    const shown = toast.components.find((c) => c.isShowing);
    assert.equal(shown.msg, 'Progress restored from a damaged save file');
    const stored = await appStorage(page);
    const aside = Object.keys(stored).filter((k) => k.startsWith('damaged-'));
    assert.deepEqual(aside.map((k) => k.replace(/^damaged-\d{8}-\d{6}:/, '')).sort(), ['current_topic_id', 'total_score']);
    assert.equal(stored[aside.find((k) => k.endsWith(':total_score'))], 'i12abc', 'the damaged value is kept as it was');
    assert.equal(stored.numstar_topic1_lesson0, 'i3', 'readable progress stays');
    assert.ok(lines.some((line) => /"total_score" fits no stored form/.test(line)));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('an unreadable stored time read every frame is logged once, not copied into the log', async () => {
  const seed = () => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    // A text (so it fits a stored form) that is no number: the video button reads it every frame.
    localStorage.setItem('reward_free_ruby_time', 's' + '7'.repeat(1 << 20) + 'x');
  };
  const { context, page, lines, errors } = await openApp(shared.browser, shared.server.url, PHONE, { initScript: seed });
  try {
    const frames = await page.evaluate(() => new Promise((done) => {
      let count = 0;
      const step = () => (++count < 120 ? requestAnimationFrame(step) : done(count));
      requestAnimationFrame(step);
    }));
    assert.equal(frames, 120);
    const reports = lines.filter((line) => line.includes('"reward_free_ruby_time"'));
    assert.equal(reports.length, 1, reports.map((line) => line.slice(0, 120)).join('\n'));
    assert.ok(reports[0].length < 300, `a ${reports[0].length}-character line`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a transaction journal left by a closed tab is completed at the next start', async () => {
  const seed = () => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('numstar_topic1_lesson0', 'i3');
    localStorage.setItem('total_score', 'i10');
    // A gift claimed as the tab closed: its journal was written, its keys not yet.
    localStorage.setItem('preferences_journal', JSON.stringify({
      clear: false,
      changes: [['got_gift_day', 'i20445'], ['total_score', 'i40'], ['numstar_topic1_lesson0', null]],
    }));
  };
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE, { initScript: seed });
  try {
    await page.waitForFunction(() => Module.orvaneDescribe && Module.orvaneDescribe('Toast'), null, { timeout: 10000 });
    const stored = await appStorage(page);
    assert.equal(stored.got_gift_day, 'i20445');
    assert.equal(stored.total_score, 'i40');
    assert.equal(stored.numstar_topic1_lesson0, undefined);
    assert.equal(stored.preferences_journal, undefined);
    assert.deepEqual(Object.keys(stored).filter((k) => k.startsWith('damaged-')), []);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
