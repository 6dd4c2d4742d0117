// The app in a real browser: it renders sharp at phone and tablet sizes and
// follows a turn to landscape, the back key (Escape, or the system back
// gesture) reaches it, its music plays, and every packaged sound and font loads.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { MAX_BACKING_RATIO, openApp, OUTPUT_DIR, PHONE, SOURCE_DIR, TABLET, useBrowser } from './harness.mjs';

const shared = useBrowser();

// Colour census of the canvas on a coarse grid, in device pixels.
function census(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const { width, height } = canvas;
    const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    const at = (x, y) => {
      const i = 4 * (Math.floor(y) * width + Math.floor(x));
      return [pixels[i], pixels[i + 1], pixels[i + 2]];
    };
    const colours = new Set();
    let ink = 0;
    for (let y = 0; y < height; y += 4) {
      for (let x = 0; x < width; x += 4) {
        const [r, g, b] = at(x, y);
        colours.add((r << 16) | (g << 8) | b);
        if (r + g + b < 300) ++ink;
      }
    }
    // The left edge below the header: the scene's background (a phone's bottom corner holds the band
    // of the gift and video buttons).
    return { width, height, colours: colours.size, ink, edge: at(2, Math.floor(height * 0.6)) };
  });
}

for (const [name, screen] of [['phone', PHONE], ['tablet', TABLET]]) {
  test(`renders the home screen on a ${name} (${screen.width}x${screen.height} @${screen.scale}x)`, async (t) => {
    const { context, page, errors } = await openApp(shared.browser, shared.server.url, screen);
    try {
      await page.waitForTimeout(300);
      await page.screenshot({ path: join(OUTPUT_DIR, `${name}.png`) });
      const seen = await census(page);
      const backing = Math.min(screen.scale, MAX_BACKING_RATIO);
      assert.equal(seen.width, screen.width * backing, 'backing store at devicePixelRatio, at most 2');
      assert.equal(seen.height, screen.height * backing);
      assert.deepEqual(seen.edge, [0xff, 0xf7, 0xe8], 'scene background');
      assert.ok(seen.ink > 200, `text drawn in ink (${seen.ink} samples)`);
      assert.ok(seen.colours > 50, `anti-aliased text and shapes (${seen.colours} colours)`);
      const hidden = await page.evaluate(() => document.getElementById('loading').classList.contains('done'));
      assert.ok(hidden, 'loading indicator removed after the first frame');
      assert.deepEqual(errors, []);
      t.diagnostic(`screenshot ${join(OUTPUT_DIR, `${name}.png`)}`);
    } finally {
      await context.close();
    }
  });
}

test('turning the phone to landscape resizes the canvas and the scene', async () => {
  const { context, page } = await openApp(shared.browser, shared.server.url, PHONE);
  try {
    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    await page.waitForFunction(([w, h]) => {
      const canvas = document.getElementById('canvas');
      return canvas.width === w && canvas.height === h;
    }, [PHONE.height * MAX_BACKING_RATIO, PHONE.width * MAX_BACKING_RATIO], { timeout: 5000 });
    await page.waitForTimeout(200);
    await page.screenshot({ path: join(OUTPUT_DIR, 'phone-landscape.png') });
    const seen = await census(page);
    assert.ok(seen.ink > 200, `the scene is drawn again (${seen.ink} ink samples)`);
  } finally {
    await context.close();
  }
});

test('Escape and the system back gesture arrive as the back key', async () => {
  const probe = () => {
    globalThis.orvaneProbe = { keys: [], key(key, pressed) { this.keys.push([key, pressed]); } };
  };
  // On the bench, whose back key does not close the app.
  const { context, page } = await openApp(shared.browser, shared.server.url + '?bench', PHONE, { initScript: probe });
  const BACK = [[0, 1], [0, 0]];
  try {
    await page.keyboard.press('Escape');
    assert.deepEqual(await page.evaluate(() => globalThis.orvaneProbe.keys), BACK);
    await page.goBack();
    await page.waitForFunction(() => globalThis.orvaneProbe.keys.length === 4);
    assert.deepEqual(await page.evaluate(() => globalThis.orvaneProbe.keys), [...BACK, ...BACK]);
    assert.equal(new URL(page.url()).origin, new URL(shared.server.url).origin, 'the page stays');
    await page.keyboard.press('a');
    assert.deepEqual((await page.evaluate(() => globalThis.orvaneProbe.keys)).slice(4), [[1, 1], [1, 0]]);
  } finally {
    await context.close();
  }
});

// Headless Chromium lets sound start without a gesture, so what this shows is
// the decoding and playing of a packaged (Ogg) clip, not the resume on touch.
test('the home music plays from the packaged clip', async () => {
  const { page, context } = await openApp(shared.browser, shared.server.url, PHONE);
  try {
    await page.waitForFunction(() => Module.orvaneAudio.channels.some((c) => c && c.clip === 'music_home' && c.source !== null),
      null, { timeout: 5000 });
    const source = await page.evaluate(() => {
      const channel = Module.orvaneAudio.channels.find((c) => c && c.clip === 'music_home');
      return { state: Module.orvaneAudio.context.state, seconds: channel.source.buffer.duration, loop: channel.source.loop };
    });
    assert.equal(source.state, 'running');
    assert.ok(source.seconds > 5, `a decoded music loop (${source.seconds} s)`);
    assert.equal(source.loop, true);
  } finally {
    await context.close();
  }
});

// Seconds of a PCM WAV file, from its header (fmt chunk's byte rate, data chunk's size).
function wavSeconds(file) {
  const bytes = readFileSync(file);
  let byteRate = 0;
  for (let at = 12; at + 8 <= bytes.length; at += 8 + bytes.readUInt32LE(at + 4)) {
    const id = bytes.toString('ascii', at, at + 4);
    if (id === 'fmt ') byteRate = bytes.readUInt32LE(at + 16);
    if (id === 'data') return bytes.readUInt32LE(at + 4) / byteRate;
  }
  throw new Error(`${file}: no data chunk`);
}

// The web build repacks the sounds (Vorbis, or WAV where that is smaller): each
// must decode in the browser to the length of the clip it was made from.
test('every packaged sound decodes to the length of its source', async () => {
  const soundsDir = join(SOURCE_DIR, 'resources', 'sounds');
  const names = readdirSync(soundsDir).filter((f) => f.endsWith('.wav')).map((f) => f.slice(0, -4));
  const { page, context } = await openApp(shared.browser, shared.server.url, PHONE);
  try {
    const decoded = await page.evaluate(async (clips) => {
      const seconds = {};
      for (const name of clips) {
        const buffer = await Module.orvaneAudio.clip(name);
        seconds[name] = buffer ? buffer.duration : null;
      }
      return seconds;
    }, names);
    for (const name of names) {
      const expected = wavSeconds(join(soundsDir, name + '.wav'));
      assert.ok(decoded[name] !== null, `${name} decodes`);
      assert.ok(Math.abs(decoded[name] - expected) < 0.02, `${name}: ${decoded[name]} s decoded, ${expected} s recorded`);
    }
  } finally {
    await context.close();
  }
});

// Fonts are repacked too (WOFF2): both weights must load, or text would fall back to a stand-in.
test('both packaged font weights load as the family the canvas draws with', async () => {
  const { page, context } = await openApp(shared.browser, shared.server.url, PHONE);
  try {
    const faces = await page.evaluate(() => [...document.fonts]
      .filter((face) => face.family === 'Orvane').map((face) => `${face.weight} ${face.status}`).sort());
    assert.deepEqual(faces, ['400 loaded', '700 loaded']);
  } finally {
    await context.close();
  }
});
