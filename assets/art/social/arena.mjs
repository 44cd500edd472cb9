// The arena's marks: how a past fight ended, from the attacker's or the defender's side, the replay button's sign,
// how a rank has moved, and the pressed row of the honour ranking.
import { icon, medallion, picture, plate, polygon, rect, shadowed } from '../kit/index.mjs';

const MARK = 64;

// Swords for a fight the player started, a shield for one he was challenged to; green won, red lost.
const outcome = (glyph, material) => [
  medallion(MARK, material, 'gold'),
  icon(glyph, 'silver', { size: 40, x: MARK / 2, y: MARK / 2 }),
];

const arrow = (up, color) => shadowed(1.5, polygon(up ? [[15, 4], [27, 24], [3, 24]] : [[3, 6], [27, 6], [15, 26]], color, { stroke: '#140d24', 'stroke-width': 2 }));

export default [
  picture('shengli_zhudong.png', MARK, MARK, outcome('crossed-swords', 'emerald')),
  picture('shibai_zhudong.png', MARK, MARK, outcome('crossed-swords', 'crimson')),
  picture('shengli_beidong.png', MARK, MARK, outcome('checked-shield', 'emerald')),
  picture('shibai_beidong.png', MARK, MARK, outcome('cracked-shield', 'crimson')),
  picture('pvp_replay.png', 60, 60, icon('film-strip', 'gold', { size: 56, x: 30, y: 30 })),
  picture('pvp_rank_up.png', 30, 30, arrow(true, '#6fe07a')),
  picture('pvp_rank_down.png', 30, 30, arrow(false, '#ff6b6b')),
  picture('pvp_rank_same.png', 30, 30, shadowed(1.5, rect(4, 11, 22, 8, 3, '#d9c79a', { stroke: '#140d24', 'stroke-width': 2 }))),
  picture('yxb_yiban_down.png', 128, 60, plate(128, 60, 'sapphire', 'gold', 10)),
];
