// Learners in the browser: an install of the current release becomes the first
// learner with every key, two learners on the page's store never mix, and a
// learner file made in the browser is added natively and back, byte for byte.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { appStorage, launchBrowser, NATIVE_BUILD_DIR, openApp, openChecks, PHONE, serve, waitForFirstFrame, waitForLine } from './harness.mjs';

// localStorage of the current release's web app after a lesson played by hand, a
// wearable bought, sound off, a relaxed countdown and bracket division.
const FIXTURE = JSON.parse(readFileSync(new URL('./fixtures/single-learner-storage.json', import.meta.url)));
const NATIVE_FIXTURE = join(NATIVE_BUILD_DIR, '..', 'tests', 'data', 'single-learner-store.db');
const TOOL = join(NATIVE_BUILD_DIR, 'tools', 'learner_file');

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  server = await serve();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The learners checks page; `run(command)` is one LearnersCommand.
async function openLearners() {
  const checks = await openChecks(browser, { folder: 'web-learners-checks' });
  await waitForLine(checks.lines, /^web learners checks: ready$/, 20000);
  const run = (command) => checks.page.evaluate(
    (c) => JSON.parse(Module.ccall('LearnersCommand', 'string', ['string'], [JSON.stringify(c)])), command);
  return { ...checks, run };
}

function tool(...args) {
  assert.ok(existsSync(TOOL), `${TOOL} is missing: build the native tools first (scripts/build asan)`);
  return execFileSync(TOOL, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] }).trim();
}

test('an install of the current release is the first learner with every key equal', async () => {
  const seed = (stored) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
  };
  const { context, page, errors } = await openApp(browser, server.url, PHONE, { initScript: [seed, FIXTURE] });
  try {
    await waitForFirstFrame(page);
    const seen = await appStorage(page);
    for (const [key, value] of Object.entries(FIXTURE))
      if (key !== 'orvane_events') assert.equal(seen[key], value, key);
    const raw = await page.evaluate(() => Object.fromEntries(Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));
    assert.equal(raw['learner-1:numstar_topic1_lesson0'], 'i3', 'the progress is the first learner\'s');
    assert.equal(raw.numstar_topic1_lesson0, undefined, 'and no longer the device\'s');
    assert.equal(raw.sound_enabled, 'i0', 'the device keeps its settings');
    assert.equal(JSON.parse(raw.learners.slice(1)).current, '1');
    const stars = await page.evaluate(() => Module.orvaneDescribe('StarText').components.find((c) => c.type === 'Text').text);
    assert.equal(stars, '3', 'the home screen shows the adopted progress');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('two learners on the page never mix, and the current one is kept across reloads', async () => {
  const { page, run, lines, close } = await openLearners();
  try {
    await run({ do: 'start' });
    const mia = (await run({ do: 'all' })).current;
    await run({ do: 'set', key: 'numstar_topic1_lesson0', i: 3 });
    await run({ do: 'set', key: 'own_patterns', s: 'mia' });
    await run({ do: 'set', key: 'sound_enabled', i: 0 });
    const { id: ben } = await run({ do: 'add', name: 'Ben', picture: 'pet:1' });
    assert.deepEqual(await run({ do: 'switch', id: ben }), { ok: true });
    assert.deepEqual(await run({ do: 'get', key: 'numstar_topic1_lesson0' }), {});
    assert.deepEqual(await run({ do: 'get', key: 'own_patterns' }), {});
    assert.deepEqual(await run({ do: 'get', key: 'sound_enabled' }), { i: 0 }, 'the device\'s settings are shared');
    await run({ do: 'set', key: 'coins', s: 'ben' });
    await run({ do: 'lessons', count: 2, topic: '1' });
    await run({ do: 'switch', id: mia });
    assert.deepEqual(await run({ do: 'get', key: 'coins' }), {});
    assert.deepEqual(await run({ do: 'history' }), { count: 0 });
    assert.deepEqual(await run({ do: 'get', key: 'own_patterns' }), { s: 'mia' });
    await run({ do: 'switch', id: ben });

    lines.length = 0;
    await page.reload();
    await waitForLine(lines, /^web learners checks: ready$/, 20000);
    await run({ do: 'start' });
    const all = await run({ do: 'all' });
    assert.equal(all.current, ben);
    assert.deepEqual(all.learners, [[mia, '', ''], [ben, 'Ben', 'pet:1']]);
    assert.deepEqual(await run({ do: 'history' }), { count: 2 });
    const keys = await page.evaluate(() => Object.keys(localStorage).sort());
    assert.ok(keys.includes(`learner-${ben}:coins`) && keys.includes(`learner-${mia}:own_patterns`), keys.join(' '));
  } finally {
    await close();
  }
});

test('a learner saved in the browser is added natively and back with every key and lesson', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'orvane-learner-file-'));
  const { run, close } = await openLearners();
  try {
    await run({ do: 'start' });
    const { id: ana } = await run({ do: 'add', name: 'Ana Zoë', picture: 'colour:red' });
    await run({ do: 'switch', id: ana });
    await run({ do: 'set', key: 'numstar_topic2_lesson1', i: -2147483648 });
    await run({ do: 'set', key: 'volume', f: 0.1 });
    await run({ do: 'set', key: 'own_patterns', s: '[{"number":7}]\n\ttäglich %20' });
    await run({ do: 'lessons', count: 30, topic: '+x' });
    const web = (await run({ do: 'save', id: ana })).hex;
    writeFileSync(join(folder, 'web.orvane'), Buffer.from(web, 'hex'));

    // Natively: added to a data folder, saved again.
    const data = join(folder, 'data');
    const added = tool('add', data, join(folder, 'web.orvane'));
    tool('save', data, added, join(folder, 'native.orvane'));
    const native = readFileSync(join(folder, 'native.orvane'));
    assert.equal(native.toString('hex'), web, 'the native install keeps every key and lesson');
    assert.match(tool('list', data), new RegExp(`^${added}\tAna Zoë\tcolour:red$`, 'm'));

    // And back into the browser.
    const { id: back } = await run({ do: 'addFile', hex: native.toString('hex') });
    assert.equal((await run({ do: 'save', id: back })).hex, web);

    // The other way: the current release's native store, adopted, then saved and carried to the browser.
    const adopted = join(folder, 'adopted');
    execFileSync('mkdir', ['-p', adopted]);
    writeFileSync(join(adopted, 'preferences.db'), readFileSync(NATIVE_FIXTURE));
    tool('save', adopted, '1', join(folder, 'fixture.orvane'));
    const fixture = readFileSync(join(folder, 'fixture.orvane')).toString('hex');
    const { id: carried } = await run({ do: 'addFile', hex: fixture });
    assert.equal((await run({ do: 'save', id: carried })).hex, fixture, 'native to web keeps every key');

    // A damaged file changes nothing.
    const before = await run({ do: 'all' });
    const cut = await run({ do: 'addFile', hex: web.slice(0, web.length / 2) });
    assert.match(cut.error, /damaged/);
    assert.deepEqual(await run({ do: 'all' }), before);
    t.diagnostic(`a learner file of 30 lessons: ${web.length / 2} bytes`);
  } finally {
    rmSync(folder, { recursive: true, force: true });
    await close();
  }
});

test('a file is saved as a download and picked through the browser\'s file dialog', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'orvane-file-exchange-'));
  const { page, run, lines, close } = await openLearners();
  try {
    const bytes = Buffer.from('orvane-learner 1\n\u0000\u00ff end', 'latin1');
    const [download, answer] = await Promise.all([
      page.waitForEvent('download'),
      run({ do: 'download', name: 'Mia.orvane', hex: bytes.toString('hex') }),
    ]);
    assert.deepEqual(answer, { saved: 'Mia.orvane' });
    assert.equal(download.suggestedFilename(), 'Mia.orvane');
    const path = join(folder, 'Mia.orvane');
    await download.saveAs(path);
    assert.deepEqual(readFileSync(path), bytes);

    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), run({ do: 'pick' })]);
    await chooser.setFiles(path);
    const [, hex] = await waitForLine(lines, /^web learners checks: picked ([0-9a-f]*)$/, 5000);
    assert.equal(hex, bytes.toString('hex'));
  } finally {
    rmSync(folder, { recursive: true, force: true });
    await close();
  }
});
