// Assembles the web app as one folder of static files:
//   node make-dist.mjs <folder of orvane.js/.wasm/.data> <served resources folder> <dist folder>
// Copies the build, the resources served as files of their own (the sounds) and the page shell with its
// texts in every language (shell-texts.mjs), renders the PNG icons from icon.svg and
// writes the service worker with the list of files and a cache name that
// changes with their contents. The folder is assembled beside the dist folder
// and only changed files are moved in, each by a rename: a server that serves
// the dist folder meanwhile (the browser tests do) never finds a file missing.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, cpSync, existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { shellTexts } from './shell-texts.mjs';

const [buildDir, servedDir, distDir] = process.argv.slice(2);
if (!buildDir || !servedDir || !distDir) {
  console.error('usage: node make-dist.mjs <build folder> <served resources folder> <dist folder>');
  process.exit(2);
}
const stagingDir = distDir + '.staging';
const shellDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'shell');

const BUILD_FILES = ['orvane.js', 'orvane.wasm', 'orvane.data'];
const ICONS = [
  { file: 'icon-180.png', size: 180 },
  { file: 'icon-192.png', size: 192 },
  { file: 'icon-512.png', size: 512 },
];

rmSync(stagingDir, { recursive: true, force: true });
mkdirSync(stagingDir, { recursive: true });
for (const file of BUILD_FILES) copyFileSync(join(buildDir, file), join(stagingDir, file));
cpSync(servedDir, stagingDir, { recursive: true });
for (const file of readdirSync(shellDir)) {
  if (file !== 'sw.js') copyFileSync(join(shellDir, file), join(stagingDir, file));
}

// The page's own words in each language, before the module (and its catalogues) arrive.
writeFileSync(join(stagingDir, 'shell-texts.js'), shellTexts(join(shellDir, 'page.js'), join(shellDir, '..', '..', 'po')));

const icon = join(shellDir, 'icon.svg');
for (const { file, size } of ICONS) {
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(stagingDir, file), icon]);
}
// A maskable icon keeps its picture inside the central 80 %: pad the artwork on its own colour.
execFileSync('rsvg-convert', ['-w', '410', '-h', '410', '-o', join(stagingDir, 'icon-inner.png'), icon]);
execFileSync('convert', ['-size', '512x512', 'xc:#ff8a3d', join(stagingDir, 'icon-inner.png'),
  '-gravity', 'center', '-composite', join(stagingDir, 'icon-maskable-512.png')]);
rmSync(join(stagingDir, 'icon-inner.png'));
// The renderers write plain deflate; zopfli's search packs the same pixels about a fifth smaller.
for (const file of [...ICONS.map((entry) => entry.file), 'icon-maskable-512.png']) {
  execFileSync('zopflipng', ['-y', '-m', join(stagingDir, file), join(stagingDir, file)], { stdio: 'ignore' });
}

// Every file below a folder, as paths relative to it, sorted.
const filesBelow = (folder) => readdirSync(folder, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)))
  .sort();

const files = filesBelow(stagingDir);
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(readFileSync(join(stagingDir, file)));
const worker = readFileSync(join(shellDir, 'sw.js'), 'utf8')
  .replace('__CACHE_NAME__', 'orvane-' + hash.digest('hex').slice(0, 16))
  .replace('__FILES__', JSON.stringify(['./', ...files]));
writeFileSync(join(stagingDir, 'sw.js'), worker);

mkdirSync(distDir, { recursive: true });
const assembled = filesBelow(stagingDir);
for (const file of assembled) {
  const target = join(distDir, file);
  const bytes = readFileSync(join(stagingDir, file));
  if (existsSync(target) && readFileSync(target).equals(bytes)) continue;
  mkdirSync(dirname(target), { recursive: true });
  writeFileSync(target + '.partial', bytes);
  renameSync(target + '.partial', target);
}
for (const file of filesBelow(distDir)) {
  if (!assembled.includes(file)) rmSync(join(distDir, file), { force: true });
}
rmSync(stagingDir, { recursive: true, force: true });
console.log(`make-dist: ${assembled.length} files in ${distDir}`);
