// The web platform services where they run: the cipher gives the bytes of the
// shared vector (the same the OpenSSL cipher gives natively), the store keeps
// typed values, a stored value survives a reload, and the app starts offline.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, MAX_BACKING_RATIO, openApp, openChecks, PHONE, serve, waitForFirstFrame, waitForLine } from './harness.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

test('cipher vector and typed store values in the browser', async (t) => {
  const { lines, close } = await openChecks(browser);
  try {
    const [, passed, failed] = await waitForLine(lines, /^web platform checks: (\d+) passed, (\d+) failed$/, 20000);
    assert.deepEqual(lines.filter((line) => line.startsWith('FAILED')), []);
    assert.equal(Number(failed), 0);
    assert.ok(Number(passed) > 20);
    t.diagnostic(`${passed} checks passed in the browser`);
  } finally {
    await close();
  }
});

test('web requests answer asynchronously, with the body or the HTTP error', async () => {
  const { lines, close } = await openChecks(browser);
  try {
    await waitForLine(lines, /^web platform checks: \d+ passed/, 20000);
    const summary = lines.findIndex((line) => /^web platform checks: \d+ passed/.test(line));
    const [found] = await waitForLine(lines, /^web platform checks: fetched index\.html, \d+ bytes$/);
    const [missing] = await waitForLine(lines, /^web platform checks: fetch failed: no-such-file\.txt: HTTP 404$/);
    assert.ok(lines.indexOf(found) > summary && lines.indexOf(missing) > summary, 'answers come after main returned');
  } finally {
    await close();
  }
});

test('values written through the preferences store survive a reload', async () => {
  const { page, lines, close } = await openChecks(browser);
  try {
    await waitForLine(lines, /^web platform checks: visit 1 kept ""$/, 20000);
    lines.length = 0;
    await page.reload();
    await waitForLine(lines, /^web platform checks: visit 2 kept "Grüße #1"$/, 20000);
    assert.equal(await page.evaluate(() => localStorage.getItem('web_checks_visit')), 'i2');
  } finally {
    await close();
  }
});

test('the wall clock is the local time of the page clock', async () => {
  // 2026-01-02 03:04:05 UTC is 04:04:05 in Berlin (UTC+1 in winter).
  const utc = Date.UTC(2026, 0, 2, 3, 4, 5) / 1000;
  const { lines, close } = await openChecks(browser, {
    contextOptions: { timezoneId: 'Europe/Berlin' },
    prepare: (page) => page.clock.setFixedTime(utc * 1000),
  });
  try {
    const [, seconds] = await waitForLine(lines, /^web platform checks: local clock (\d+\.\d+)$/, 20000);
    assert.equal(Number(seconds), utc + 3600);
  } finally {
    await close();
  }
});

test('with the network cut after the first load, a reload still starts', async () => {
  const server = await serve();
  const { context, page, errors } = await openApp(browser, server.url, PHONE);
  try {
    // The service worker has cached everything once it controls the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    await server.close();
    await context.setOffline(true);
    await page.reload();
    await waitForFirstFrame(page);
    const drawn = await page.evaluate(() => document.getElementById('canvas').width);
    assert.equal(drawn, PHONE.width * MAX_BACKING_RATIO);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
