// The remote configuration in the browser: a ConfigController of the web
// build fetches from a server this test starts on 127.0.0.1 (a check page,
// web/tests/wasm/WebConfigChecks.cpp, names it in its address). A good answer
// is applied and stored unchanged; a malformed, oversized (10 MB, or a gzip
// bomb that unpacks to 256 MiB), silent or wrongly typed answer leaves the
// configuration and the stored text as they were; neither a frame nor any
// other task of the page's main thread takes longer than 50 ms meanwhile.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { DIST_DIR, launchBrowser, serve, waitForLine } from './harness.mjs';

const GOOD = '{"rewardedVideoAmount": 3}';
const STORED_KEY = 'game_config_7';

let browser;
let checks;
before(async () => {
  browser = await launchBrowser();
  checks = await serve(join(DIST_DIR, '..', 'web-config-checks'));
});
after(async () => {
  await browser?.close();
  await checks?.close();
});

// Answers every request with { status, body, headers }, or never (silent).
async function configServer({ status = 200, body = '', headers = {}, silent = false }) {
  const requests = [];
  const sockets = new Set();
  const server = createServer((request, response) => {
    requests.push(request.url);
    if (silent) return;
    response.writeHead(status, { 'Content-Type': 'text/plain', 'Access-Control-Allow-Origin': '*', ...headers });
    response.end(typeof body === 'function' ? body() : body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    root: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(done);
    }),
  };
}

// Runs the check page against the server; `stored` is put in the page's store first.
async function runChecks(answer, stored) {
  const server = await configServer(answer);
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    if (stored !== undefined) {
      // The web store keeps a text as "s" and the text.
      await page.addInitScript(([key, text]) => localStorage.setItem(key, 's' + text), [STORED_KEY, stored]);
    }
    await page.goto(`${checks.url}?root=${encodeURIComponent(server.root)}`);
    const [, json] = await waitForLine(lines, /^web config checks: (.*)$/, 30000);
    return { report: JSON.parse(json), requests: server.requests };
  } finally {
    await context.close();
    await server.close();
  }
}

test('a received configuration is applied and stored unchanged', async (t) => {
  const text = '{"adUnits": {"androidRewarded": "unit-7"}, "rewardedVideoPeriod": 120, "rewardedVideoAmount": 9, ' +
    '"androidPackageID": "org.example.app", "futureMember": [1, 2]}';
  const { report, requests } = await runChecks({ body: text });
  assert.deepEqual(requests, ['/7/config.txt']);
  assert.equal(report.rewardedVideoPeriod, 120);
  assert.equal(report.rewardedVideoAmount, 9);
  assert.equal(report.androidPackageID, 'org.example.app');
  assert.equal(report.adUnits.androidRewarded, 'unit-7');
  assert.equal(report.stored, text);
  assertNoStall(t, report);
});

// Neither a frame nor another task of the main thread (the fetch's own work runs between frames) over 50 ms.
function assertNoStall(t, report) {
  assert.ok(report.longestTaskMs >= 0, 'the browser reports long tasks');
  assert.ok(report.longestFrameMs < 50, `longest frame ${report.longestFrameMs} ms`);
  assert.ok(report.longestTaskMs < 50, `a main-thread task of ${report.longestTaskMs} ms`);
  t.diagnostic(`longest frame ${report.longestFrameMs.toFixed(2)} ms over ${report.frames} frames, ` +
    `longest task ${report.longestTaskMs.toFixed(0)} ms (0: none over 50 ms)`);
}

// 256 MiB of zeros in about 256 KB, sent gzip-encoded: the browser unpacks it as it reads. Made once.
let bomb;
const gzipBomb = () => (bomb ??= gzipSync(Buffer.alloc(256 * 1024 * 1024), { level: 9 }));

const FAULTS = [
  { name: 'that is malformed', answer: { body: '{"rewardedVideoAmount": 4,' }, logged: 'not a JSON object' },
  { name: '10 MB long', answer: { body: 'x'.repeat(10 * 1024 * 1024) }, logged: 'larger than 64 KiB' },
  { name: 'that is a gzip bomb', answer: { body: gzipBomb, headers: { 'Content-Encoding': 'gzip' } },
    logged: 'larger than 64 KiB' },
  { name: 'never sent', answer: { silent: true }, logged: 'Error: GetDataFromServer - ' },
  { name: 'of the wrong JSON type', answer: { body: '{"rewardedVideoAmount": "nine"}' }, logged: 'not a 32-bit integer' },
  { name: 'with HTTP 404', answer: { status: 404, body: '{}' }, logged: 'HTTP 404' },
];

for (const fault of FAULTS) {
  test(`an answer ${fault.name} changes nothing`, async (t) => {
    const { report, requests } = await runChecks(fault.answer, GOOD);
    assert.equal(requests.length, 1);
    assert.equal(report.rewardedVideoAmount, 3, 'the stored configuration stays in use');
    assert.equal(report.androidPackageID, 'org.orvane.scene');
    assert.equal(report.stored, GOOD);
    assert.ok(report.log.some((line) => line.includes(fault.logged)), `log: ${report.log.join(' | ')}`);
    assertNoStall(t, report);
  });
}
