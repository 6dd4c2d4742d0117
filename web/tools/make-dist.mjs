// Assembles the web app as one folder of static files:
//   node make-dist.mjs <folder of orvane.js/.wasm/.data> <dist folder>
// Copies the build and the page shell, renders the PNG icons from icon.svg and
// writes the service worker with the list of files and a cache name that
// changes with their contents.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [buildDir, distDir] = process.argv.slice(2);
if (!buildDir || !distDir) {
  console.error('usage: node make-dist.mjs <build folder> <dist folder>');
  process.exit(2);
}
const shellDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'shell');

const BUILD_FILES = ['orvane.js', 'orvane.wasm', 'orvane.data'];
const ICONS = [
  { file: 'icon-180.png', size: 180 },
  { file: 'icon-192.png', size: 192 },
  { file: 'icon-512.png', size: 512 },
];

rmSync(distDir, { recursive: true, force: true });
mkdirSync(distDir, { recursive: true });
for (const file of BUILD_FILES) copyFileSync(join(buildDir, file), join(distDir, file));
for (const file of readdirSync(shellDir)) {
  if (file !== 'sw.js') copyFileSync(join(shellDir, file), join(distDir, file));
}

const icon = join(shellDir, 'icon.svg');
for (const { file, size } of ICONS) {
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(distDir, file), icon]);
}
// A maskable icon keeps its picture inside the central 80 %: pad the artwork on its own colour.
execFileSync('rsvg-convert', ['-w', '410', '-h', '410', '-o', join(distDir, 'icon-inner.png'), icon]);
execFileSync('convert', ['-size', '512x512', 'xc:#ff8a3d', join(distDir, 'icon-inner.png'),
  '-gravity', 'center', '-composite', join(distDir, 'icon-maskable-512.png')]);
rmSync(join(distDir, 'icon-inner.png'));

const files = readdirSync(distDir).sort();
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(readFileSync(join(distDir, file)));
const worker = readFileSync(join(shellDir, 'sw.js'), 'utf8')
  .replace('__CACHE_NAME__', 'orvane-' + hash.digest('hex').slice(0, 16))
  .replace('__FILES__', JSON.stringify(['./', ...files]));
writeFileSync(join(distDir, 'sw.js'), worker);
console.log(`make-dist: ${files.length + 1} files in ${distDir}`);
