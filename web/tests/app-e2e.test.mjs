// The whole app in the browser on a tablet, by touch, from a fresh install:
// the first start's teaching offer is put off ("Later"), topic 1 is opened on
// the course map, its lesson 0 played with real handwriting (lesson-play.mjs),
// and back home the teaching offer comes once more, the lesson shows its stars, the
// crown and star totals and the next lesson are up, the rubies were credited,
// the daily gift pays once and a wearable is bought and worn. A reload is the
// restart: the wearable is still worn and the gift still taken.
//
// The 100 rubies a learner starts with buy any cheap wearable, so the test
// spends them down below the cheapest price first: the gloves bought at the
// end are paid for by the rubies the lesson and the gift earned.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { needsRealDigits, openApp, OUTPUT_DIR, TABLET, useBrowser, waitForFirstFrame } from './harness.mjs';
import { component, describe, lesson, playLesson, result, tapNode } from './lesson-play.mjs';

const shared = useBrowser();

const START_RUBIES = 100;
const FIRST_BUYS_PRICE = 60 + 25;  // Hat_2 and Shawl_0 leave 15, less than the cheapest wearable
const GLOVES_PRICE = 20;           // Gloves_0

const until = (page, predicate, arg) => page.waitForFunction(predicate, arg, { timeout: 8000 });
const text = async (page, name) => component(await describe(page, name), 'Text').text;
const balance = async (page) => Number(component(await describe(page, 'RubyBalance'), 'CurrencyBallance').balance);
const state = async (page, name, type) => component(await describe(page, name), type);
const inTree = (node, name) => node.name === name ? node : (node.children ?? []).map((c) => inTree(c, name)).find(Boolean);

// Opens a dialog by its button and waits until it has shown.
async function openDialog(page, cdp, button, dialog) {
  await tapNode(page, cdp, button);
  await until(page, (name) => Module.orvaneDescribe(name)?.components.some((c) => c.isShowing === true), dialog);
  await page.waitForTimeout(400);  // the show animation
}
async function closeDialog(page, cdp, dialog) {
  await tapNode(page, cdp, 'CloseButton');
  await until(page, (name) => Module.orvaneDescribe(name) === null, dialog);
}
async function buy(page, cdp, entry) {
  await tapNode(page, cdp, `${entry}_Buy`);
  await page.waitForTimeout(100);
}
async function openTopicOne(page, cdp) {
  await tapNode(page, cdp, 'Topic_1');
  await until(page, () => Module.orvaneDescribe('LessonFrame')?.active);
  await page.waitForTimeout(300);
}

test('the whole app by touch: a lesson by hand, its rewards spent, kept over a reload', needsRealDigits, async (t) => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, TABLET, { firstStart: true });
  try {
    const cdp = await context.newCDPSession(page);
    // A first start offers teaching before anything else: later.
    await until(page, () => Module.orvaneDescribe('TeachOfferDialog') !== null);
    assert.equal(component(inTree(await describe(page, 'TeachOfferDialog'), 'Message'), 'Text').text,
      'Write each number once first. Then I will read your numbers well.');
    await page.waitForTimeout(400);
    await tapNode(page, cdp, 'NoButton');
    await until(page, () => Module.orvaneDescribe('TeachOfferDialog') === null);
    assert.equal(await text(page, 'CrownText'), '0');
    assert.equal(await text(page, 'StarText'), '0');
    assert.equal(await balance(page), START_RUBIES);
    assert.equal((await state(page, 'Topic_2', 'TopicButton')).locked, true);

    // Spent down: the gloves cost more than what is left, so their buy does nothing.
    await openDialog(page, cdp, 'ShopButton', 'PetShopDialog');
    await buy(page, cdp, 'Hat_2');
    await tapNode(page, cdp, 'ShawlsTab');
    await buy(page, cdp, 'Shawl_0');
    await tapNode(page, cdp, 'GlovesTab');
    await buy(page, cdp, 'Gloves_0');
    assert.equal((await state(page, 'Gloves_0', 'PetItem')).owned, false);
    assert.equal(await balance(page), START_RUBIES - FIRST_BUYS_PRICE);
    await closeDialog(page, cdp, 'PetShopDialog');

    // Topic 1, lesson 0, played by hand.
    await openTopicOne(page, cdp);
    assert.equal((await state(page, 'Lesson_1', 'LessonButton')).open, false);
    await tapNode(page, cdp, 'LessonStart_0');
    await until(page, () => Module.orvaneDescribe('Lesson') !== null);
    await playLesson(page, cdp);
    const shown = await result(page);
    assert.ok(shown.success && shown.numStar >= 1, `a lesson answered by hand passes (${shown.score} points)`);
    assert.ok(shown.rubies >= 1, `${shown.rubies} rubies`);
    // NEXT starts lesson 1; its pause dialog goes home.
    await tapNode(page, cdp, 'NextButton');
    await until(page, () => Module.orvaneDescribe('Lesson')?.components.find((c) => c.type === 'GameController').lessonIndex === 1);
    assert.equal((await lesson(page)).topicID, '1');
    await page.waitForTimeout(500);  // the screen fader
    await openDialog(page, cdp, 'PauseButton', 'PauseDialog');
    await tapNode(page, cdp, 'HomeButton');
    await until(page, () => Module.orvaneDescribe('CrownText') !== null);
    // Back home after the first finished lesson, the teaching screen is offered once more: later.
    await until(page, () => Module.orvaneDescribe('TeachOfferDialog') !== null);
    await page.waitForTimeout(400);
    await tapNode(page, cdp, 'NoButton');
    await until(page, () => Module.orvaneDescribe('TeachOfferDialog') === null);

    // Home: the stars, the crown, the next lesson and topic, the rubies.
    assert.equal(await text(page, 'CrownText'), '1');
    assert.equal(await text(page, 'StarText'), String(shown.numStar));
    assert.equal(await balance(page), START_RUBIES - FIRST_BUYS_PRICE + shown.rubies);
    assert.equal((await state(page, 'Topic_2', 'TopicButton')).locked, false);
    await openTopicOne(page, cdp);
    assert.equal((await state(page, 'Lesson_0', 'LessonButton')).stars, shown.numStar);
    assert.equal((await state(page, 'Lesson_1', 'LessonButton')).open, true);
    assert.equal((await state(page, 'LessonScrollview', 'SnapScrollRect')).index, 1, 'opens on the open lesson');
    await tapNode(page, cdp, 'CloseLessons');
    await until(page, () => !Module.orvaneDescribe('LessonFrame')?.active);

    // The gift pays once.
    await openDialog(page, cdp, 'GiftButton', 'GiftDialog');
    const gift = (await state(page, 'GiftDialog', 'GiftDialog')).rewardRuby;
    assert.ok(gift >= 10 && gift <= 29, `${gift} rubies`);
    await tapNode(page, cdp, 'ClaimButton');
    await until(page, () => Module.orvaneDescribe('GiftDialog') === null);
    const earned = START_RUBIES - FIRST_BUYS_PRICE + shown.rubies + gift;
    assert.equal(await balance(page), earned);
    assert.equal((await state(page, 'GiftButton', 'DailyGift')).hasGift, false);
    await tapNode(page, cdp, 'GiftButton');
    await page.waitForTimeout(500);
    assert.equal(await describe(page, 'GiftDialog'), null, 'a taken gift opens nothing');

    // The gloves, bought with what was earned, and worn.
    await openDialog(page, cdp, 'ShopButton', 'PetShopDialog');
    await tapNode(page, cdp, 'GlovesTab');
    await buy(page, cdp, 'Gloves_0');
    await tapNode(page, cdp, 'Gloves_0_Equip');
    await page.waitForTimeout(200);
    assert.equal((await state(page, 'Pet', 'Pet')).gloves, 0);
    assert.equal(await balance(page), earned - GLOVES_PRICE);
    await page.screenshot({ path: join(OUTPUT_DIR, 'app-e2e-shop.png') });

    // The restart keeps it all.
    const day = new Date().toDateString();
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await describe(page, 'TeachOfferDialog'), null, 'the teaching screen is offered once');
    assert.equal(await text(page, 'CrownText'), '1');
    assert.equal(await text(page, 'StarText'), String(shown.numStar));
    assert.equal(await balance(page), earned - GLOVES_PRICE);
    if (new Date().toDateString() === day)  // past local midnight a new gift is due
      assert.equal((await state(page, 'GiftButton', 'DailyGift')).hasGift, false);
    await openDialog(page, cdp, 'ShopButton', 'PetShopDialog');
    assert.equal((await state(page, 'Pet', 'Pet')).gloves, 0);
    await tapNode(page, cdp, 'GlovesTab');
    assert.equal((await state(page, 'Gloves_0', 'PetItem')).equipped, true);
    assert.deepEqual(errors, []);
    t.diagnostic(`score ${shown.score}, ${shown.numStar} stars, ${shown.rubies} + ${gift} rubies earned`);
  } finally {
    await context.close();
  }
});
