// Every id that a shipped table holds has the pictures that the game builds from it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { loadRecipes } from '../../tools/assets/recipes.mjs';
import { generateContent } from '../../tools/content/index.mjs';

const assets = fileURLToPath(new URL('../../assets', import.meta.url));
const content = generateContent(path.join(assets, 'config'));
const outputs = await loadRecipes(assets);
const pictures = new Set(outputs.filter((output) => output.path.startsWith('images/')).map((output) => path.basename(output.path)));
const frames = new Set(outputs.flatMap((output) => output.frames ?? []));

const pad = (number) => String(number).padStart(4, '0');
/** The values of `attribute` in the rows of `element` in a generated table. */
function column(table, element, attribute) {
  const rows = content.get(`config/${table}`).matchAll(new RegExp(`<${element} [^>]*\\b${attribute}="([^"]*)"`, 'g'));
  return [...rows].map(([, value]) => value);
}
const ids = (table, element) => column(table, element, 'id').map(Number);

/** As the game names an item's picture: usable runs share the first's, and only stones and jewels have PNGs. */
function itemPicture(id) {
  const run = [9901, 9801, 9701].find((first) => id >= first && id < first + 98);
  if (run) return `i${run}.jpg`;
  return id === 7000 || (id >= 8000 && id <= 8999) ? `i${id}.png` : `i${id}.jpg`;
}

function assertMade(names, family) {
  const missing = names.filter((name) => !pictures.has(name) && !frames.has(name));
  assert.deepEqual(missing, [], `${family} lacks pictures`);
  assert.ok(names.length > 0, `${family} names nothing`);
}

test('items, equipment and their qualities', () => {
  const items = ids('Prop.xml', 'P');
  assertMade(items.map(itemPicture), 'Prop.xml');
  assertMade(column('Equipage.xml', 'P', 'i').map((name) => `${name}.png`), 'Equipage.xml');
  const qualities = new Set([1, ...column('Prop.xml', 'P', 'q').map(Number)]);
  assertMade([...qualities].map((quality) => `item_quality_${quality}.png`), 'the quality frames');
});

test('monsters, bosses, elite and special stages', () => {
  assertMade(ids('Monster.xml', 'MS').map((id) => `m${pad(id)}.png`), 'Monster.xml');
  assertMade(ids('Boss.xml', 'BS').map((id) => `b${pad(id)}.png`), 'Boss.xml');
  const elite = column('Elite.xml', 'e', 'boss').map((pair) => JSON.parse(pair)[0]);
  assertMade(elite.flatMap((id) => [`eb_${pad(id)}.png`, `et_${pad(id)}.png`]), 'Elite.xml');
  const specials = ids('Special.xml', 'S');
  assertMade(specials.flatMap((id) => [`special_boss_${id}.png`, `lv${id % 1000}.png`]), 'Special.xml');
});

test('faces and marks of rank', () => {
  assertMade(Array.from({ length: 30 }, (_, i) => `avatar_${i + 1}.jpg`), 'the avatars');
  assertMade(ids('Honour.xml', 'H').map((id) => `title_${id}.png`), 'Honour.xml');
  const vipLevels = JSON.parse(column('Vip.xml', 'vip', 'pay')[0]).length;
  assertMade(Array.from({ length: vipLevels }, (_, i) => `VIP${i + 1}.png`), 'Vip.xml');
  assertMade(ids('Task.xml', 'Q').map((id) => `renwu_w_${id}.png`), 'Task.xml');
  assertMade(ids('BuyMoney.xml', 'Item').map((id) => `zuanshi_${id}.png`), 'BuyMoney.xml');
  assertMade(ids('Box.xml', 'Box').map((id) => `baoxiang${id}.png`), 'Box.xml');
});

test('the tower: every art set, object and foe of a floor', () => {
  const artSets = [1, 2, 3, 4, 5, 6, 7, 8, 23, 24].map((set) => String(set).padStart(2, '0'));
  const wallKinds = [1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19].map((kind) => String(kind).padStart(2, '0'));
  assertMade(artSets.flatMap((set) => [`tower_bg${set}.jpg`, ...wallKinds.map((kind) => `tom_${set}_${kind}.png`)]), 'the art sets');
  const objects = column('StageMap.xml', 'm', 'obj').flatMap((list) => JSON.parse(list));
  const frameOf = { 2: (p) => `tower_box_${p}-11.png`, 3: (p) => `tower_hp_${p}-2.png`, 4: (p) => `tower_gem_${p}-2.png`,
    5: (p) => `tower_key_${p}.png`, 6: (p) => `tower_door_${p}.png` };
  assertMade(objects.filter(([, , type]) => frameOf[type]).map(([, , type, param]) => frameOf[type](param)), 'StageMap.xml');
  const frames3 = (letter, id) => [1, 2, 3].map((i) => `${letter}${pad(id)}-${i}.png`);
  assertMade(ids('Monster.xml', 'MS').flatMap((id) => frames3('m', id)), 'monsterani');
  assertMade(ids('Boss.xml', 'BS').flatMap((id) => frames3('b', id)), 'bossani');
});

test('the shared styles name only pictures and effects that are made', () => {
  const styles = fs.readFileSync(path.join(assets, 'layouts/styles.xml'), 'utf8');
  const named = [...styles.matchAll(/\b(?:image|pressed|disabled|icon|file)="([^"]+)"/g)].map(([, name]) => name);
  const effects = new Set(outputs.filter((output) => output.path.startsWith('images/particle/')).map((output) => path.basename(output.path)));
  assert.deepEqual(named.filter((name) => !pictures.has(name) && !effects.has(name)), []);
  assert.ok(named.length > 40);
});

test('no two members of a family look the same', () => {
  const families = { 'item/e': 'equipment', 'item/i': 'items', 'monster/': 'monsters', 'boss/': 'bosses', 'avatar/': 'avatars',
    'head/': 'speakers', 'title/': 'titles' };
  for (const [folder, family] of Object.entries(families)) {
    const members = outputs.filter((output) => output.path.startsWith(`images/${folder}`));
    const looks = new Map(members.map((output) => [output.svg, output.path]));
    assert.equal(looks.size, members.length, `two of the ${family} are drawn alike`);
  }
});
