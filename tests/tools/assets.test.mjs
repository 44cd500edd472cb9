import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { writeWhole } from '../../tools/assets/files.mjs';

const generator = (name) => new URL(`../../tools/assets/${name}`, import.meta.url);
const SQUARE = `'<rect width="4" height="4" fill="red"/>'`;

/** A source folder of its own, with the generator run on it as the build runs it. */
function project(t) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-assets-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const write = (name, text) => writeWhole(path.join(root, 'source', name), text);
  const imports = `import { frame, localized, pagedSheet, picture, sheet, sound } from '${generator('outputs.mjs')}';`;
  return {
    root,
    write,
    recipe: (name, outputs, head = '') => write(name, `${imports}${head} export default [${outputs}];`),
    read: (name) => fs.readFileSync(path.join(root, 'out', name)),
    build(out = 'out') {
      const args = [fileURLToPath(generator('main.mjs')), 'build', out, '--source=source', '--cache=cache'];
      const run = spawnSync(process.execPath, args, { cwd: root, encoding: 'utf8' });
      return run.status === 0 ? run.stdout : `failed: ${run.stderr}`;
    },
  };
}

test('only what changed is made again, and what is gone is removed', (t) => {
  const p = project(t);
  p.recipe('art/a.mjs', `picture('a.png', 4, 4, ${SQUARE}), picture('b.jpg', 4, 4, ${SQUARE}, { density: 1 })`);
  p.recipe('sound/s.mjs', `sound('s.mp3', () => new Float32Array(length), { aliases: ['s.ogg'] })`,
    `import { length } from './kit.mjs';`);
  p.write('sound/kit.mjs', 'export const length = 4000;');
  p.write('layouts/home/Home.layout', '<Home/>');
  assert.match(p.build(), / 3 rendered/);
  assert.equal(p.read('images/a.png').readUInt32BE(16), 8);
  assert.equal(p.read('images/b.jpg').readUInt16BE(0), 0xffd8);
  assert.equal(String(p.read('images/density.txt')), 'a.png\n');
  assert.deepEqual(p.read('sound/s.ogg'), p.read('sound/s.mp3'));
  assert.match(p.build(), / 0 rendered, 0 written, 0 removed/);
  assert.match(p.build('other'), / 0 rendered/);

  p.write('layouts/home/Home.layout', '<Home z="1"/>');
  assert.match(p.build(), / 0 rendered, 1 written/);
  assert.equal(String(p.read('config/Home.layout')), '<Home z="1"/>');

  p.write('sound/kit.mjs', 'export const length = 8000;');
  assert.match(p.build(), / 1 rendered, 2 written/);

  p.recipe('art/a.mjs', `picture('a.png', 5, 4, ${SQUARE})`);
  assert.match(p.build(), / 1 rendered, 1 written, 1 removed/);
  assert.throws(() => p.read('images/b.jpg'));
});

test('a sheet lists its frames in layout units, apart from each other, and a frame off its first page names its own', (t) => {
  const p = project(t);
  p.recipe('art/a.mjs', `sheet('s.plist', ['x', 'y'].map((n) => frame(n, 10, 4, ${SQUARE})), { density: 2 }),
    pagedSheet('tower/p.plist', { 'p.png': [frame('a', 4, 4, ${SQUARE})], 'p_2.png': [frame('b', 6, 4, ${SQUARE})] })`);
  p.build();
  const strings = (name) => [...String(p.read(name)).matchAll(/<string>(.*?)</g)].map((match) => match[1]);
  assert.deepEqual(strings('images/s.plist'), ['{{0,0},{10,4}}', '{{0,6},{10,4}}', 's.png']);
  assert.deepEqual(strings('images/tower/p.plist'), ['{{0,0},{4,4}}', '{{0,0},{6,4}}', 'p_2.png', 'p.png']);
  assert.equal(p.read('images/tower/p_2.png').readUInt32BE(16), 6);
});

test('a name that the game could not resolve is refused', (t) => {
  const p = project(t);
  p.recipe('art/a.mjs', `picture('a.png', 4, 4, ''), localized('l.png', 4, 4, [], () => ''),
    sheet('s.plist', [frame('f', 4, 4, '')])`);
  for (const [outputs, message] of [
    [`picture('item/a.png', 4, 4, '')`, /failed.*"a.png" is made twice: by .*a.mjs and by .*b.mjs/],
    [`picture('l.png', 4, 4, '')`, /failed.*"l.png" is made twice/],
    [`sheet('t.plist', [frame('f', 4, 4, '')])`, /failed.*the frame "f" is made twice/],
    [`picture('nowhere/c.png', 4, 4, '')`, /failed.*does not search/],
    [`picture('c.png', 4, 4, '<rect')`, /failed.*b.mjs: images\/c.png/],
  ]) {
    p.recipe('art/b.mjs', outputs);
    assert.match(p.build(), message);
  }
});

test('a contact sheet shows the matching pictures, and says so when none match', (t) => {
  const p = project(t);
  p.recipe('art/a.mjs', `picture('a.png', 40, 40, ${SQUARE}), picture('b.jpg', 40, 40, ${SQUARE}, { density: 1 })`);
  p.recipe('art/c.mjs', `picture('c.png', 400, 40, ${SQUARE})`);
  const contact = (pattern) => {
    const args = [fileURLToPath(generator('main.mjs')), 'contact', pattern, 'sheet.png', '--source=source', '--cache=cache'];
    return spawnSync(process.execPath, args, { cwd: p.root, encoding: 'utf8' });
  };
  assert.match(contact('art/|b.jpg').stdout, /sheet.png: 3 pictures/);
  const sheet = fs.readFileSync(path.join(p.root, 'sheet.png'));
  assert.equal(sheet.readUInt32BE(16), 1600);
  assert.ok(sheet.readUInt32BE(20) > 2 * (40 + 18 + 12), 'each recipe starts a row of its own');
  const none = contact('nothing');
  assert.equal(none.status, 1);
  assert.match(none.stderr, /no picture matches/);
});

test('screen sheets lay each screen out in every language and size, and mark a missing shot', async (t) => {
  const { LANGUAGES, SIZES, writeScreenSheets } = await import(generator('screens.mjs'));
  const { renderPicture } = await import(generator('render.mjs'));
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-screens-'));
  t.after(() => fs.rmSync(root, { recursive: true }));
  const shot = (language, file, [w, h]) => {
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}"><rect width="${w}" height="9"/></svg>`;
    writeWhole(path.join(root, 'shots', language, file), renderPicture(svg, file));
  };
  for (const language of LANGUAGES)
    for (const size of SIZES) {
      const [w, h] = size.split('x').map((n) => Number(n) / 16);
      shot(language, `Beta-${language.slice(0, 2)}-${size}.png`, [w, h]);
      if (language !== 'zh_tw') shot(language, `Alpha-xx-${size}.png`, [w, h]);
    }
  writeWhole(path.join(root, 'sheets', 'sheet-07.png'), 'an old sheet');
  writeWhole(path.join(root, 'shots', 'en_us', 'notes.txt'), 'not a shot');

  const folders = { shotsDir: path.join(root, 'shots'), outDir: path.join(root, 'sheets') };
  const sheets = writeScreenSheets({ ...folders, perSheet: 1, height: 96 });
  assert.deepEqual(sheets.map((sheet) => [path.basename(sheet.file), sheet.screens]), [
    ['sheet-01.png', ['Alpha']],
    ['sheet-02.png', ['Beta']],
  ]);
  assert.deepEqual(fs.readdirSync(path.join(root, 'sheets')).sort(), ['sheet-01.png', 'sheet-02.png']);
  // A missing shot keeps its place, so that the columns line up from sheet to sheet.
  const [alpha, beta] = sheets.map((sheet) => fs.readFileSync(sheet.file));
  assert.equal(alpha.readUInt32BE(16), beta.readUInt32BE(16));
  assert.ok(alpha.readUInt32BE(16) > 9 * 64, 'nine shots side by side');
  assert.throws(() => writeScreenSheets({ shotsDir: path.join(root, 'none'), outDir: root }), /no shots/);
});
