// The grown-up's report in the browser ("?report"): empty on a fresh install, its
// cards in one column on a phone and two on a tablet, the way back home by touch;
// then after a lesson played by touch (one answer wrong on purpose) its figures
// are that lesson's, and "Export" downloads the history as CSV.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { needsRealDigits, openApp, OUTPUT_DIR, PHONE, TABLET, useBrowser, waitForFirstFrame, WINDOW } from './harness.mjs';
import { component, describe, playLesson, result, tapNode } from './lesson-play.mjs';

const shared = useBrowser();

const state = async (page, node, type) => component(await describe(page, node), type);

for (const [name, screen, columns] of [['phone', PHONE, 1], ['tablet', TABLET, 2], ['window', WINDOW, 2]]) {
  test(`the report of a fresh install on a ${name}`, async () => {
    const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?report', screen);
    try {
      await page.waitForTimeout(500);
      assert.equal((await state(page, 'Report', 'ReportController')).lessons, 0);
      assert.equal((await describe(page, 'NoLessons')).active, true);
      assert.equal((await state(page, 'ReportCards', 'ColumnFlowLayout')).columns, columns);
      const bars = await state(page, 'MinutesChart', 'BarChart');
      assert.deepEqual(bars.values, new Array(28).fill(0));
      assert.equal(bars.categories.at(-1), String(new Date().getDate()));
      const lines = await state(page, 'RightChart', 'LineChart');
      assert.deepEqual(lines.series.map((s) => s.name), ['Plus', 'Minus', 'Times', 'Divided by']);
      await page.screenshot({ path: join(OUTPUT_DIR, `report-empty-${name}.png`) });

      const cdp = await context.newCDPSession(page);
      await tapNode(page, cdp, 'BackButton');
      await page.waitForFunction(() => Module.orvaneDescribe('Home') !== null, null, { timeout: 5000 });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

test('a lesson played by touch is on the report, and Export downloads its rows', needsRealDigits, async (t) => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?lesson=1:0', TABLET);
  try {
    const cdp = await context.newCDPSession(page);
    const wrong = await playLesson(page, cdp, { wrongAt: 2 });
    const shown = await result(page);
    assert.ok(shown.numStar >= 1);

    // The same page opened on the report: the lesson is in this learner's storage.
    await page.goto(shared.server.url + '?report', { waitUntil: 'domcontentloaded' });
    await waitForFirstFrame(page);
    await page.waitForTimeout(500);
    assert.equal((await state(page, 'Report', 'ReportController')).lessons, 1);
    const bars = await state(page, 'MinutesChart', 'BarChart');
    assert.ok(bars.values.at(-1) > 0, `today ${bars.values.at(-1)} minutes`);
    const plus = (await state(page, 'RightChart', 'LineChart')).series[0];
    assert.equal(plus.values[3], 90);  // nine of ten right
    // A row's labels are its children (docs/automation.md).
    const label = async (row, child) =>
      component((await describe(page, row)).children.find((c) => c.name === child), 'Text').text;
    assert.equal(await label('Missed_0', 'Value'), '1 of 10 wrong');
    assert.equal(await label('Misread_0', 'Title'), `${wrong.expected} read as ${(wrong.expected + 1) % 10}`);
    await page.screenshot({ path: join(OUTPUT_DIR, 'report-played.png') });

    const download = page.waitForEvent('download', { timeout: 5000 });
    await tapNode(page, cdp, 'ExportButton');
    const csv = await (await download).createReadStream();
    let bytes = '';
    for await (const chunk of csv) bytes += chunk;
    const rows = bytes.split('\r\n').filter((line) => line !== '');
    assert.equal(rows.length, 1 + 10, 'a header and one row a question');
    await page.waitForFunction(() => Module.orvaneDescribe('ExportNote')?.active, null, { timeout: 5000 });
    assert.match((await state(page, 'ExportPlace', 'Text')).text, /^Saved: .*practice-history\.csv$/);
    assert.deepEqual(errors, []);
    t.diagnostic(`${bars.values.at(-1).toFixed(2)} minutes today`);
  } finally {
    await context.close();
  }
});
