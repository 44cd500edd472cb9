// What the shop sells: gem packs ("zuanshi_%d.png" of "buymoney.plist", a pile that grows with the pack) with the
// grounds of a promoted pack, and the wish boxes of the lottery ("baoxiang%d.png" of "pallottery.plist").
import {
  INK, TONES, alpha, at, frame, glow, icon, picture, plate, random, rays, scaled, sheet, sparkle, trim,
} from '../kit/index.mjs';
import { GEM } from '../common/currency.mjs';

// Gems in each pack, from "BuyMoney.xml", and how many stones its pile shows.
const PACKS = [[1, 60, 1], [2, 300, 3], [3, 1300, 6], [4, 3400, 9], [5, 7000, 13], [6, 1200, 5]];
const BOXES = [[1, 'bronze'], [2, 'silver'], [3, 'gold']];
const [WIDTH, HEIGHT] = [140, 110];

/** Stones heaped in rows, each shorter than the one below; the largest packs spill from an open chest. */
function pile(stones, seed) {
  const next = random(seed);
  const chest = stones >= 9;
  const base = chest ? HEIGHT - 52 : HEIGHT - 30;
  const heap = [];
  for (let row = 0, width = Math.ceil(Math.sqrt(stones * 1.6)); heap.length < stones; row++, width--) {
    const count = Math.max(1, Math.min(width, stones - heap.length));
    for (let i = 0; i < count; i++) {
      heap.push([WIDTH / 2 + (i - (count - 1) / 2) * 24 + next(-2, 2), base - row * 15 + next(-2, 2), next(0.85, 1.05)]);
    }
  }
  return [
    glow(WIDTH / 2, HEIGHT / 2 + 8, 60, '#6fd4fa', 0.25 + stones * 0.03),
    chest && rays(WIDTH / 2, HEIGHT / 2, 70, '#bfefff', 12, 0.35),
    chest && icon('open-treasure-chest', 'gold', { size: 92, x: WIDTH / 2, y: HEIGHT - 40 }),
    heap.reverse().map(([x, y, size]) => at(x - 20 * size, y - 20 * size, scaled(size, GEM))),
    sparkle(WIDTH / 2 + 26, 24, 8 + stones * 0.6, '#e6fcff'),
  ];
}

const wishBox = ([id, metal]) => [
  glow(60, 60, 56, TONES[metal][0], 0.5), rays(60, 60, 60, TONES[metal][0], 10, 0.3),
  icon('locked-chest', metal, { size: 96 + id * 8, x: 60, y: 64 }),
];

const promoted = (selected) => [
  plate(569, 103, selected ? ['#9a7ae0', '#6a48b8', '#34206e'] : ['#7a5cb8', '#4d3790', '#2a1c5c'], 'gold', 14),
  trim(569, 103, 3, 14, selected ? 'gold' : 'bronze', selected ? 4 : 2),
  rays(80, 52, 46, alpha('#ffe08a', 1), 12, selected ? 0.5 : 0.3),
];

export default [
  sheet('buyicon/buymoney.plist', PACKS.map(([id, , stones]) => frame(`zuanshi_${id}.png`, WIDTH, HEIGHT, pile(stones, id))), { density: 2 }),
  sheet('pallottery.plist', BOXES.map((box) => frame(`baoxiang${box[0]}.png`, 120, 120, wishBox(box))), { density: 2 }),
  picture('buyicon/zuanshi_cuxiao.jpg', 569, 103, [`<rect width="569" height="103" fill="${INK}"/>`, promoted(false)]),
  picture('buyicon/zuanshi_select.jpg', 569, 103, [`<rect width="569" height="103" fill="${INK}"/>`, promoted(true)]),
];
