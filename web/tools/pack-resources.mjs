// The packaged resources as the web build ships them:
//   node pack-resources.mjs <resources folder> <output folder>
// A copy of the tree in which every WAV sound (music loops and effects)
// becomes Ogg Vorbis: PCM would be most of the download, and gzip barely
// shrinks it. A sound whose Ogg file comes out no smaller (a click of a few
// milliseconds: Vorbis headers alone take about 3.5 KB) stays WAV; the web
// audio backend takes either. Fonts become WOFF2 (the same outlines, a
// quarter smaller than the gzipped TTF), which browsers load natively.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, rmSync, statSync } from 'node:fs';
import { extname, join } from 'node:path';

// The sounds are 22 kHz mono speech, tones and loops: quality 2 (about 40 kbit/s here) keeps
// them clean and is 12 % smaller than 3.
const VORBIS_QUALITY = '2';

const [from, to] = process.argv.slice(2);
if (!from || !to) {
  console.error('usage: node pack-resources.mjs <resources folder> <output folder>');
  process.exit(2);
}

function packSound(input, targetDir, name) {
  const output = join(targetDir, name.slice(0, -4) + '.ogg');
  execFileSync('sox', [input, '-C', VORBIS_QUALITY, output]);
  if (statSync(output).size >= statSync(input).size) {
    rmSync(output);
    copyFileSync(input, join(targetDir, name));
  }
}

// woff2_compress writes its output next to its input.
function packFont(input, targetDir, name) {
  const copy = join(targetDir, name);
  copyFileSync(input, copy);
  execFileSync('woff2_compress', [copy], { stdio: 'ignore' });
  rmSync(copy);
}

function pack(source, target) {
  mkdirSync(target, { recursive: true });
  for (const entry of readdirSync(source, { withFileTypes: true })) {
    const input = join(source, entry.name);
    if (entry.isDirectory()) {
      pack(input, join(target, entry.name));
    } else if (extname(entry.name) === '.wav') {
      packSound(input, target, entry.name);
    } else if (extname(entry.name) === '.ttf') {
      packFont(input, target, entry.name);
    } else {
      copyFileSync(input, join(target, entry.name));
    }
  }
}

rmSync(to, { recursive: true, force: true });
pack(from, to);
