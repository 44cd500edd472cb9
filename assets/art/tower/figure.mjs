// The lamp-bearer, drawn in a 48 × 64 box: from the front or the back, or walking left. The tower's walk and the
// battles' poses are all made from these, so that the hero is one figure everywhere.
import {
  INK, TONES, alpha, at, circle, darken, ellipse, glow, group, lighten, path, rect, stroke, turned, vertical,
} from '../kit/index.mjs';

export const [FIGURE_WIDTH, FIGURE_HEIGHT] = [48, 64];
const SKIN = '#f2c9a0';
const edge = stroke(INK, 1.4);

export const LOOKS = {
  man: { cloak: '#3c5ab8', trim: TONES.gold[1], hair: '#5a3418', long: false },
  woman: { cloak: '#b83c6a', trim: TONES.gold[0], hair: '#8a4a20', long: true },
};

const cloakOf = (look) => vertical(lighten(look.cloak, 0.25), look.cloak, darken(look.cloak, 0.35));

function lantern(x, y) {
  return [glow(x, y + 4, 16, '#ffc866', 0.7), rect(x - 3.5, y, 7, 9, 2, vertical('#fff3b8', '#f0a030'), edge), path(`M${x - 2} ${y}q2-4 4 0`, 'none', edge)];
}

/** A sword held at (x, y), `degrees` clockwise from straight up; `gleam` lights the blade. */
export function sword(x, y, degrees, gleam = 0) {
  return turned(degrees, x, y, at(x, y, [
    gleam > 0 && glow(0, -20, 15, '#bfefff', gleam),
    path('M-2.2-6L-2.6-30L0-36L2.6-30L2.2-6Z', vertical('#ffffff', '#bcc5d8', '#7a84a0'), stroke(INK, 1.2)),
    path('M0-8V-31', 'none', stroke('#ffffff', 0.8)),
    rect(-7, -7.5, 14, 3.5, 1.5, vertical(...TONES.gold), stroke(INK, 1)),
    rect(-1.8, -4, 3.6, 8, 1.5, TONES.wood[1], stroke(INK, 1)),
    circle(0, 5, 2.2, TONES.gold[1], stroke(INK, 1)),
  ]));
}

const legs = (step, color) =>
  [-1, 1].map((side) => rect(24 + side * 5 - 3.5, 46 - Math.max(0, side * step) * 3, 7, 13, 3, color, edge));

/**
 * From the front, or from the `back`. `step` (−1 to 1) swings the legs; the hand holds a lantern, or a sword at
 * `blade` degrees.
 */
export function frontFigure(look, { step = 0, back = false, blade, gleam = 0 } = {}) {
  const cloak = cloakOf(look);
  const held = blade === undefined ? !back && lantern(39, 36 + step * 1.5) : sword(38, 36, blade, gleam);
  return at(0, Math.abs(step) * -1.2, [
    legs(step, darken(look.cloak, 0.6)),
    back && held,
    path('M24 20Q12 22 10 48Q24 54 38 48Q36 22 24 20Z', cloak, edge),
    path('M11 46Q24 52 37 46', 'none', stroke(look.trim, 2)),
    look.long && back && path('M15 18Q13 34 18 40H30Q35 34 33 18Z', look.hair, edge),
    circle(24, 16, 10.5, back ? darken(look.cloak, 0.15) : SKIN, edge),
    !back && [circle(20, 17, 1.5, INK), circle(28, 17, 1.5, INK), ellipse(24, 21.5, 2, 1, '#c07060')],
    !back && path('M13.5 16Q13 5 24 4.5Q35 5 34.5 16Q30 9 24 9Q18 9 13.5 16Z', look.hair, edge),
    path('M12 18Q10 3 24 2Q38 3 36 18Q34 8 24 7Q14 8 12 18Z', cloak, edge),
    back && path('M14 14Q24 4 34 14Q30 24 24 26Q18 24 14 14Z', cloak, edge),
    !back && held,
    blade !== undefined && circle(38, 36, 3, back ? darken(look.cloak, 0.2) : SKIN, edge),
  ]);
}

/** Walking to the left, leaning forward by `lean` degrees; the hand holds a lantern, or a sword at `blade` degrees. */
export function sideFigure(look, { step = 0, lean = 0, blade, gleam = 0 } = {}) {
  const cloak = cloakOf(look);
  return turned(-lean, 24, 58, at(0, Math.abs(step) * -1.2, [
    [-1, 1].map((sign) => rect(22 + sign * step * 5 - 3.5, 45, 7, 14, 3, darken(look.cloak, sign > 0 ? 0.5 : 0.7), edge)),
    path('M24 20Q14 22 13 48Q24 53 35 47Q34 22 24 20Z', cloak, edge),
    path('M14 46Q24 51 34 45', 'none', stroke(look.trim, 2)),
    look.long && path('M26 12Q36 22 33 38L27 36Z', look.hair, edge),
    circle(22, 16, 10, SKIN, edge),
    circle(16, 17, 1.5, INK),
    path('M13 17Q12 3 24 3Q35 4 34 18Q32 9 25 8Q22 12 13 17Z', cloak, edge),
    blade === undefined ? lantern(8, 33 + step * 1.5) : [sword(14, 34, blade, gleam), circle(14, 34, 3, SKIN, edge)],
  ]));
}

/** A figure's mirror image in its box. */
export const facingRight = (drawing) => group({ transform: `matrix(-1 0 0 1 ${FIGURE_WIDTH} 0)` }, drawing);

export const groundShadow = (width = 20) => ellipse(24, 60, width, 4, alpha(INK, 0.45));
