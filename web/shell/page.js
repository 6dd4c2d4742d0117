// The page around the WebAssembly module: loading indicator, gestures, the
// system back gesture, offline cache and persistent storage.
'use strict';

(function () {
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
    onAbort() { fail('Something went wrong. Please reload the page.'); },
    // The app asked to close: leave the page the way the back gesture would.
    orvaneQuit() {
      window.removeEventListener('popstate', onBack);
      history.go(-2);
    },
  };

  // Gone for good once faded out: its spinner would otherwise keep animating unseen.
  window.addEventListener('orvane-first-frame', () => {
    loading.addEventListener('transitionend', () => { loading.hidden = true; }, { once: true });
    loading.classList.add('done');
  }, { once: true });
  window.addEventListener('error', (event) => {
    if (!loading.classList.contains('done')) fail('This browser could not start the app.');
    console.error(event.message);
  });

  // No page scrolling, pinch or double-tap zoom, long-press menus: every touch belongs to the app.
  const block = (event) => event.preventDefault();
  document.addEventListener('touchmove', block, { passive: false });
  document.addEventListener('gesturestart', block);
  document.addEventListener('dblclick', block);
  document.addEventListener('contextmenu', block);

  // The system back gesture arrives as a history step; it becomes the app's back key.
  function onBack() {
    history.pushState({ orvane: true }, '');
    for (const type of ['keydown', 'keyup']) window.dispatchEvent(new KeyboardEvent(type, { key: 'GoBack' }));
  }
  history.pushState({ orvane: true }, '');
  window.addEventListener('popstate', onBack);

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('offline cache unavailable: ' + error));
  }
  // Progress lives in localStorage: ask the browser not to evict it under storage pressure.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then((granted) => console.log('persistent storage ' + (granted ? 'granted' : 'not granted')));
  }
})();
