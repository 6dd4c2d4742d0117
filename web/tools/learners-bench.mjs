// Opening the roster and switching learners in the browser (Debian's Chromium):
//   node web/tools/learners-bench.mjs [--runs 9]
// On the learners checks page of the web build (build-web/web-learners-checks):
// two learners, each with the store of a played install and 5,000 lessons of
// history in localStorage; per run a reload, then the start (the roster read,
// the current learner's store opened and installed) and two switches, timed
// inside the page. Prints the medians. Not part of the test run.
import { join } from 'node:path';
import { readFileSync } from 'node:fs';
import { DIST_DIR, launchBrowser, serve, waitForLine } from '../tests/harness.mjs';

const args = process.argv.slice(2);
const runsAt = args.indexOf('--runs');
const RUNS = runsAt >= 0 ? Number(args[runsAt + 1]) : 9;
const LESSONS = 5000;
const FIXTURE = JSON.parse(readFileSync(new URL('../tests/fixtures/single-learner-storage.json', import.meta.url)));

const server = await serve(join(DIST_DIR, '..', 'web-learners-checks'));
const browser = await launchBrowser();
const page = await (await browser.newContext()).newPage();
const lines = [];
page.on('console', (message) => lines.push(message.text()));
const open = async () => {
  lines.length = 0;
  await page.goto(server.url);
  await waitForLine(lines, /^web learners checks: ready$/, 20000);
};
const run = (command) => page.evaluate(
  (c) => JSON.parse(Module.ccall('LearnersCommand', 'string', ['string'], [JSON.stringify(c)])), command);

await open();
await run({ do: 'start' });
const first = (await run({ do: 'all' })).current;
const { id: second } = await run({ do: 'add', name: 'Ben', picture: 'pet:1' });
for (const id of [first, second]) {
  await run({ do: 'switch', id });
  for (const [key, value] of Object.entries(FIXTURE)) await run({ do: 'set', key, s: value });
  await run({ do: 'lessons', count: LESSONS, topic: id });
}
await run({ do: 'stop' });
const keys = await page.evaluate(() => localStorage.length);

const timings = [];
for (let i = 0; i < RUNS; ++i) {
  await open();
  timings.push(await page.evaluate(([a, b]) => {
    const command = (c) => Module.ccall('LearnersCommand', 'string', ['string'], [JSON.stringify(c)]);
    const started = performance.now();
    command({ do: 'start' });
    const opened = performance.now();
    command({ do: 'switch', id: a });
    command({ do: 'switch', id: b });
    return { open: opened - started, switch: (performance.now() - opened) / 2 };
  }, [first, second]));
}
const median = (values) => values.sort((x, y) => x - y)[Math.floor(values.length / 2)];
console.log(`${keys} localStorage keys (two learners of ${LESSONS} lessons each), ${RUNS} runs:`);
console.log(`  roster opened and the current learner installed: ${median(timings.map((t) => t.open)).toFixed(2)} ms (median)`);
console.log(`  one switch of learner: ${median(timings.map((t) => t.switch)).toFixed(2)} ms (median)`);
await browser.close();
await server.close();
