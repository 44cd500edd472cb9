// Coins, gems, energy and the digits of an amount.
import {
  INK, TONES, circle, diagonal, digitStrip, icon, picture, polygon, shadowed, sparkle, star, stroke, vertical,
} from '../kit/index.mjs';

const [LIGHT, GOLD, DARK] = TONES.gold;

const coin = [
  shadowed(1, circle(20, 19.5, 16.5, diagonal(LIGHT, GOLD, DARK), stroke('#3f2313', 1.8))),
  circle(20, 19.5, 12.3, vertical('#d98f22', '#ffd968'), stroke(diagonal(DARK, LIGHT), 1.3)),
  star(20, 20, 9.5, 4.4, 5, vertical('#fffbe0', GOLD), stroke(DARK, 1.1)),
];

const FACETS = [
  [[[11, 6], [14, 16], [3, 16]], '#8fe8ff'], [[[11, 6], [20, 6], [14, 16]], '#e6fcff'],
  [[[20, 6], [26, 16], [14, 16]], '#a8f0ff'], [[[20, 6], [29, 6], [26, 16]], '#6fd4fa'],
  [[[29, 6], [37, 16], [26, 16]], '#3aa6ec'], [[[3, 16], [14, 16], [20, 36]], '#35a2ea'],
  [[[14, 16], [26, 16], [20, 36]], '#5fd0fb'], [[[26, 16], [37, 16], [20, 36]], '#2060c4'],
];

export const GEM = [
  shadowed(1, polygon([[11, 6], [29, 6], [37, 16], [20, 36], [3, 16]], INK, stroke('#101a48', 3.4))),
  FACETS.map(([points, color]) => polygon(points, color, stroke(color, 0.3))),
  sparkle(12, 9, 7, '#e6fcff'),
];

export default [
  picture('icon_coin.png', 40, 40, coin),
  picture('icon_money.png', 40, 40, GEM),
  picture('icon_energy.png', 40, 40, icon('power-lightning', ['#fffbd0', '#ffd83e', '#b06a0f'], { size: 40 })),
  picture('power.png', 56, 56, icon('crossed-swords', 'gold', { size: 56 })),
  picture('diamonds_number.png', 12 * 22, 40, digitStrip('0123456789:,', 22, 40, ['#ffffff', '#ffe9a0', '#d08a20'])),
];
