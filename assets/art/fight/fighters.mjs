// The hero in battle, the tower's lamp-bearer with a sword. Team battles: "man_b.plist" and the like hold
// "man_b_a%02d.png" (from behind) or "man_f_a%02d.png" (from the front); 0 is the wind-up, 1 the rest and 2 to 8 the
// stroke. Fights with a monster, from the side: "man_fight_monster_anim.plist" with the rest "r01", the run "r02" to
// "r05", two strokes "a" and "b" and the critical "c", eight frames each.
import { at, frame, glow, pad, range, scaled, sheet, sparkle } from '../kit/index.mjs';
import { LOOKS, facingRight, frontFigure, groundShadow, sideFigure } from '../tower/figure.mjs';

const SCALE = 2.6;
const [WIDTH, HEIGHT] = [240, 196];
const place = (drawing) => at((WIDTH - 48 * SCALE) / 2, HEIGHT - 64 * SCALE - 2, scaled(SCALE, groundShadow(18), drawing));

// Blade angles, clockwise from straight up, and the blade's gleam.
const TEAM_POSES = [[-35, 0], [150, 0], [-55, 0], [-15, 0.2], [35, 0.7], [80, 0.9], [115, 0.5], [140, 0.2], [150, 0]];
const RUN = [0, 1, 0, -1];
const CUT = [[-20, 0, 0], [10, -6, 0], [40, -10, 0.2], [-90, 8, 0.8], [-120, 14, 0.9], [-135, 12, 0.6], [-140, 6, 0.2], [-120, 0, 0]];
const THRUST = [[-60, 0, 0], [-60, -6, 0], [-75, 4, 0.3], [-90, 14, 0.9], [-90, 18, 1], [-90, 14, 0.6], [-80, 6, 0.2], [-60, 0, 0]];

function teamSheet(gender, look, side) {
  const frames = TEAM_POSES.map(([blade, gleam], i) =>
    frame(`${gender}_${side}_a${pad(i, 2)}.png`, WIDTH, HEIGHT, place(frontFigure(look, { back: side === 'b', blade, gleam, step: i > 2 && i < 7 ? 0.5 : 0 }))));
  return sheet(`${gender}_${side}.plist`, frames, { density: 2 });
}

/** Faces right, where the monster stands. A critical stroke burns with light. */
function monsterSheet(gender, look) {
  const pose = (options, extra = '') => place([extra, facingRight(sideFigure(look, options))]);
  const strokes = (key, poses, critical) => poses.map(([blade, lean, gleam], i) =>
    frame(`${gender}_fight_monster_${key}${pad(i + 1, 2)}.png`, WIDTH, HEIGHT,
      pose({ blade, lean, gleam: critical ? Math.min(1, gleam + 0.3) : gleam },
        critical && gleam > 0.5 && [glow(24, 32, 40, '#ffb040', gleam * 0.7), sparkle(40, 14, 10 * gleam)])));
  return sheet(`${gender}_fight_monster_anim.plist`, [
    range(1, 5).map((i) => frame(`${gender}_fight_monster_r${pad(i, 2)}.png`, WIDTH, HEIGHT,
      pose({ blade: -60, step: i === 1 ? 0 : RUN[i - 2], lean: i === 1 ? 0 : 8 }))),
    strokes('a', CUT, false), strokes('b', THRUST, false), strokes('c', CUT, true),
  ]);
}

// The heroine's files and frames are named "women_…".
const GENDERS = [['man', LOOKS.man], ['women', LOOKS.woman]];

export default GENDERS.map(([gender, look]) => [teamSheet(gender, look, 'b'), teamSheet(gender, look, 'f'), monsterSheet(gender, look)]);
