// The packaged resources as the web build ships them:
//   node pack-resources.mjs <resources folder> <package folder> <served folder>
// The package folder becomes the .data file the first frame waits for; the
// sounds go to the served folder instead, as files of their own beside the
// page that the audio loads behind the first frame, with sounds.json in the
// package naming them.
// A copy of the tree in which every WAV sound (music loops and effects)
// becomes Ogg Vorbis: PCM would be most of the download, and gzip barely
// shrinks it. A sound whose Ogg file comes out no smaller (a click of a few
// milliseconds: Vorbis headers alone take about 3.5 KB) stays WAV; the web
// audio backend takes either. Fonts become WOFF2 (the same outlines, a
// quarter smaller than the gzipped TTF), which browsers load natively.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';

// The sounds are 22 kHz mono speech, tones and loops: quality 2 (about 40 kbit/s here) keeps
// them clean and is 12 % smaller than 3.
const VORBIS_QUALITY = '2';

const [from, to, served] = process.argv.slice(2);
if (!from || !to || !served) {
  console.error('usage: node pack-resources.mjs <resources folder> <package folder> <served folder>');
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
rmSync(served, { recursive: true, force: true });
pack(from, to);
mkdirSync(served, { recursive: true });
renameSync(join(to, 'sounds'), join(served, 'sounds'));
writeFileSync(join(to, 'sounds.json'), JSON.stringify(readdirSync(join(served, 'sounds')).sort()) + '\n');
