// The world map: 1800 × 1280 units in four backgrounds ("map_bg_1.jpg" to "map_bg_4.jpg"), the clouds over each locked
// land and the lairs of the world bosses (frames "map%02d.png" and "map1%02d.png" of "maps.plist", drawn at half size),
// and the controls that stand on it.
import {
  INK, TONES, alpha, at, circle, darken, ellipse, frame, glow, icon, lighten, line, mix, mottled, pad, path, picture,
  radial, random, range, rect, sheet, sparkle, stroke, vertical, vignette,
} from '../kit/index.mjs';
import { materialOf } from '../kit/figures.mjs';
import { CONTENT } from '../families/catalogue.mjs';

const [WIDTH, HEIGHT] = [1800, 1280];
const COVER = [110, 80];
const QUARTERS = [[0, 256, 1000, 1024], [1000, 256, 800, 1024], [0, 0, 1000, 256], [1000, 0, 800, 256]];

/** Where a land's landmark stands, in picture units (y down). The first land has no cover and lies right of its point. */
const centreOf = (map) => (map.id === 1 ? [map.x + 110, HEIGHT - map.y - 40] : [map.x, HEIGHT - map.y]);

function road() {
  const points = CONTENT.maps.map(centreOf);
  const d = points.map(([x, y], i) => {
    if (i === 0) return `M${x} ${y}`;
    const [px, py] = points[i - 1];
    return `Q${(px + x) / 2 + (i % 2 ? 30 : -30)} ${(py + y) / 2 + (i % 2 ? -40 : 40)} ${x} ${y}`;
  }).join('');
  return [line(d, alpha(INK, 0.7), 14), line(d, '#c9a46a', 8), line(d, '#f4e2b0', 2.5, { 'stroke-dasharray': '10 12' })];
}

/** The renderer refuses a filtered shape wholly outside its picture, so each quarter draws only the icons within it. */
const within = ([left, top, width, height], x, y, reach) =>
  x + reach > left && x - reach < left + width && y + reach > top && y - reach < top + height;

function land(map, view) {
  const [x, y] = centreOf(map);
  const next = random(map.id * 7);
  const soil = mix(darken(map.color, 0.45), '#2c2a48', 0.35);
  const scattered = range(0, 5).map(() => [next(34, 48), x + next(-150, 150), y + next(-90, 90)]);
  return [
    ellipse(x + next(-20, 20), y + next(-10, 10), next(190, 220), next(135, 155), radial([[0, alpha(soil, 0.9)], [0.7, alpha(soil, 0.8)], [1, alpha(soil, 0)]])),
    glow(x, y, 190, lighten(map.color, 0.15), 0.55),
    scattered.filter(([size, px, py]) => within(view, px, py, size)).map(([size, px, py]) =>
      icon(map.icon, materialOf(darken(map.color, 0.2)), { size, x: px, y: py })),
  ];
}

const landmark = (map, view) => {
  const [x, y] = centreOf(map);
  return within(view, x, y, 70) && [ellipse(x, y + 50, 60, 14, alpha(INK, 0.5)), icon(map.icon, materialOf(map.color), { size: 120, x, y })];
};

/** The part of the world that `view` ([left, top, width, height], y down) shows. */
function world(view) {
  const sea = rect(view[0], view[1], view[2], view[3], 0, '#12203e');
  const next = random(3);
  return [
    sea, glow(WIDTH / 2, HEIGHT / 2, WIDTH * 0.6, '#2a4a7a', 0.5),
    mottled(sea, '#3a6a9a', 0.25, 0.006, 3), mottled(sea, INK, 0.35, 0.02, 4),
    range(0, 60).map(() => path(`M${next(0, WIDTH)} ${next(0, HEIGHT)}q8-5 16 0t16 0`, 'none', stroke(alpha('#8ab8e0', 0.25), 1.5))),
    CONTENT.maps.map((map) => land(map, view)),
    road(),
    CONTENT.maps.map((map) => landmark(map, view)),
    vignette(WIDTH, HEIGHT, 0.5),
  ];
}

/** A bank of cloud that hides a land until it opens. */
function cover(map) {
  const next = random(map.id * 5);
  const [w, h] = COVER;
  const puffs = range(0, 8).map(() => {
    const r = next(13, 20);
    return [next(r + 2, w - r - 2), next(r + 2, h - r - 6), r];
  });
  return [
    puffs.map(([x, y, r]) => circle(x, y + 4, r, alpha(INK, 0.35))),
    puffs.map(([x, y, r]) => circle(x, y, r, vertical('#f4f0ff', '#b8b0d8', '#7a70a8'))),
    puffs.map(([x, y, r]) => circle(x - r * 0.25, y - r * 0.3, r * 0.45, alpha('#ffffff', 0.35))),
  ];
}

const lair = (boss) => [glow(32, 34, 30, '#ff5040', 0.55), icon(boss.icon, materialOf(boss.color), { size: 52, x: 32, y: 32, aura: alpha('#ff7050', 0.9) })];

const pointButton = (state) => [
  circle(32.5, 34, 24, alpha(INK, 0.5)),
  circle(32.5, 32.5, 22, { normal: vertical(...TONES.gold), pressed: vertical(...TONES.amber), disabled: vertical(...TONES.iron) }[state], stroke(INK, 2)),
  circle(32.5, 32.5, 14, state === 'disabled' ? TONES.iron[2] : TONES.crimson[1], stroke(darken(TONES.gold[2], 0.5), 1.5)),
  state !== 'disabled' && sparkle(26, 26, 6),
];

export default () => [
  BAG_FRAMES,
  QUARTERS.map(([x, y, width, height], i) => {
    const top = HEIGHT - y - height;
    return picture(`bigmap/map_bg_${i + 1}.jpg`, width, height, at(-x, -top, world([x, top, width, height])), { density: 1 });
  }),
  sheet('bigmap/maps.plist', [
    CONTENT.maps.filter(({ id }) => id > 1).map((map) => frame(`map${pad(map.id, 2)}.png`, ...COVER, cover(map))),
    CONTENT.worldBosses.map((boss) => frame(`map1${pad(boss.id, 2)}.png`, 64, 64, lair(boss))),
  ], { density: 2 }),
  picture('btn_point.png', 65, 65, pointButton('normal')),
  picture('btn_point_d.png', 65, 65, pointButton('pressed')),
  picture('btn_point_u.png', 65, 65, pointButton('disabled')),
  picture('daditu_wenzi_bg.png', 60, 25, [rect(1, 1, 58, 23, 11.5, alpha('#fbf1d8', 0.92), stroke(TONES.bronze[1], 1.5))]),
  picture('map_item_blink.png', 96, 96, [circle(48, 48, 40, 'none', stroke(alpha('#fff3b8', 0.9), 5)), glow(48, 48, 48, '#ffd070', 0.35)]),
  picture('xinshou_jiantou01.png', 56, 64, path('M16 2H40V28H54L28 62L2 28H16Z', vertical(TONES.gold[0], TONES.amber[1]), stroke(INK, 2.5))),
];

/** The idle-farming bag, full: it swells and glints in six frames ("hookbagfull_%d.png", 0 to 5). */
const fullBag = (i) => {
  const swell = 1 + 0.06 * Math.sin((i / 6) * 2 * Math.PI);
  return [
    glow(32, 34, 28, '#ff7050', 0.4 + 0.25 * Math.sin((i / 6) * 2 * Math.PI)),
    icon('swap-bag', 'amber', { size: 52 * swell, x: 32, y: 34 }),
    i === 2 && sparkle(46, 16, 7),
  ];
};

const BAG_FRAMES = [sheet('hookbagfull.plist', range(0, 5).map((i) => frame(`hookbagfull_${i}.png`, 64, 64, fullBag(i))), { density: 2 })];
