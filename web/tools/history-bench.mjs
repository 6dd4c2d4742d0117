// Appending a finished lesson to the practice history in the browser
// (Debian's Chromium), at the 5,000-lesson cap where each append also drops
// the oldest:
//   node web/tools/history-bench.mjs [--appends 200]
// On the learners checks page of the web build (build-web/web-learners-checks):
// one learner with 5,000 lessons in localStorage, then single appends, each
// one transaction of the learner's store (journal, keys, journal dropped),
// timed inside the page. Prints the median and the slowest. Not part of the test run.
import { join } from 'node:path';
import { DIST_DIR, launchBrowser, serve, waitForLine } from '../tests/harness.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--appends');
const APPENDS = at >= 0 ? Number(args[at + 1]) : 200;
const LESSONS = 5000;

const server = await serve(join(DIST_DIR, '..', 'web-learners-checks'));
const browser = await launchBrowser();
const page = await (await browser.newContext()).newPage();
const lines = [];
page.on('console', (message) => lines.push(message.text()));
await page.goto(server.url);
await waitForLine(lines, /^web learners checks: ready$/, 20000);
const run = (command) => page.evaluate(
  (c) => JSON.parse(Module.ccall('LearnersCommand', 'string', ['string'], [JSON.stringify(c)])), command);

await run({ do: 'start' });
await run({ do: 'lessons', count: LESSONS });
const timings = await page.evaluate((appends) => {
  const command = (c) => Module.ccall('LearnersCommand', 'string', ['string'], [JSON.stringify(c)]);
  const times = [];
  for (let i = 0; i < appends; ++i) {
    const started = performance.now();
    command({ do: 'lessons', count: 1 });
    times.push(performance.now() - started);
  }
  return times;
}, APPENDS);
const kept = (await run({ do: 'history' })).count;
timings.sort((x, y) => x - y);
console.log(`${APPENDS} appends to a history of ${kept} lessons (cap ${LESSONS}):`);
console.log(`  median ${timings[Math.floor(timings.length / 2)].toFixed(3)} ms, slowest ${timings[timings.length - 1].toFixed(3)} ms`);
await browser.close();
await server.close();
