// What a phone user meets in the browser: the event log survives reloads in
// one piece (and takes in what earlier versions left aside), the back gesture
// and Escape reach the app without the page ever leaving, the home screen and
// the lesson fit a landscape phone and a 320-px window (a lesson played there by
// touch), and a second tab takes over from the first.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openApp, PHONE, useBrowser, waitForFirstFrame } from './harness.mjs';
import { playLesson, result } from './lesson-play.mjs';
import { centreOf, tap } from './touch.mjs';

const shared = useBrowser();
const describe = (page, name) => page.evaluate((node) => Module.orvaneDescribe(node), name);
const storedKeys = (page) => page.evaluate(() => Object.keys(localStorage));

test('ten reloads keep one event log with every event, and no stray key', async () => {
  // What an earlier version left: its bare log, and two logs its store had moved aside.
  const seed = () => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('orvane_events', JSON.stringify([[100, 'Topic_Click', '1', 1]]));
    localStorage.setItem('damaged-20260101-120000:orvane_events', JSON.stringify([[10, 'Lesson_Click', '1', 0]]));
    localStorage.setItem('damaged-20260101-130000:orvane_events', JSON.stringify([[50, 'End_Game', '1', 0]]));
  };
  const { context, page, lines, errors } = await openApp(shared.browser, shared.server.url, PHONE, { initScript: seed });
  try {
    const cdp = await context.newCDPSession(page);
    const count = () => page.evaluate(() => JSON.parse(localStorage.getItem('orvane_events').slice(1)).length);
    for (let reload = 0; reload < 10; ++reload) {
      const before = await count();
      await tap(cdp, centreOf(await describe(page, 'Topic_1')));
      await page.waitForFunction((n) => JSON.parse(localStorage.getItem('orvane_events').slice(1)).length === n + 1,
        before, { timeout: 5000 });
      await page.reload({ waitUntil: 'domcontentloaded' });
      await waitForFirstFrame(page);
    }
    const text = await page.evaluate(() => localStorage.getItem('orvane_events'));
    assert.equal(text[0], 's', 'the log is in the store\'s string form');
    const events = JSON.parse(text.slice(1));
    assert.deepEqual(events.slice(0, 3).map((e) => e[1]), ['Lesson_Click', 'End_Game', 'Topic_Click'],
      'the earlier logs, oldest first');
    assert.equal(events.filter((e) => e[1] === 'Topic_Click' && e[2] === '1' && e[3] === 1).length, 11);
    assert.deepEqual((await storedKeys(page)).filter((key) => key.startsWith('damaged-')), []);
    assert.deepEqual(lines.filter((line) => /fits no stored form/.test(line)), []);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

const BACK_KEY = 0;
const keyProbe = () => {
  globalThis.orvaneProbe = { keys: [], key(key, pressed) { if (pressed) this.keys.push(key); } };
};

// One press of the back key, as Escape or as the system back gesture (a step back in history).
async function pressBack(page, how) {
  const pressed = await page.evaluate(() => globalThis.orvaneProbe.keys.length);
  if (how === 'Escape') await page.keyboard.press('Escape');
  else await page.goBack({ waitUntil: 'commit' });
  await page.waitForFunction((n) => globalThis.orvaneProbe.keys.length === n + 1, pressed, { timeout: 5000 });
  await page.waitForTimeout(400);  // a dialog's show or hide animation
  assert.equal(await page.evaluate(() => globalThis.orvaneProbe.keys.at(-1)), BACK_KEY);
}

async function expectStays(page, url) {
  assert.equal(page.url(), url, 'the page has not navigated');
  assert.equal(await page.evaluate(() => typeof Module.orvaneDescribe), 'function', 'the app is still loaded');
}

test('the back gesture and Escape reach the app and the page never leaves by itself', async () => {
  const url = shared.server.url;
  const { context, page, errors } = await openApp(shared.browser, url, PHONE, { initScript: keyProbe });
  try {
    const cdp = await context.newCDPSession(page);
    await tap(cdp, centreOf(await describe(page, 'Topic_1')));
    await page.waitForFunction(() => Module.orvaneDescribe('LessonFrame')?.active, null, { timeout: 5000 });
    for (const how of ['back', 'back', 'Escape', 'back', 'Escape', 'Escape']) {
      await pressBack(page, how);
      await expectStays(page, url);
    }
    const lesson = url + '?lesson=1:0';
    await page.goto(lesson, { waitUntil: 'domcontentloaded' });
    await waitForFirstFrame(page);
    for (const how of ['back', 'Escape', 'back']) {
      await pressBack(page, how);
      await expectStays(page, lesson);
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// The key's meaning on each screen: one thing a press, the top one first.
test('back closes the lesson list, then asks "Leave?"; in a lesson it pauses', async () => {
  const url = shared.server.url;
  const { context, page, errors } = await openApp(shared.browser, url, PHONE, { initScript: keyProbe });
  const current = async () => (await describe(page, 'Dialogs'))?.components
    .find((c) => c.type === 'DialogController')?.current ?? null;
  try {
    const cdp = await context.newCDPSession(page);
    await tap(cdp, centreOf(await describe(page, 'Topic_1')));
    await page.waitForFunction(() => Module.orvaneDescribe('LessonFrame')?.active, null, { timeout: 5000 });
    await pressBack(page, 'back');
    assert.equal((await describe(page, 'LessonFrame')).active, false, 'the lesson list closed');
    assert.equal(await current(), null);
    await pressBack(page, 'Escape');
    assert.equal(await current(), 'QuitGameDialog');
    await pressBack(page, 'back');
    assert.equal(await current(), null, '"Leave?" closed, the home screen stays');
    await pressBack(page, 'back');
    assert.equal(await current(), 'QuitGameDialog');
    await tap(cdp, centreOf(await describe(page, 'YesButton')));
    await page.waitForFunction(() => !document.getElementById('left').hidden, null, { timeout: 5000 });
    await expectStays(page, url);

    const lesson = url + '?lesson=1:0';
    await page.goto(lesson, { waitUntil: 'domcontentloaded' });
    await waitForFirstFrame(page);
    await pressBack(page, 'back');
    assert.equal(await current(), 'PauseDialog', 'the back gesture pauses the lesson');
    await pressBack(page, 'Escape');
    assert.equal(await current(), null, 'and the next press goes on');
    await expectStays(page, lesson);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// Every pressable node that is showing, with its rectangle; what a scroll view
// holds counts with the scroll view's rectangle across and its own along it.
async function pressables(page, root) {
  const tree = await describe(page, root);
  const found = [];
  const walk = (node, viewport) => {
    if (!node.active) return;
    const [x, y, width, height] = node.rect;
    const scrolls = node.components.some((c) => /Scroll(View|Rect)$/.test(c.type));
    if (node.pressable && width > 0 && height > 0) found.push({ path: node.path, x, y, width, height, viewport });
    for (const child of node.children || []) walk(child, scrolls ? { x, y, width, height } : viewport);
  };
  walk(tree, null);
  return found;
}

// What of `root` that can be pressed is not wholly inside the window: scrolled
// content may lie beyond its view along the scroll, never across it.
async function offScreen(page, root, screen) {
  const outside = [];
  for (const target of await pressables(page, root)) {
    const across = target.x >= -0.5 && target.x + target.width <= screen.width + 0.5;
    const along = target.viewport
      ? target.y + target.height > target.viewport.y && target.y < target.viewport.y + target.viewport.height
        ? true : null
      : target.y >= -0.5 && target.y + target.height <= screen.height + 0.5;
    if (along === null) continue;
    if (!across || !along) outside.push(`${target.path} at ${[target.x, target.y, target.width, target.height].map(Math.round)}`);
  }
  return outside;
}

const LANDSCAPE = { width: 844, height: 390, scale: 3 };
const NARROW = { width: 320, height: 568, scale: 2 };

for (const [name, screen] of [['a landscape phone', LANDSCAPE], ['a 320x568 window', NARROW]]) {
  test(`the home screen fits ${name}: every pressable rectangle inside the window`, async () => {
    const { context, page, errors } = await openApp(shared.browser, shared.server.url, screen);
    try {
      await page.waitForTimeout(500);
      assert.deepEqual(await offScreen(page, 'Home', screen), []);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
}

const inside = ([x, y, width, height], [left, top, w, h]) =>
  x >= left - 0.5 && y >= top - 0.5 && x + width <= left + w + 0.5 && y + height <= top + h + 0.5;

// The marked box (the one to write next) wholly inside the question card.
async function markedBoxInCard(page) {
  const { marked } = (await describe(page, 'QuestionLayout')).components.find((c) => c.type === 'QuestionLayout');
  assert.ok(marked, 'a box is marked');
  const box = (await describe(page, marked)).rect;
  const card = (await describe(page, 'QuestionArea')).rect;
  assert.ok(inside(box, card), `${marked} at ${box.map(Math.round)} inside the card at ${card.map(Math.round)}`);
}

const questionShown = (page) => page.waitForFunction(() => {
  const state = Module.orvaneDescribe('Lesson')?.components.find((c) => c.type === 'GameController');
  return state?.timerRunning;
}, null, { timeout: 8000 });

// Each written form's first question: the bars, the pad and the buttons on
// the screen, and the box to write first inside the card.
const FORMS = [['addition', '1', 0], ['subtraction', '9', 0], ['long multiplication', '23', 0],
  ['long division', '31', 0], ['bracket division', '31', 1]];
for (const [name, screen] of [['a landscape phone', LANDSCAPE], ['a landscape phone at 1x', { ...LANDSCAPE, scale: 1 }],
  ['a 320x568 window', NARROW]]) {
  test(`the lesson fits ${name}: nothing pressable off screen, the first box in the card`, async () => {
    for (const [form, topic, style] of FORMS) {
      const { context, page, errors } = await openApp(shared.browser, `${shared.server.url}?lesson=${topic}:0`, screen,
        { initScript: `localStorage.setItem('division_type', 'i${style}');` });
      try {
        await questionShown(page);
        assert.deepEqual(await offScreen(page, 'Lesson', screen), [], form);
        await markedBoxInCard(page);
        assert.deepEqual(errors, [], form);
      } finally {
        await context.close();
      }
    }
  });
}

// Whole lessons by touch on a landscape phone, with real handwriting: each
// question starts with its first box to write in the card.
for (const [name, topic] of [['long multiplication', '23'], ['long division', '31']]) {
  test(`a lesson of ${name} by touch on a landscape phone`, async (t) => {
    const { context, page, errors } = await openApp(shared.browser, `${shared.server.url}?lesson=${topic}:0`, LANDSCAPE);
    try {
      const cdp = await context.newCDPSession(page);
      await playLesson(page, cdp, {
        onQuestion: async () => {
          assert.deepEqual(await offScreen(page, 'Lesson', LANDSCAPE), []);
          await markedBoxInCard(page);
        },
      });
      const shown = await result(page);
      assert.ok(shown.numStar >= 1, `a lesson answered by hand passes (${shown.score} points)`);
      assert.deepEqual(errors, []);
      t.diagnostic(`score ${shown.score}, ${shown.numStar} stars`);
    } finally {
      await context.close();
    }
  });
}

test('a second tab takes over and the first offers to play there again', async () => {
  const first = await openApp(shared.browser, shared.server.url, PHONE);
  try {
    const coverShown = (page) => page.evaluate(() => !document.getElementById('elsewhere').hidden);
    assert.equal(await coverShown(first.page), false);
    const second = await first.context.newPage();
    await second.goto(shared.server.url, { waitUntil: 'domcontentloaded' });
    await waitForFirstFrame(second);
    await first.page.waitForFunction(() => !document.getElementById('elsewhere').hidden, null, { timeout: 5000 });
    assert.equal(await coverShown(second), false);

    await Promise.all([first.page.waitForEvent('domcontentloaded'), first.page.click('#elsewhere button')]);
    await waitForFirstFrame(first.page);
    await second.waitForFunction(() => !document.getElementById('elsewhere').hidden, null, { timeout: 5000 });
    assert.equal(await coverShown(first.page), false);
    assert.deepEqual(first.errors, []);
  } finally {
    await first.context.close();
  }
});
