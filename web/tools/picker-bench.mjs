// Opening the picker and picking a learner in the web app (Debian's Chromium,
// the phone profile), with two learners in localStorage:
//   node web/tools/picker-bench.mjs [--rounds 9]
// Each round taps the header's learner chip (the picker scene is built and
// drawn) and then a tile (the learner's store and history are switched, their
// home screen built and drawn). The app's own frame times (Module.orvaneFrameTimes:
// Frame + Draw of each frame) say what each tap cost the main thread: the
// slowest frame after it. Prints the medians and the slowest. Not part of the test run.
import { openApp, PHONE, TABLET, serve, launchBrowser } from '../tests/harness.mjs';
import { centreOf, tap } from '../tests/touch.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--rounds');
const ROUNDS = at >= 0 ? Number(args[at + 1]) : 9;

// Two learners as the roster stores them ("learners", a tagged string), once per context.
const twoLearners = () => {
  if (sessionStorage.getItem('seeded')) return;
  sessionStorage.setItem('seeded', '1');
  localStorage.setItem('learners', 's' + JSON.stringify({
    learners: [{ id: '1', name: 'Mia', picture: 'pet:1' }, { id: '2', name: 'Tiger', picture: 'colour:blue' }],
    current: '1',
    next: 3,
  }));
};

const server = await serve();
const browser = await launchBrowser();
const screen = args.includes("--tablet") ? TABLET : PHONE;
const { context, page } = await openApp(browser, server.url, screen, { initScript: twoLearners });
const cdp = await context.newCDPSession(page);
const describe = (name) => page.evaluate((node) => Module.orvaneDescribe(node), name);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The slowest frame (ms) of those drawn in the second after tapping `name`.
async function costOfTap(name) {
  const node = await describe(name);
  if (!node) throw new Error(`${name} is not on screen`);
  await page.evaluate(() => { Module.orvaneFrameTimes = []; });  // the page keeps its last 600 only
  await tap(cdp, centreOf(node));
  await sleep(1000);
  return page.evaluate(() => Math.max(0, ...Module.orvaneFrameTimes));
}

await sleep(500);
if (!(await describe('Tiles'))) throw new Error('the app did not open on the picker');
const picker = [];
const pick = [];
for (let round = 0; round < ROUNDS; ++round) {
  const tiles = (await describe('Tiles')).children.map((child) => child.name);
  pick.push(await costOfTap(tiles[round % 2]));
  picker.push(await costOfTap('LearnerChip'));
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const show = (values) => `median ${median(values).toFixed(1)} ms, slowest ${Math.max(...values).toFixed(1)} ms`;
console.log(`opening the picker (chip tapped): ${show(picker)} over ${ROUNDS}`);
console.log(`picking a learner (tile tapped): ${show(pick)} over ${ROUNDS}`);
await context.close();
await browser.close();
await server.close();
