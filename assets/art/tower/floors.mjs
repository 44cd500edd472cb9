// Each art set's floor ("tower_bg%02d.jpg") and its walls: the sheet "tower_node%02d.plist" of "tom_%02d_%02d.png",
// kinds 1 and 2 standing in the way and 11 to 19 the courses of the outer wall.
import {
  INK, alpha, circle, darken, ellipse, frame, glow, lighten, line, mix, mottled, pad, picture, random, range, rect, sheet,
  silhouette, stroke, vertical, vignette,
} from '../kit/index.mjs';
import { ART_SETS, COLUMNS, GRID_LEFT, GRID_TOP, ROWS, TILE } from './sets.mjs';

const WALL_KINDS = [1, 2, ...range(11, 19)];
const STONE = '#3a3458';

/** Small things in the joints between the flagstones. */
function litter([kind, color], seed) {
  const next = random(seed + 3);
  return range(0, 140).map(() => {
    const [x, y] = [GRID_LEFT + Math.round(next(0, COLUMNS)) * TILE + next(-4, 4), GRID_TOP + next(0, ROWS * TILE)];
    if (kind === 'tuft') return line(`M${x - 3} ${y}l-2-6M${x} ${y}v-8M${x + 3} ${y}l2-6`, alpha(color, next(0.3, 0.6)), 1.4);
    if (kind === 'ember') return [glow(x, y, 5, color, 0.6), circle(x, y, 1, lighten(color, 0.5))];
    return circle(x, y, next(0.8, 2), alpha(color, next(0.2, 0.5)));
  });
}

/** Flagstones laid on the grid, worn and uneven, lit by a lamp above the middle of the floor. */
function floor({ color, seed, litter: scattered }) {
  const next = random(seed);
  const base = mix(STONE, color, 0.28);
  const ground = rect(0, 0, 640, 960, 0, darken(base, 0.6));
  const stones = range(-1, ROWS).flatMap((row) =>
    range(-1, COLUMNS).map((column) => {
      const shade = mix(base, darken(base, 0.45), next(0, 0.7));
      const [x, y] = [GRID_LEFT + column * TILE, GRID_TOP + row * TILE];
      return [
        rect(x + 1.5, y + 1.5, TILE - 3, TILE - 3, 5, vertical(lighten(shade, 0.06), darken(shade, 0.12))),
        line(`M${x + 5} ${y + 3}h${TILE - 10}`, alpha('#ffffff', 0.08), 1.2),
        next() < 0.18 && line(`M${x + next(8, 30)} ${y + next(8, 20)}l${next(6, 14)} ${next(6, 16)}l${next(-4, 8)} ${next(6, 12)}`, alpha(INK, 0.5), 1),
      ];
    }));
  return [
    ground, stones, mottled(ground, INK, 0.35, 0.012, seed), mottled(ground, lighten(color, 0.4), 0.08, 0.06, seed + 1),
    litter(scattered, seed),
    glow(320, 430, 520, lighten(color, 0.35), 0.22),
    vignette(640, 960, 0.75),
  ];
}

/** A block of the outer wall: dressed stone, lit from above, each kind with its own cracks and moss. */
function wallBlock({ color }, kind) {
  const next = random(kind * 31 + 7);
  const face = mix('#5a5478', color, 0.32);
  const top = lighten(face, 0.25);
  const courses = range(0, 1).map((i) => {
    const y = 6 + i * 25;
    const split = next(14, 42);
    return [
      rect(1, y, split - 2, 23, 3, vertical(lighten(face, 0.08), darken(face, 0.22)), stroke(darken(face, 0.6), 1)),
      rect(split + 1, y, TILE - split - 2, 23, 3, vertical(face, darken(face, 0.3)), stroke(darken(face, 0.6), 1)),
    ];
  });
  return [
    rect(0, 0, TILE, TILE, 2, darken(face, 0.7)),
    rect(0, 0, TILE, 7, 2, vertical(lighten(top, 0.2), top)),
    courses,
    kind % 3 === 0 && line(`M${next(10, 40)} 8l${next(-6, 6)} 12l${next(-4, 8)} 10`, alpha(INK, 0.6), 1.3),
    kind % 4 === 1 && ellipse(next(10, 44), 31, next(5, 9), 3, alpha(mix(color, '#5a9a3a', 0.6), 0.75)),
    rect(0, TILE - 5, TILE, 5, 0, alpha(INK, 0.55)),
  ];
}

/** A raised block inside the floor: a lit top, a shaded face carved with one of the set's emblems, a cast shadow. */
function innerBlock(set, kind) {
  const face = mix('#5a5478', set.color, 0.4);
  const top = lighten(face, 0.3);
  return [
    rect(3, 10, TILE - 2, TILE - 8, 6, alpha(INK, 0.5)),
    rect(1, 18, TILE - 2, TILE - 20, 5, vertical(face, darken(face, 0.45)), stroke(darken(face, 0.7), 1.2)),
    rect(1, 2, TILE - 2, 20, 5, vertical(lighten(top, 0.15), top), stroke(darken(face, 0.6), 1.2)),
    line(`M6 5h${TILE - 12}`, alpha('#ffffff', 0.35), 1.5),
    silhouette(set.obstacles[kind - 1], alpha(darken(face, 0.6), 0.8), { size: 26, x: TILE / 2, y: 36 }),
    silhouette(set.obstacles[kind - 1], alpha(lighten(set.color, 0.3), 0.35), { size: 26, x: TILE / 2, y: 35 }),
  ];
}

export default ART_SETS.map((set) => [
  picture(`tower/tower_bg${pad(set.id, 2)}.jpg`, 640, 960, floor(set), { density: 1 }),
  sheet(`tower/tower_node${pad(set.id, 2)}.plist`, WALL_KINDS.map((kind) =>
    frame(`tom_${pad(set.id, 2)}_${pad(kind, 2)}.png`, TILE, TILE, kind < 10 ? innerBlock(set, kind) : wallBlock(set, kind))),
  { density: 2 }),
]);
