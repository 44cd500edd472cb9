// The hero on a floor, a lamp-bearer in a hooded cloak: "roleani.plist" ("role_%d_%d.png") and, for a heroine,
// "roleani_fe.plist" ("fe_%d_%d.png"); set 1 walks up, 2 down, 3 left and 4 right, four frames each. Also the shadow,
// the entrance's burst of light and the arrow marker.
import {
  INK, TONES, alpha, at, circle, darken, ellipse, frame, glow, lighten, mirrored, pad, path, picture, range, rect,
  sheet, sparkle, stroke, vertical,
} from '../kit/index.mjs';

const [WIDTH, HEIGHT] = [48, 64];
const SKIN = '#f2c9a0';
const LOOKS = {
  role: { cloak: '#3c5ab8', trim: TONES.gold[1], hair: '#5a3418', long: false },
  fe: { cloak: '#b83c6a', trim: TONES.gold[0], hair: '#8a4a20', long: true },
};
const edge = stroke(INK, 1.4);

function lantern(x, y) {
  return [glow(x, y + 4, 16, '#ffc866', 0.7), rect(x - 3.5, y, 7, 9, 2, vertical('#fff3b8', '#f0a030'), edge), path(`M${x - 2} ${y}q2-4 4 0`, 'none', edge)];
}

/** Legs that swing by `step` (−1 to 1), seen from the front or the back. */
const legs = (step, color) =>
  [-1, 1].map((side) => rect(24 + side * 5 - 3.5, 46 - Math.max(0, side * step) * 3, 7, 13, 3, color, edge));

function front(look, step, back) {
  const cloak = vertical(lighten(look.cloak, 0.25), look.cloak, darken(look.cloak, 0.35));
  const bobbing = Math.abs(step) * -1.2;
  return at(0, bobbing, [
    legs(step, darken(look.cloak, 0.6)),
    !back && lantern(39, 36 + step * 1.5),
    path('M24 20Q12 22 10 48Q24 54 38 48Q36 22 24 20Z', cloak, edge),
    path('M11 46Q24 52 37 46', 'none', stroke(look.trim, 2)),
    look.long && back && path('M15 18Q13 34 18 40H30Q35 34 33 18Z', look.hair, edge),
    circle(24, 16, 10.5, back ? darken(look.cloak, 0.15) : SKIN, edge),
    !back && [circle(20, 17, 1.5, INK), circle(28, 17, 1.5, INK), ellipse(24, 21.5, 2, 1, '#c07060')],
    !back && path('M13.5 16Q13 5 24 4.5Q35 5 34.5 16Q30 9 24 9Q18 9 13.5 16Z', look.hair, edge),
    path('M12 18Q10 3 24 2Q38 3 36 18Q34 8 24 7Q14 8 12 18Z', cloak, edge),
    back && path('M14 14Q24 4 34 14Q30 24 24 26Q18 24 14 14Z', cloak, edge),
  ]);
}

/** Walking to the left; the right is its mirror image. */
function side(look, step) {
  const cloak = vertical(lighten(look.cloak, 0.25), look.cloak, darken(look.cloak, 0.35));
  return at(0, Math.abs(step) * -1.2, [
    [-1, 1].map((sign) => rect(22 + sign * step * 5 - 3.5, 45, 7, 14, 3, darken(look.cloak, sign > 0 ? 0.5 : 0.7), edge)),
    path('M24 20Q14 22 13 48Q24 53 35 47Q34 22 24 20Z', cloak, edge),
    path('M14 46Q24 51 34 45', 'none', stroke(look.trim, 2)),
    look.long && path('M26 12Q36 22 33 38L27 36Z', look.hair, edge),
    circle(22, 16, 10, SKIN, edge),
    circle(16, 17, 1.5, INK),
    path('M13 17Q12 3 24 3Q35 4 34 18Q32 9 25 8Q22 12 13 17Z', cloak, edge),
    lantern(8, 33 + step * 1.5),
  ]);
}

const STEPS = [0, 1, 0, -1];
const walk = (look, facing, i) => {
  const step = STEPS[i - 1];
  if (facing === 1) return front(look, step, true);
  if (facing === 2) return front(look, step, false);
  if (facing === 3) return side(look, step);
  return mirrored(WIDTH, side(look, step)).slice(1);
};

const walkSheet = (name, prefix, look) =>
  sheet(`tower/${name}`, range(1, 4).map((facing) => range(1, 4).map((i) =>
    frame(`${prefix}_${facing}_${i}.png`, WIDTH, HEIGHT, walk(look, facing, i)))), { density: 2 });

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
  walkSheet('roleani.plist', 'role', LOOKS.role),
  walkSheet('roleani_fe.plist', 'fe', LOOKS.fe),
  sheet('tower/role_enter.plist', range(1, 13).map((i) => frame(`role_enter${pad(i, 2)}.png`, 80, 96, entrance(i))), { density: 2 }),
  picture('tower/role_mask.png', 48, 16, ellipse(24, 8, 22, 7, alpha(INK, 0.55))),
  picture('tower/arrow_1.png', 32, 32, path('M8 4H24V14H30L16 29L2 14H8Z', vertical(TONES.gold[0], TONES.gold[1]), stroke(INK, 1.8))),
];
