// The lottery: the wheel's cells at rest and lit, the ring's hub, the smaller heaps of gems and coins, the events'
// title buttons (closed and open), and the marks of a ranked player's sex.
import { GEM } from '../common/currency.mjs';
import {
  INK, TONES, alpha, at, box, circle, glow, icon, innerShade, medallion, picture, plate, radial, rays,
  scaled, stroke, trim,
} from '../kit/index.mjs';

const CELL = 104;
const PRIZE = 110;
const MIDDLE = PRIZE / 2;

/** A cell of the ring: a sunken indigo tile, or lit gold when the highlight stands on it. */
const cell = (lit) => [
  box(CELL, CELL, 0, 0, TONES.indigo[2]),
  plate(CELL, CELL, lit ? ['#ffe9a8', '#e0a93a', '#8a5a12'] : ['#3a3270', '#241d52', '#140f30'], lit ? 'gold' : 'bronze', 14),
  lit ? glow(CELL / 2, CELL / 2, CELL * 0.55, '#fff2c0', 0.7) : innerShade(CELL, CELL, 5, 10, alpha(INK, 0.5), 8),
];

/** The hub in the ring's middle, where the highlighted prize shows. */
const hub = (size) => [
  rays(size / 2, size / 2, size / 2, alpha('#ffd476', 1), 16, 0.3),
  circle(size / 2, size / 2, size * 0.485, 'none', stroke(alpha(TONES.bronze[1], 0.8), 3)),
  circle(size / 2, size / 2, size * 0.455, radial(['#4a3c8c', '#261c5a', '#0e0a24']), stroke(TONES.gold[1], 5)),
];

const lightOf = (light, ...drawings) => [glow(MIDDLE, MIDDLE, MIDDLE, light, 0.5), drawings];
const gem = (x, y, size) => at(x - size / 2, y - size / 2, scaled(size / 40, GEM));
const coins = (name, size) => picture(name, PRIZE, PRIZE, lightOf('#ffe08a', icon('two-coins', 'gold', { size, x: MIDDLE, y: MIDDLE })));

/** A title button of the events' list: dark at rest, gilded while its event is open. */
const eventButton = (open) => (state) => [
  plate(528, 115, open ? ['#6a4aa8', '#43297e', '#22124a'] : ['#2e2860', '#1e1846', '#100c28'], open ? 'gold' : 'bronze', 18),
  state === 'pressed' ? box(528, 115, 6, 14, alpha(INK, 0.35)) : innerShade(528, 115, 6, 14, alpha(TONES.gold[0], open ? 0.35 : 0.12), 10),
  trim(528, 115, 4, 16, open ? 'gold' : 'bronze', open ? 3 : 2),
];

const sexMark = (name, material) => [medallion(40, 'night', 'bronze'), icon(name, material, { size: 28, x: 20, y: 20 })];

export default [
  picture('choujiang_normal_kuai.jpg', CELL, CELL, cell(false), { density: 1 }),
  picture('choujiang_gaoliang_kuai.jpg', CELL, CELL, cell(true), { density: 1 }),
  picture('choujiang_hole.png', 340, 340, hub(340)),
  picture('choujiang_baoshi02.png', PRIZE, PRIZE, lightOf('#b4e0ff', gem(40, 60, 56), gem(72, 52, 56))),
  coins('choujiang_tongbi02.png', 84),
  coins('choujiang_tongbi01.png', 64),
  ...['normal', 'sel'].flatMap((kind) => [
    picture(`huodong_btn_${kind}_up.png`, 528, 115, eventButton(kind === 'sel')('normal')),
    picture(`huodong_btn_${kind}_down.png`, 528, 115, eventButton(kind === 'sel')('pressed')),
  ]),
  picture('icon_sex_man.png', 40, 40, sexMark('male', 'sapphire')),
  picture('icon_sex_woman.png', 40, 40, sexMark('female', 'ruby')),
];
