// Real handwriting for the browser tests: the UNIPEN digits of the shared data
// and the way a tablet recording becomes touch points on a screen (scaled so
// the larger side is `size` pixels, resampled from 100 to 60 points a second),
// as the native recogniser's live protocol does it.
import { readFileSync } from 'node:fs';

export const TABLET_RATE = 100;
export const SCREEN_RATE = 60;

// [{ label, writer, strokes: [[{x, y}]], pauses: [ms before stroke i] }]; y grows upwards.
export function readUnipen(file) {
  const digits = [];
  let digit = null;
  let stroke = null;
  let pause = 0;
  for (const raw of readFileSync(file, 'utf8').split('\n')) {
    const line = raw.trim();
    if (line.startsWith('.SEGMENT DIGIT')) {
      digit = { label: Number(/"(\d)"/.exec(line)[1]), writer: null, strokes: [], pauses: [] };
      digits.push(digit);
    } else if (line.startsWith('.COMMENT') && digit) {
      digit.writer = Number(line.split(/\s+/)[2]);
    } else if (line.startsWith('.PEN_DOWN') && digit) {
      stroke = [];
      digit.strokes.push(stroke);
      digit.pauses.push(pause);
      pause = 0;
    } else if (line.startsWith('.PEN_UP')) {
      stroke = null;
    } else if (line.startsWith('.DT')) {
      pause = Number(line.split(/\s+/)[1]);
    } else if (stroke && /^-?\d+\s+-?\d+$/.test(line)) {
      const [x, y] = line.split(/\s+/).map(Number);
      stroke.push({ x, y });
    }
  }
  return digits;
}

export function scale(strokes, size) {
  const points = strokes.flat();
  const lowX = Math.min(...points.map((p) => p.x));
  const lowY = Math.min(...points.map((p) => p.y));
  const extent = Math.max(Math.max(...points.map((p) => p.x)) - lowX, Math.max(...points.map((p) => p.y)) - lowY);
  const factor = extent > 0 ? size / extent : 1;
  return strokes.map((stroke) => stroke.map((p) => ({ x: (p.x - lowX) * factor, y: (p.y - lowY) * factor })));
}

export function resample(stroke) {
  const screen = [];
  const last = stroke.length - 1;
  for (let k = 0; k * TABLET_RATE <= last * SCREEN_RATE; ++k) {
    const i = Math.floor((k * TABLET_RATE) / SCREEN_RATE);
    const fraction = ((k * TABLET_RATE) % SCREEN_RATE) / SCREEN_RATE;
    const next = stroke[Math.min(i + 1, last)];
    screen.push({ x: stroke[i].x + (next.x - stroke[i].x) * fraction, y: stroke[i].y + (next.y - stroke[i].y) * fraction });
  }
  if ((last * SCREEN_RATE) % TABLET_RATE !== 0) screen.push(stroke[last]);
  return screen;
}

// The digit as whole CSS pixels of the page inside a box of `size` whose
// lower-left corner is at (left, bottom): touch positions reach the page as
// whole pixels, so the test sends exactly what can arrive.
export function toPage(strokes, size, left, bottom) {
  return scale(strokes, size).map((stroke) =>
    resample(stroke).map((p) => ({ x: Math.round(left + p.x), y: Math.round(bottom - p.y) })));
}

// The first digit of each label 0..9, each from another writer.
export function oneOfEachDigit(digits) {
  const chosen = [];
  const writers = new Set();
  for (let label = 0; label <= 9; ++label) {
    const digit = digits.find((d) => d.label === label && !writers.has(d.writer));
    writers.add(digit.writer);
    chosen.push(digit);
  }
  return chosen;
}
