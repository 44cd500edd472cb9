// The hero on a floor, a lamp-bearer in a hooded cloak: "roleani.plist" ("role_%d_%d.png") and, for a heroine,
// "roleani_fe.plist" ("fe_%d_%d.png"); set 1 walks up, 2 down, 3 left and 4 right, four frames each. Also the shadow,
// the entrance's burst of light and the arrow marker.
import { INK, TONES, alpha, ellipse, frame, glow, pad, path, picture, range, rect, sheet, sparkle, stroke, vertical } from '../kit/index.mjs';
import { FIGURE_HEIGHT, FIGURE_WIDTH, LOOKS, facingRight, frontFigure, sideFigure } from './figure.mjs';

const STEPS = [0, 1, 0, -1];
const walk = (look, facing, i) => {
  const step = STEPS[i - 1];
  if (facing < 3) return frontFigure(look, { step, back: facing === 1 });
  return facing === 3 ? sideFigure(look, { step }) : facingRight(sideFigure(look, { step }));
};

const walkSheet = (name, prefix, look) =>
  sheet(`tower/${name}`, range(1, 4).map((facing) => range(1, 4).map((i) =>
    frame(`${prefix}_${facing}_${i}.png`, FIGURE_WIDTH, FIGURE_HEIGHT, walk(look, facing, i)))), { density: 2 });

/** A column of light that opens and closes where the hero appears. */
const entrance = (i) => {
  const open = Math.sin((i / 14) * Math.PI);
  return [
    glow(40, 70, 36 * open + 6, '#fff0b0', 0.9),
    rect(40 - 14 * open, 0, 28 * open, 96, 14 * open, vertical(alpha('#fff6d0', 0), alpha('#fff6d0', 0.7 * open), alpha('#ffd070', 0.2))),
    range(0, 4).map((k) => sparkle(40 + Math.sin(k * 2.3 + i) * 22 * open, 80 - ((i * 6 + k * 17) % 70), 3 + open * 3)),
  ];
};

export default [
  walkSheet('roleani.plist', 'role', LOOKS.man),
  walkSheet('roleani_fe.plist', 'fe', LOOKS.woman),
  sheet('tower/role_enter.plist', range(1, 13).map((i) => frame(`role_enter${pad(i, 2)}.png`, 80, 96, entrance(i))), { density: 2 }),
  picture('tower/role_mask.png', 48, 16, ellipse(24, 8, 22, 7, alpha(INK, 0.55))),
  picture('tower/arrow_1.png', 32, 32, path('M8 4H24V14H30L16 29L2 14H8Z', vertical(TONES.gold[0], TONES.gold[1]), stroke(INK, 1.8))),
];
