// Finger strokes for the browser tests, as CDP touch events. Chromium answers
// each Input.dispatchTouchEvent only after about 50 ms on the app's page, so
// awaiting every answer would send 20 points a second whatever the test asks
// for: the events here go out on their own clock, and the answers are awaited
// together once the stroke is over.
import { SCREEN_RATE } from './handwriting.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// One stroke of the finger with CDP id `id` through `points` ([{x, y}], CSS
// pixels of the page), `rate` points a second. Resolves when every event was
// answered, with the time the sending took (ms).
export async function drawStroke(cdp, points, { id = 0, rate = SCREEN_RATE } = {}) {
  const interval = 1000 / rate;
  const start = Date.now();
  const answers = [];
  const send = (type, touchPoints) => answers.push(cdp.send('Input.dispatchTouchEvent', { type, touchPoints }));
  send('touchStart', [{ ...points[0], id }]);
  for (let i = 1; i < points.length; ++i) {
    await sleep(Math.max(0, start + i * interval - Date.now()));
    send('touchMove', [{ ...points[i], id }]);
  }
  send('touchEnd', []);
  const sentMs = Date.now() - start;
  await Promise.all(answers);
  return { sentMs };
}

// A short press and release at one point, as a child taps a button.
export async function tap(cdp, { x, y }, { id = 0, holdMs = 80 } = {}) {
  const pressed = cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id }] });
  await sleep(holdMs);
  await Promise.all([pressed, cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] })]);
}

// An init script that records every pointer event the app receives, and when
// the page received it, in globalThis.orvaneProbe.
export const recordPointerEvents = () => {
  globalThis.orvaneProbe = {
    events: [],
    times: [],
    pointer(type, id, x, y) {
      this.events.push([type, id, x, y]);
      this.times.push(performance.now());
    },
  };
};

// The strokes as the app received them (the press and the moves, each with
// its time in seconds from the stroke's press).
export function receivedStrokes({ events, times }) {
  const strokes = [];
  for (const [k, [type, , x, y]] of events.entries()) {
    if (type === 0) strokes.push([]);
    if (type === 2) continue;
    const stroke = strokes.at(-1);
    stroke.push({ x, y, t: stroke.length ? (times[k] - stroke.start) / 1000 : 0 });
    stroke.start ??= times[k];
  }
  return strokes;
}

// The centre of a node's rectangle from Module.orvaneDescribe (CSS pixels, y down).
export function centreOf(described) {
  const [x, y, width, height] = described.rect;
  return { x: Math.round(x + width / 2), y: Math.round(y + height / 2) };
}

// Events per second, from the times (ms) at which the page received them.
export function arrivalRate(times) {
  if (times.length < 2) return 0;
  return ((times.length - 1) * 1000) / (times.at(-1) - times[0]);
}
