// The page around the WebAssembly module: loading indicator, gestures, the
// system back gesture, leaving, a second tab, offline cache and persistent storage.
'use strict';

(function () {
  // The page's words in the app's language: the one chosen in the settings (the
  // store's "language" key, a tagged string), else the browser's first with a
  // catalogue, else English (the texts as written here).
  const catalogues = window.orvaneShellTexts || {};
  function language() {
    let chosen = null;
    try { chosen = localStorage.getItem('language'); } catch (e) {}
    const wanted = [chosen && chosen.startsWith('s') ? chosen.slice(1) : null, ...(navigator.languages || [])];
    for (const code of wanted) {
      if (!code) continue;
      const base = code.toLowerCase().split(/[-_]/)[0];
      if (catalogues[base]) return base;
    }
    return 'en';
  }
  const texts = catalogues[language()] || {};
  const tr = (text) => texts[text] || text;
  document.documentElement.lang = language();
  const say = (selector, text) => { document.querySelector(selector).textContent = text; };
  say('#loading .label', tr('Loading…'));
  say('#left div', tr('See you soon!'));
  say('#left button', tr('Play again'));
  say('#elsewhere div', tr('Orvane is open in another tab.'));
  say('#elsewhere button', tr('Play here'));

  const loading = document.getElementById('loading');
  const bar = loading.querySelector('.bar div');
  const label = loading.querySelector('.label');

  function fail(text) {
    loading.classList.add('failed');
    label.textContent = text;
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    // emscripten reports the download of the packaged data as "... (done/total)".
    setStatus(text) {
      const progress = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (progress) bar.style.width = (100 * Number(progress[1]) / Number(progress[2])).toFixed(1) + '%';
    },
    onAbort() { fail(tr('Something went wrong. Please reload the page.')); },
    // The child chose to leave. An installed app goes back past its own
    // entries, which closes it; a browser tab says goodbye instead of going
    // back to whatever was before it (a blank page, often).
    orvaneQuit() {
      if (matchMedia('(display-mode: standalone)').matches) {
        window.removeEventListener('popstate', onBack);
        history.go(-(guards + 1));
      } else {
        cover('left');
      }
    },
  };

  // A screen over the app (index.html): 'left' after leaving, 'elsewhere' when another tab took over.
  function cover(id) {
    document.getElementById(id).hidden = false;
  }
  for (const button of document.querySelectorAll('.cover button')) button.addEventListener('click', () => location.reload());

  // Gone for good once faded out: its spinner would otherwise keep animating unseen.
  window.addEventListener('orvane-first-frame', () => {
    loading.addEventListener('transitionend', () => { loading.hidden = true; }, { once: true });
    loading.classList.add('done');
  }, { once: true });
  window.addEventListener('error', (event) => {
    if (!loading.classList.contains('done')) fail(tr('This browser could not start the app.'));
    console.error(event.message);
  });

  // No page scrolling, pinch or double-tap zoom, long-press menus: every touch belongs to the app.
  const block = (event) => event.preventDefault();
  document.addEventListener('touchmove', block, { passive: false });
  document.addEventListener('gesturestart', block);
  document.addEventListener('dblclick', block);
  document.addEventListener('contextmenu', block);

  // The system back gesture arrives as a history step; it becomes the app's
  // back key, and a new entry takes the place of the one used, so the page
  // never leaves on its own. Chromium skips, on its back button, entries that
  // a page pushed before the user touched it: one more is pushed at the first
  // touch or key.
  let guards = 0;
  function guard() {
    history.pushState({ orvane: true }, '');
    ++guards;
  }
  function onBack() {
    --guards;
    guard();
    for (const type of ['keydown', 'keyup']) window.dispatchEvent(new KeyboardEvent(type, { key: 'GoBack' }));
  }
  guard();
  window.addEventListener('popstate', onBack);
  function guardOnFirstTouch() {
    guard();
    for (const type of ['pointerdown', 'keydown']) window.removeEventListener(type, guardOnFirstTouch, true);
  }
  for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, guardOnFirstTouch, true);

  // One tab plays at a time: two would each write progress over the other's.
  // A tab that opens tells the others, which stop and offer to play there.
  if ('BroadcastChannel' in window) {
    const tabs = new BroadcastChannel('orvane-tabs');
    tabs.onmessage = (event) => {
      if (event.data !== 'opened') return;
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      cover('elsewhere');
    };
    tabs.postMessage('opened');
  }

  // The worker fetches every file of the app into its cache: only once the first frame is shown,
  // so that on a first visit it does not share the link with what that frame waits for.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('orvane-first-frame', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn('offline cache unavailable: ' + error));
    }, { once: true });
  }
  // Progress lives in localStorage: ask the browser not to evict it under storage pressure.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then((granted) => console.log('persistent storage ' + (granted ? 'granted' : 'not granted')));
  }
})();
