// Brings an assets folder up to date with the sources.
import fs from 'node:fs';
import path from 'node:path';
import { cacheFile, fillCache, keyOf, needsRendering } from './cache.mjs';
import { listFiles, replaceFile, writeWhole } from './files.mjs';
import { fontOutputs } from './fonts.mjs';
import { checkNames } from './names.mjs';
import { LANGUAGES } from './outputs.mjs';
import { loadRecipes } from './recipes.mjs';

const MANIFEST = '.manifest.json';

/** A page in a language's folder goes beside that language's texts, where the game opens it. */
function pagePath(page) {
  return path.join(LANGUAGES.includes(page.split('/')[0]) ? 'config/localize' : 'pages', page);
}

function copiedOutputs(sourceDir) {
  const copy = (file, target) => ({ path: target, bytes: fs.readFileSync(file), origin: file });
  const layouts = listFiles(path.join(sourceDir, 'layouts')).filter((file) => /\.(layout|xml)$/.test(file));
  const pages = path.join(sourceDir, 'pages');
  return [
    ...layouts.map((file) => copy(file, `config/${path.basename(file)}`)),
    ...listFiles(pages).map((file) => copy(file, pagePath(path.relative(pages, file)))),
  ];
}

function densityList(outputs) {
  const names = new Set(outputs.filter((output) => output.density === 2).map((output) => path.basename(output.path)));
  const bytes = [...names].sort().map((name) => `${name}\n`).join('');
  return { path: 'images/density.txt', bytes, origin: 'the generator' };
}

/** What the last run wrote, as path → key. Without a readable record everything is written again. */
function readManifest(outDir) {
  try {
    return JSON.parse(fs.readFileSync(path.join(outDir, MANIFEST), 'utf8'));
  } catch {
    return {};
  }
}

function install(output, key, outDir, cacheDir) {
  replaceFile(path.join(outDir, output.path), (temporary) => {
    if (output.copyOf) fs.copyFileSync(output.copyOf, temporary);
    else if (needsRendering(output)) fs.copyFileSync(cacheFile(cacheDir, key), temporary);
    else fs.writeFileSync(temporary, output.bytes);
  });
}

/** `content` maps further paths to their text. Returns how many files were rendered, written and removed. */
export async function buildAssets({ sourceDir, outDir, cacheDir, content = new Map() }) {
  const outputs = [
    ...(await loadRecipes(sourceDir)),
    ...copiedOutputs(sourceDir),
    ...fontOutputs(),
    ...[...content].map(([file, bytes]) => ({ path: file, bytes, origin: 'the tables and texts' })),
  ];
  outputs.push(densityList(outputs));
  checkNames(outputs);

  const before = readManifest(outDir);
  const keys = Object.fromEntries(outputs.map((output) => [output.path, keyOf(output)]));
  const changed = outputs.filter(({ path: file }) => before[file] !== keys[file] || !fs.existsSync(path.join(outDir, file)));
  const stale = Object.keys(before).filter((file) => !(file in keys));
  const rendered = await fillCache(cacheDir, changed);

  // Files about to change are recorded as unknown first, so that an interrupted run is made good by the next.
  const record = (manifest) => writeWhole(path.join(outDir, MANIFEST), JSON.stringify(manifest));
  record({ ...before, ...Object.fromEntries(changed.map((output) => [output.path, ''])) });
  for (const output of changed) install(output, keys[output.path], outDir, cacheDir);
  for (const file of stale) fs.rmSync(path.join(outDir, file), { force: true });
  record(keys);
  return { total: outputs.length, rendered, written: changed.length, removed: stale.length };
}
