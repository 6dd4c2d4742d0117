// The browser store fuzzed for 20 s (ORVANE_FUZZ_SECONDS): each round fills
// localStorage with random keys and values (the store's tagged forms, near
// misses, junk, an interrupted transaction's journal, whole or broken) and
// loads the store page with a new seed, whose start must take it and whose
// random operations must read back as a model says (WebStoreFuzz.cpp).
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { DIST_DIR, launchBrowser, serve, waitForLine } from './harness.mjs';

const SECONDS = Number(process.env.ORVANE_FUZZ_SECONDS || 20);

let browser;
let server;
before(async () => {
  browser = await launchBrowser();
  server = await serve(join(DIST_DIR, '..', 'web-store-fuzz'));
});
after(async () => {
  await server?.close();
  await browser?.close();
});

// A small seeded generator, so a failing round can be played again from its seed.
function generator(seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13; state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5; state >>>= 0;
    return state;
  };
  const pick = (n) => next() % n;
  const text = (most, alphabet) => Array.from({ length: pick(most + 1) }, () => alphabet[pick(alphabet.length)]).join('');
  return { pick, text };
}

const CHARS = ['a', 'z', '0', '9', '-', '.', 'e', 'E', '+', ' ', 'i', 'f', 's', 'b', '\u0000', '\u00e9', '\u00ff', '\u0100',
  '\u4e2d', '\u{1F600}', '"', '\\', '{', '}', '[', ']', ':', ','];

// A value as the store writes them, or one that nearly fits, or anything.
function value(random) {
  const { pick, text } = random;
  switch (pick(8)) {
    case 0: return 'i' + String(pick(2) ? -pick(2147483648) : pick(4294967296));
    case 1: return 'i' + text(12, ['0', '1', '9', '-', ' ', 'x']);
    case 2: return 'f' + [String(pick(1e6) / 7), 'NaN', 'Infinity', '', ' 1', '1e999', text(6, CHARS)][pick(7)];
    case 3: return 's' + text(20, CHARS);
    case 4: return 'b' + text(20, CHARS);
    case 5: return text(10, CHARS);
    case 6: return JSON.stringify({ clear: pick(2) === 0, changes: [[text(4, CHARS), pick(2) ? null : 's' + text(5, CHARS)]] });
    default: return '';
  }
}

function contents(seed) {
  const random = generator(seed);
  const items = [];
  const keys = ['rubies', 'i', 's', '', 'learner-2:rubies', 'damaged-1:x', 'k\u0000ey'];
  for (let n = random.pick(30); n > 0; --n) {
    const key = random.pick(3) ? keys[random.pick(keys.length)] : random.text(6, CHARS);
    items.push([key, value(random)]);
  }
  // An interrupted commit: a journal whole, broken, or of the wrong shape.
  if (random.pick(3) === 0) {
    const journal = [JSON.stringify({ clear: false, changes: [['rubies', 'i7'], ['s', null]] }),
      JSON.stringify({ clear: true, changes: [] }), '{"clear":', '[]', 'null'][random.pick(5)];
    items.push(['preferences_journal', journal]);
  }
  return items;
}

test('the browser store takes random localStorage and random use without a fault', async (t) => {
  const context = await browser.newContext();
  const page = await context.newPage();
  const lines = [];
  const errors = [];
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => errors.push(String(error)));
  let rounds = 0;
  try {
    const end = Date.now() + SECONDS * 1000;
    for (let seed = 1; Date.now() < end; ++seed, ++rounds) {
      await page.goto(server.url + 'blank.html');
      await page.evaluate((items) => {
        localStorage.clear();
        for (const [key, stored] of items) localStorage.setItem(key, stored);
      }, contents(seed));
      lines.length = 0;
      await page.goto(`${server.url}?seed=${seed}`);
      const [, failed] = await waitForLine(lines, /^store fuzz: \d+ operations, (\d+) failed$/, 20000);
      assert.deepEqual(lines.filter((line) => line.startsWith('FAILED')), [], `seed ${seed}`);
      assert.equal(Number(failed), 0, `seed ${seed}`);
      assert.deepEqual(errors, [], `seed ${seed}`);
    }
    t.diagnostic(`${rounds} rounds in ${SECONDS} s`);
    assert.ok(rounds > 0);
  } finally {
    await context.close();
  }
});
