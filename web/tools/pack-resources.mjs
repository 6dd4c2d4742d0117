// The packaged resources as the web build ships them:
//   node pack-resources.mjs <resources folder> <package folder> <served folder>
// The package folder becomes the .data file the first frame waits for; the
// sounds go to the served folder instead, as files of their own beside the
// page that the audio loads behind the first frame, with sounds.json in the
// package saying where each clip is. What only a lesson (or the teaching
// screen) reads, the digit patterns, the second opinion's model and the
// praise pictures, goes into a second package, REST_FILE in the served
// folder, that the page fetches once the home screen is shown
// (web/src/rest-loader.js reads it).
// PCM would be most of the download, and gzip barely shrinks it, so the sounds
// become Ogg Vorbis. The background loops are one file each, resampled to
// 11.025 kHz: they are mixed through a 4 kHz low-pass, and what lies above
// 5.5 kHz in them is more than 50 dB down. The effects and voices keep their
// 22.05 kHz and go into one file, one after the other with a little silence
// between them, since Vorbis's headers alone take about 3.5 KB a file (a
// third of a short clip); sounds.json gives each clip's start and length.
// Fonts become WOFF2 (the same outlines, a quarter smaller than the gzipped
// TTF, and without hinting), which browsers load natively.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, extname, join, relative } from 'node:path';

// The sounds are mono speech, tones and loops: quality 2 (about 40 kbit/s at 22 kHz) keeps them
// clean and is 12 % smaller than 3.
const VORBIS_QUALITY = '2';
const EFFECT_RATE = 22050;
const MUSIC_RATE = 11025;
const MUSIC_PREFIX = 'music_';
const EFFECTS_FILE = 'effects.ogg';
const REST_FILE = 'orvane-rest.data';
// Paths relative to the package, as '/'-separated names.
const isRest = (path) => path.startsWith('Numbers/') || path === 'trajectory-model.txt' ||
  (path.startsWith('pictures/') && basename(path).startsWith('praise_'));
// Silence after each effect, so that no clip's slice starts inside its neighbour's coding blocks.
const EFFECT_GAP_SECONDS = 0.1;

const [from, to, served] = process.argv.slice(2);
if (!from || !to || !served) {
  console.error('usage: node pack-resources.mjs <resources folder> <package folder> <served folder>');
  process.exit(2);
}

// Every clip of the folder as sounds.json describes it: { name: { file, start?, seconds? } }.
function packSounds(source, target) {
  mkdirSync(target, { recursive: true });
  const work = mkdtempSync(join(tmpdir(), 'orvane-sounds-'));
  const clips = {};
  const effects = [];
  const gap = join(work, 'gap.wav');
  execFileSync('sox', ['-n', '-r', String(EFFECT_RATE), '-c', '1', '-b', '16', gap, 'trim', '0', String(EFFECT_GAP_SECONDS)]);
  let at = 0;
  for (const file of readdirSync(source).filter((name) => extname(name) === '.wav').sort()) {
    const name = file.slice(0, -4);
    if (name.startsWith(MUSIC_PREFIX)) {
      execFileSync('sox', [join(source, file), '-r', String(MUSIC_RATE), '-C', VORBIS_QUALITY, join(target, name + '.ogg')]);
      clips[name] = { file: name + '.ogg' };
      continue;
    }
    const clip = join(work, file);
    execFileSync('sox', [join(source, file), '-r', String(EFFECT_RATE), '-c', '1', '-b', '16', clip]);
    const samples = Number(execFileSync('soxi', ['-s', clip], { encoding: 'utf8' }));
    clips[name] = { file: EFFECTS_FILE, start: at / EFFECT_RATE, seconds: samples / EFFECT_RATE };
    effects.push(clip, gap);
    at += samples + EFFECT_GAP_SECONDS * EFFECT_RATE;
  }
  if (effects.length > 0) execFileSync('sox', [...effects, '-C', VORBIS_QUALITY, join(target, EFFECTS_FILE)]);
  rmSync(work, { recursive: true, force: true });
  return clips;
}

// Every glyph and layout feature kept; the TrueType hinting instructions left out (a third of
// the file): phone browsers draw the outlines unhinted anyway.
function packFont(input, targetDir, name) {
  execFileSync('pyftsubset', [input, '--unicodes=*', '--glyphs=*', '--layout-features=*', '--name-IDs=*',
    '--notdef-outline', '--no-hinting', '--flavor=woff2', '--output-file=' + join(targetDir, name.slice(0, -4) + '.woff2')]);
}

function pack(source, target) {
  mkdirSync(target, { recursive: true });
  for (const entry of readdirSync(source, { withFileTypes: true })) {
    const input = join(source, entry.name);
    if (entry.isDirectory()) {
      if (source === from && entry.name === 'sounds') continue;
      pack(input, join(target, entry.name));
    } else if (extname(entry.name) === '.ttf') {
      packFont(input, target, entry.name);
    } else {
      copyFileSync(input, join(target, entry.name));
    }
  }
}

// Moves the rest's files out of the package into one file: a 4-byte little-endian length, that many
// bytes of a JSON index ([path, offset, length] each, offsets counted from the end of the index), then
// the files' bytes.
function packRest(packageDir, target) {
  const files = readdirSync(packageDir, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(packageDir, join(entry.parentPath ?? entry.path, entry.name)).split('\\').join('/'))
    .filter(isRest)
    .sort();
  const parts = [];
  const index = [];
  let offset = 0;
  for (const path of files) {
    const bytes = readFileSync(join(packageDir, path));
    index.push([path, offset, bytes.length]);
    parts.push(bytes);
    offset += bytes.length;
    rmSync(join(packageDir, path));
  }
  const head = Buffer.from(JSON.stringify(index));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(head.length);
  writeFileSync(target, Buffer.concat([length, head, ...parts]));
}

rmSync(to, { recursive: true, force: true });
rmSync(served, { recursive: true, force: true });
pack(from, to);
mkdirSync(served, { recursive: true });
packRest(to, join(served, REST_FILE));
const clips = packSounds(join(from, 'sounds'), join(served, 'sounds'));
writeFileSync(join(to, 'sounds.json'), JSON.stringify(clips, null, 1) + '\n');
