// The web app on a slow phone, in Debian's Chromium (390x844 at 3x, touch):
//   node web/tools/phone-bench.mjs [dist folder...] [--rates 4,6] [--lessons 10] [--only lessons|frames|start]
// dropped frames a second while a finger scrolls the home map, while a digit
// is written into an answer box and while the result of a lesson is shown, each
// with the CPU slowed 4x and 6x (CDP Emulation.setCPUThrottlingRate); the cold
// first frame over a slow mobile link (150 ms round trip, 1.6 Mbit/s down,
// 750 kbit/s up, files compressed as a web host sends them) and what it waited
// for; the first frame of a reload offline (the service worker); the bytes of
// the cached picture rasters after a run of lessons; and the download (gzip).
// Not part of the test run: it takes a few minutes. Given several dist
// folders (an earlier build and this one), it measures them in turn within
// each phase, so that both see the same load on the machine.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { DIST_DIR, launchBrowser, openApp, PHONE, serve, waitForFirstFrame } from '../tests/harness.mjs';
import { describe, lesson, playLesson, result, tapNode, writeNumber } from '../tests/lesson-play.mjs';
import { drawStroke } from '../tests/touch.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const RATES = option('--rates', '4,6').split(',').map(Number);
const LESSONS = Number(option('--lessons', '10'));
// 'lessons': the raster memory alone; 'frames': all but it; 'start': the cold and offline first frames alone
const ONLY = option('--only', '');
const dists = args.length > 0 ? args.map((folder) => resolve(folder)) : [DIST_DIR];

const FRAME_MS = 1000 / 60;
const SLOW_LINK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KiB';
const mb = (bytes) => (bytes / 1048576).toFixed(1) + ' MB';
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Animation frames the page did not get to, counted from the gaps between
// requestAnimationFrame callbacks (a gap of n frame periods lost n - 1).
const startFrameWatch = (page) => page.evaluate(() => {
  const watch = { stamps: [], running: true };
  globalThis.frameWatch = watch;
  const step = (time) => {
    watch.stamps.push(time);
    if (watch.running) requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
});
async function stopFrameWatch(page) {
  const stamps = await page.evaluate(() => {
    globalThis.frameWatch.running = false;
    return globalThis.frameWatch.stamps;
  });
  let dropped = 0;
  for (let i = 1; i < stamps.length; ++i) dropped += Math.max(0, Math.round((stamps[i] - stamps[i - 1]) / FRAME_MS) - 1);
  const seconds = (stamps.at(-1) - stamps[0]) / 1000;
  return { perSecond: dropped / seconds, seconds };
}

async function throttle(cdp, rate) {
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
}

// Bytes the cached picture rasters hold (RGBA, 4 bytes a device pixel).
const rasterBytes = (page) => page.evaluate(() => {
  let bytes = 0;
  for (const raster of Module.orvane2d.rasters.values()) bytes += raster.width * raster.height * 4;
  return bytes;
});

async function openPhone(browser, url, rate) {
  const opened = await openApp(browser, url, PHONE);
  const cdp = await opened.context.newCDPSession(opened.page);
  await opened.page.waitForTimeout(800);
  await throttle(cdp, rate);
  return { ...opened, cdp };
}

// Four swipes down the catalogue and four back, 0.8 s each at 60 points a second, 0.3 s apart.
async function scrollingMap(browser, url, rate) {
  const { context, page, cdp } = await openPhone(browser, url, rate);
  try {
    const [x, y, width, height] = (await describe(page, 'MapView')).rect;
    const swipe = (fromY, toY) => Array.from({ length: 48 }, (_, i) => ({ x: x + width / 2, y: fromY + ((toY - fromY) * i) / 47 }));
    const [low, high] = [y + height * 0.85, y + height * 0.15];
    await startFrameWatch(page);
    for (const [fromY, toY] of [...Array(4).fill([low, high]), ...Array(4).fill([high, low])]) {
      await drawStroke(cdp, swipe(fromY, toY));
      await sleep(300);
    }
    return await stopFrameWatch(page);
  } finally {
    await context.close();
  }
}

// The first three questions of lesson 1:0 answered by hand (the box redraws
// the ink at every move, then reads the digit; the time between a Check and
// the next question is left out), and after the lesson's last Check the
// praise, the fade and the result dialog until its stars have popped in.
const WRITTEN_QUESTIONS = 3;
async function writingAndResult(browser, url, rate) {
  const { context, page, cdp } = await openPhone(browser, url + '?lesson=1:0', rate);
  try {
    let dropped = 0;
    let seconds = 0;
    for (let i = 0; i < WRITTEN_QUESTIONS; ++i) {
      await page.waitForFunction((index) => {
        const state = Module.orvaneDescribe('Lesson').components.find((c) => c.type === 'GameController');
        return state.quesIndex === index && state.timerRunning;
      }, i, { timeout: 20000 });
      const { question } = await lesson(page);
      await startFrameWatch(page);
      await writeNumber(page, cdp, 'Answer', question.answer);
      const written = await stopFrameWatch(page);
      dropped += written.perSecond * written.seconds;
      seconds += written.seconds;
      await tapNode(page, cdp, 'CheckButton');
    }
    // The rest of the lesson unthrottled, up to its last answer.
    await throttle(cdp, 1);
    await playLesson(page, cdp, { from: WRITTEN_QUESTIONS, checkLast: false });
    await throttle(cdp, rate);
    await startFrameWatch(page);
    await tapNode(page, cdp, 'CheckButton');
    await result(page);
    return { writing: { perSecond: dropped / seconds, seconds }, result: await stopFrameWatch(page) };
  } finally {
    await context.close();
  }
}

// A page whose every file is fetched anew over the slow link, and whose CPU is
// slowed from the start: the first frame (ms after navigation start), the
// bytes that arrived before it (as sent, compressed) and which files.
async function coldLoad(browser, url, rate) {
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.scale, hasTouch: true,
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', SLOW_LINK);
  await throttle(cdp, rate);
  const urls = new Map();
  const arrived = [];
  let navigationAt;
  cdp.on('Network.requestWillBeSent', (event) => {
    urls.set(event.requestId, event.request.url);
    navigationAt ??= event.timestamp;
  });
  cdp.on('Network.loadingFinished', (event) => arrived.push({
    url: urls.get(event.requestId), bytes: event.encodedDataLength, at: event.timestamp,
  }));
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  await page.waitForFunction(() => globalThis.Module && Module.orvaneFirstFrameMs !== undefined, null,
    { timeout: 120000, polling: 20 });
  const firstFrameMs = await page.evaluate(() => Module.orvaneFirstFrameMs);
  // CDP's times are seconds on its own clock: the document's request stands for the navigation start.
  for (const entry of arrived) entry.ms = (entry.at - navigationAt) * 1000;
  const before = arrived.filter((entry) => entry.ms <= firstFrameMs);
  return { context, page, cdp, firstFrameMs, before };
}

// The offline start: the service worker of a first visit answers the reload.
async function offlineReload(browser, dist, rate) {
  const server = await serve(dist);
  const { context, page, cdp } = await coldLoad(browser, server.url, 1);
  try {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    await server.close();
    await context.setOffline(true);
    await throttle(cdp, rate);
    await page.reload({ waitUntil: 'domcontentloaded' });
    await waitForFirstFrame(page);
    return await page.evaluate(() => Module.orvaneFirstFrameMs);
  } finally {
    await context.close();
  }
}

// After the last lesson of a topic NEXT goes home: the offer to teach the
// writing is put off and the lesson the topic's list shows first is started.
async function nextLessonFromHome(page, cdp) {
  await page.waitForFunction(() => Module.orvaneDescribe('Home') !== null || Module.orvaneDescribe('Lesson')
    ?.components.find((c) => c.type === 'GameController').timerRunning, null, { timeout: 20000 });
  if (!(await describe(page, 'Home'))) return;
  await sleep(1500);
  if (await describe(page, 'TeachOfferDialog')) {
    await tapNode(page, cdp, 'NoButton');
    await page.waitForFunction(() => Module.orvaneDescribe('TeachOfferDialog') === null, null, { timeout: 5000 });
  }
  await tapNode(page, cdp, 'Topic_1');
  await page.waitForFunction(() => Module.orvaneDescribe('LessonFrame')?.active, null, { timeout: 5000 });
  await sleep(600);
  const shown = (await describe(page, 'LessonScrollview')).components.find((c) => c.type === 'SnapScrollRect').index;
  await tapNode(page, cdp, `LessonStart_${shown}`);
}

// Lessons one after the other, each left with NEXT; the raster bytes are
// sampled every 200 ms, so the peak includes what a lesson held at its busiest.
async function lessonRun(browser, url, dist) {
  const { context, page } = await openApp(browser, url + '?lesson=1:0', PHONE);
  const cdp = await context.newCDPSession(page);
  try {
    await page.waitForTimeout(1000);
    const start = await rasterBytes(page);
    await page.evaluate(() => {
      globalThis.rasterPeak = 0;
      setInterval(() => {
        let bytes = 0;
        for (const raster of Module.orvane2d.rasters.values()) bytes += raster.width * raster.height * 4;
        globalThis.rasterPeak = Math.max(globalThis.rasterPeak, bytes);
      }, 200);
    });
    const after = [];
    for (let i = 0; i < LESSONS; ++i) {
      await page.waitForFunction(() => Module.orvaneDescribe('Lesson')?.components
        .find((c) => c.type === 'GameController').timerRunning, null, { timeout: 20000 })
        .catch(async (error) => {
          await page.screenshot({ path: join(dist, '..', 'phone-bench-stuck.png') });
          throw new Error(`lesson ${i + 1} of ${LESSONS} did not start: ${error.message}`);
        });
      await playLesson(page, cdp);
      await result(page);
      after.push(await rasterBytes(page));
      await tapNode(page, cdp, 'NextButton');
      await page.waitForFunction(() => Module.orvaneDescribe('EndGameDialog') === null, null, { timeout: 10000 });
      if (i + 1 < LESSONS) await nextLessonFromHome(page, cdp);
    }
    return { start, after, peak: await page.evaluate(() => globalThis.rasterPeak) };
  } finally {
    await context.close();
  }
}

function payload(dist) {
  const parts = [];
  const walk = (folder) => {
    for (const name of readdirSync(folder)) {
      const file = join(folder, name);
      if (statSync(file).isDirectory()) walk(file);
      else parts.push({ file: file.slice(dist.length + 1), gzip: gzipSync(readFileSync(file), { level: 9 }).length });
    }
  };
  walk(dist);
  return parts.sort((a, b) => b.gzip - a.gzip);
}

const runs = [];
for (const dist of dists) {
  const parts = payload(dist);
  console.log(`${dist}: payload, gzip -9: ${kb(parts.reduce((sum, part) => sum + part.gzip, 0))} in ${parts.length} files`);
  for (const part of parts.filter((p) => p.gzip >= 4096)) console.log(`  ${part.file}: ${kb(part.gzip)}`);
  runs.push({ dist, server: await serve(dist, { compress: true }) });
}
const say = (run, text) => console.log(`${dists.length > 1 ? run.dist + ': ' : ''}${text}`);

const browser = await launchBrowser();
try {
  if (ONLY !== 'lessons') {
    for (const rate of ONLY === 'start' ? [] : RATES) {
      for (const run of runs) {
        const map = await scrollingMap(browser, run.server.url, rate);
        say(run, `CPU ${rate}x, scrolling the home map: ${map.perSecond.toFixed(1)} dropped frames/s (${map.seconds.toFixed(1)} s)`);
      }
      for (const run of runs) {
        const { writing, result: shown } = await writingAndResult(browser, run.server.url, rate);
        say(run, `CPU ${rate}x, writing a digit: ${writing.perSecond.toFixed(1)} dropped frames/s (${writing.seconds.toFixed(1)} s)`);
        say(run, `CPU ${rate}x, showing the result: ${shown.perSecond.toFixed(1)} dropped frames/s (${shown.seconds.toFixed(1)} s)`);
      }
    }
    for (const run of runs) run.colds = [];
    for (let i = 0; i < 3; ++i) {
      for (const run of runs) {
        const cold = await coldLoad(browser, run.server.url, 4);
        run.colds.push(cold);
        await cold.context.close();
      }
    }
    for (const run of runs) {
      const typical = run.colds.find((cold) => cold.firstFrameMs === median(run.colds.map((c) => c.firstFrameMs)));
      say(run, `CPU 4x, slow link, cold first frame: median ${typical.firstFrameMs.toFixed(0)} ms ` +
        `(${run.colds.map((c) => c.firstFrameMs.toFixed(0)).join(', ')}); waited for ` +
        `${kb(typical.before.reduce((sum, entry) => sum + entry.bytes, 0))}:`);
      for (const entry of typical.before) {
        console.log(`  ${new URL(entry.url).pathname}: ${kb(entry.bytes)}, arrived at ${entry.ms.toFixed(0)} ms`);
      }
    }
    for (const run of runs) run.offline = [];
    for (let i = 0; i < 3; ++i) for (const run of runs) run.offline.push(await offlineReload(browser, run.dist, 4));
    for (const run of runs) {
      say(run, `CPU 4x, offline reload, first frame: median ${median(run.offline).toFixed(0)} ms ` +
        `(${run.offline.map((ms) => ms.toFixed(0)).join(', ')})`);
    }
  }
  for (const run of ONLY === 'frames' || ONLY === 'start' ? [] : runs) {
    const rasters = await lessonRun(browser, run.server.url, run.dist);
    say(run, `picture rasters: ${mb(rasters.start)} at the start, after each of ${LESSONS} lessons ` +
      `${rasters.after.map(mb).join(', ')}; peak ${mb(rasters.peak)}`);
  }
} finally {
  await browser.close();
  for (const run of runs) await run.server.close();
}
