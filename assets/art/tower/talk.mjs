// The strip behind a line of a conversation, and the heap of coins that a box can hold.
import { INK, TONES, circle, diagonal, plate, picture, sparkle, stroke, vertical } from '../kit/index.mjs';

const [LIGHT, GOLD, DARK] = TONES.gold;

const coinAt = (x, y, r) => [
  circle(x, y, r, diagonal(LIGHT, GOLD, DARK), stroke('#3f2313', 1.8)),
  circle(x, y, r * 0.72, vertical('#d98f22', '#ffd968'), stroke(diagonal(DARK, LIGHT), 1.2)),
];

// Back to front, bottom up.
const HEAP = [[30, 78], [60, 82], [90, 78], [45, 62], [75, 62], [60, 44]];

export default [
  picture('bg_pve_conversation.png', 610, 130, plate(610, 130, 'indigo', 'bronze', 8)),
  picture('choujiang_tongbi03.png', 120, 110, [
    circle(60, 96, 44, `${INK}40`),
    HEAP.map(([x, y]) => coinAt(x, y, 18)),
    sparkle(72, 36, 10),
  ]),
];
