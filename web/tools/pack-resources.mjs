// The packaged resources as the web build ships them:
//   node pack-resources.mjs <resources folder> <output folder>
// A copy of the tree in which every long WAV sound (music loops) becomes Ogg
// Vorbis: PCM music would be most of the download. Short effects stay WAV, so
// they play in every browser.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, rmSync, statSync } from 'node:fs';
import { extname, join } from 'node:path';

const LONG_SOUND_BYTES = 200 * 1024;
const VORBIS_QUALITY = '3';

const [from, to] = process.argv.slice(2);
if (!from || !to) {
  console.error('usage: node pack-resources.mjs <resources folder> <output folder>');
  process.exit(2);
}

function pack(source, target) {
  mkdirSync(target, { recursive: true });
  for (const entry of readdirSync(source, { withFileTypes: true })) {
    const input = join(source, entry.name);
    if (entry.isDirectory()) {
      pack(input, join(target, entry.name));
    } else if (extname(entry.name) === '.wav' && statSync(input).size > LONG_SOUND_BYTES) {
      const output = join(target, entry.name.slice(0, -4) + '.ogg');
      execFileSync('sox', [input, '-C', VORBIS_QUALITY, output]);
    } else {
      copyFileSync(input, join(target, entry.name));
    }
  }
}

rmSync(to, { recursive: true, force: true });
pack(from, to);
