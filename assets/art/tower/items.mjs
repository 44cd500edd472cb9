// What lies on a floor, in the sheet "tower_item.plist": the exit's whirl, gems, keys and doors on "tower_item.png", and
// the boxes and potions of each art number on a page of their own, so that a floor decodes only the art it shows; and
// the chance tile's raid boss ("raid.plist") and shrine ("caishen.plist").
import {
  INK, TONES, alpha, arc, at, circle, clipped, darken, ellipse, frame, glow, icon, pad, pagedSheet, path, radial, range, rect,
  sheet, sparkle, stroke, turned, vertical,
} from '../kit/index.mjs';
import { TILE } from './sets.mjs';

const ART_NUMBERS = range(0, 2);
const COLOURS = { 1: 'ruby', 2: 'sapphire', 3: 'gold', 4: 'emerald' };
// Art number 1, the one the roads use, is the red of life.
const POTIONS = [['#ff9ad0', '#e0508e', '#7a1848'], ['#ff6a6a', '#c42f36', '#6a0f1a'], ['#fff0a0', '#f0b73e', '#96560f']];
const GEMS = [['fire-gem', 'ruby'], ['saphir', 'sapphire']];
const BOX_METALS = ['bronze', 'silver', 'gold'];

const shadow = (width = 18) => ellipse(TILE / 2, TILE - 8, width, 4.5, alpha(INK, 0.5));
const bob = (i, count, height = 2.5) => -height * Math.sin((i / count) * 2 * Math.PI);

/** The way up: a stone arch around a whirl of light that turns once in 16 frames. */
const ARCH = 'M8 54V24Q8 4 28 4Q48 4 48 24V54Z';
const exit = (i) => [
  glow(TILE / 2, 30, TILE * 0.6, '#8fe8ff', 0.55),
  path(ARCH, vertical(...TONES.stone), stroke(INK, 1.5)),
  path('M13 54V25Q13 9 28 9Q43 9 43 25V54Z', radial(['#ffffff', '#8fe8ff', '#2a5aa8'], { y: 0.6, radius: 0.7 })),
  clipped(path('M13 54V25Q13 9 28 9Q43 9 43 25V54Z', '#000'), range(0, 2).map((k) =>
    arc(28, 34, 6 + k * 6, i * 22.5 + k * 120, i * 22.5 + k * 120 + 220, stroke(alpha('#ffffff', 0.85 - k * 0.2), 2.4 - k * 0.5)))),
  rect(6, 50, 44, 5, 2, vertical(...TONES.stone), stroke(INK, 1.2)),
  sparkle(28 + 11 * Math.sin(i * 0.785), 32 - 11 * Math.cos(i * 0.785), 4, '#dff8ff'),
];

/** A chest that glints once in its 12 frames. */
const box = (art, i) => [
  shadow(20),
  icon('locked-chest', BOX_METALS[art], { size: 46, x: TILE / 2, y: TILE / 2 + 2 }),
  i >= 4 && i <= 8 && sparkle(18 + (i - 4) * 5, 20 - Math.sin(((i - 4) / 4) * Math.PI) * 6, 3 + Math.sin(((i - 4) / 4) * Math.PI) * 5),
];

const potion = (art, i) => [shadow(12), at(0, bob(i, 3), icon('health-potion', POTIONS[art], { size: 44, x: TILE / 2, y: TILE / 2 }))];

const gem = ([name, material], i) => [
  shadow(12),
  glow(TILE / 2, TILE / 2, 20 + i * 3, TONES[material][0], 0.45),
  at(0, bob(i, 3, 2), icon(name, material, { size: 38, x: TILE / 2, y: TILE / 2 })),
  i === 1 && sparkle(36, 17, 5),
];

const key = (material) => [shadow(14), turned(-35, TILE / 2, TILE / 2, icon('key', material, { size: 44, x: TILE / 2, y: TILE / 2 }))];

/** A barred door set in the wall, its bands in the colour of its key. */
const door = (material) => [
  rect(3, 2, TILE - 6, TILE - 4, 4, darken(TONES.stone[2], 0.4)),
  path(`M9 ${TILE - 3}V18Q9 6 28 6Q47 6 47 18V${TILE - 3}Z`, TONES.wood[1], stroke(INK, 1.5)),
  [18, 28, 38].map((x) => rect(x - 1, 8, 2, TILE - 12, 0, darken(TONES.wood[2], 0.3))),
  [16, 36].map((y) => rect(9, y, 38, 5, 1, TONES[material][1], stroke(INK, 1))),
  circle(40, 30, 3.5, TONES[material][0], stroke(INK, 1)),
];

/** A hulking shape on the chance tile, breathing; its second, additive copy is the glow. */
const raid = (i) => [shadow(22), icon('goblin-head', ['#c8f090', '#6aa83a', '#24501a'], { size: 48 + i, x: TILE / 2, y: TILE / 2 - 2 })];
const shrine = (i) => [
  shadow(20), glow(TILE / 2, 24, 18 + i * 3, '#ffd070', 0.6),
  icon('crown-coin', 'gold', { size: 44, x: TILE / 2, y: TILE / 2 - 2 - i }),
];

export default [
  pagedSheet('tower/tower_item.plist', {
    'tower_item.png': [
      range(0, 15).map((i) => frame(`tower_exit_${i}.png`, TILE, TILE, exit(i))),
      GEMS.map((kind, param) => range(0, 2).map((i) => frame(`tower_gem_${param}-${i}.png`, TILE, TILE, gem(kind, i)))),
      Object.entries(COLOURS).map(([colour, material]) => [
        frame(`tower_key_${colour}.png`, TILE, TILE, key(material)),
        frame(`tower_door_${colour}.png`, TILE, TILE, door(material)),
      ]),
    ],
    ...Object.fromEntries(ART_NUMBERS.map((art) => [`tower_item_${art}.png`, [
      range(0, 11).map((i) => frame(`tower_box_${art}-${i}.png`, TILE, TILE, box(art, i))),
      range(0, 2).map((i) => frame(`tower_hp_${art}-${i}.png`, TILE, TILE, potion(art, i))),
    ]])),
  }, { density: 2 }),
  sheet('tower/raid.plist', range(1, 3).map((i) => frame(`raid_0_${i}.png`, TILE, TILE, raid(i))), { density: 2 }),
  sheet('tower/caishen.plist', range(1, 3).map((i) => frame(`caishen_${pad(i, 2)}.png`, TILE, TILE, shrine(i))), { density: 2 }),
];
