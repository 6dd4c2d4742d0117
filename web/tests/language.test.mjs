// The app in the browser's language: a French browser (navigator.languages)
// gets the French catalogue, and the lesson's spoken instruction reaches the
// Web Speech API, observed through a speechSynthesis the test installs
// before the page loads.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openApp, PHONE, TABLET, useBrowser } from './harness.mjs';
import { component, describe } from './lesson-play.mjs';

const shared = useBrowser();

// A voice for each language given; what is spoken and cancelled goes to globalThis.spoken.
function installSpeech(voices) {
  const spoken = [];
  globalThis.spoken = spoken;
  class Utterance {
    constructor(text) {
      this.text = text;
      this.lang = '';
      this.voice = null;
    }
  }
  const synthesis = {
    getVoices: () => voices.map((lang) => ({ lang, name: `Test ${lang}` })),
    speak: (utterance) => spoken.push({ text: utterance.text, lang: utterance.lang }),
    cancel: () => spoken.push({ cancel: true }),
  };
  Object.defineProperty(globalThis, 'SpeechSynthesisUtterance', { value: Utterance, configurable: true, writable: true });
  Object.defineProperty(globalThis, 'speechSynthesis', { value: synthesis, configurable: true, writable: true });
}

const text = async (page, name) => component(await describe(page, name), 'Text').text;
// The text of the first node named `child` inside the node `name`.
function findNode(node, name) {
  if (node.name === name) return node;
  for (const child of node.children || []) {
    const found = findNode(child, name);
    if (found) return found;
  }
  return null;
}
const childText = async (page, name, child) => component(findNode(await describe(page, name), child), 'Text').text;
const said = (page) => page.evaluate(() => globalThis.spoken.filter((entry) => entry.text).map((entry) => entry.text));

test('a French browser shows the home screen in French', async () => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url, PHONE, { locale: 'fr-FR' });
  try {
    assert.deepEqual(await page.evaluate(() => navigator.languages), ['fr-FR']);
    assert.equal(await childText(page, 'Topic_1', 'Name'), 'Petits calculs');
    assert.match(await text(page, 'TotalScore'), /^0 point$/, 'French counts 0 as one');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test("the page's own words follow the browser's language, and the language chosen in the settings first", async () => {
  const pageWords = (page) => page.evaluate(() => ['#loading .label', '#left div', '#left button', '#elsewhere button']
    .map((selector) => document.querySelector(selector).textContent));
  const german = await openApp(shared.browser, shared.server.url, PHONE, { locale: 'de-DE' });
  try {
    assert.deepEqual(await pageWords(german.page), ['Lädt …', 'Bis bald!', 'Nochmal spielen', 'Hier spielen']);
    assert.equal(await german.page.evaluate(() => document.documentElement.lang), 'de');
    assert.deepEqual(german.errors, []);
  } finally {
    await german.context.close();
  }
  const chosen = await openApp(shared.browser, shared.server.url, PHONE, {
    locale: 'de-DE',
    initScript: () => localStorage.setItem('language', 'sfr'),
  });
  try {
    assert.deepEqual(await pageWords(chosen.page), ['Chargement…', 'À bientôt !', 'Rejouer', 'Jouer ici']);
  } finally {
    await chosen.context.close();
  }
});

test('a French lesson says how to answer through speechSynthesis', async () => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?lesson=1:0', TABLET, {
    locale: 'fr-FR',
    initScript: [installSpeech, ['fr-FR', 'en-US']],
  });
  try {
    await page.waitForFunction(() => globalThis.spoken.some((entry) => entry.text), null, { timeout: 8000 });
    assert.deepEqual(await said(page), ["Écris la réponse dans la case qui brille. Puis appuie sur Vérifier."]);
    assert.equal(await page.evaluate(() => globalThis.spoken.find((entry) => entry.text).lang), 'fr-FR');
    assert.equal(await childText(page, 'CheckButton', 'Label'), 'Vérifier');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('without a voice for the language nothing is said and nothing goes wrong', async () => {
  const { context, page, errors } = await openApp(shared.browser, shared.server.url + '?lesson=1:0&language=de', TABLET, {
    initScript: [installSpeech, ['fr-FR']],
  });
  try {
    await page.waitForTimeout(1500);
    assert.deepEqual(await said(page), []);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
