// Whole-screen scenery, built in layers from far to near.
import { INK, alpha, darken, lighten, mix, tone } from './colors.mjs';
import { sparkle } from './effects.mjs';
import { random, range } from './numbers.mjs';
import { glow, horizontal, mottled, softLight, vertical, vignette } from './paint.mjs';
import { at, circle, clipped, ellipse, line, mirrored, path, polygon, rect, scaled } from './shapes.mjs';

const LAMPLIGHT = '#ffc866';

export function stars(width, height, seed = 1) {
  const next = random(seed);
  return range(1, Math.round((width * height) / 2400)).map((i) => {
    const [x, y] = [next(0, width), next(0, height)];
    if (i % 19 === 0) return sparkle(x, y, next(4, 8), '#c8d0ff');
    return circle(x, y, next(0.5, 1.4), '#e8e4ff', { opacity: next(0.3, 1) * (1 - y / height) });
  });
}

export function moon(x, y, radius, color = '#f6ecd4') {
  const disc = circle(x, y, radius, color);
  return [glow(x, y, radius * 4.5, color, 0.45), disc, mottled(disc, '#8a7fb0', 0.45, 2 / radius, 5)];
}

/** A mountain range whose crest wanders by `roughness` around the height `y`, filled down to `bottom`. */
export function ridge(width, bottom, y, roughness, fill, seed = 1) {
  const next = random(seed);
  let crest = range(0, 4).map(() => y + next(-roughness, roughness));
  for (let spread = roughness * 0.6; crest.length < 100; spread *= 0.52) {
    crest = crest.flatMap((h, i, all) => (i ? [(h + all[i - 1]) / 2 + next(-spread, spread), h] : [h]));
  }
  return polygon([[0, bottom], ...crest.map((h, i) => [(i * width) / (crest.length - 1), h]), [width, bottom]], fill);
}

export function mist(width, y, color, seed = 1, strength = 0.35) {
  const next = random(seed);
  return range(0, 5).map((i) =>
    ellipse((i * width) / 5, y + next(-30, 30), next(0.25, 0.45) * width, next(22, 50), softLight(color, strength)));
}

export function pines(width, y, size, color, seed = 1) {
  const next = random(seed);
  return range(0, Math.round((width / size) * 4)).map(() => {
    const x = next(0, width);
    const height = size * next(0.6, 1) * (0.5 + Math.abs(x / width - 0.5) * 1.6);
    const side = (sign) => range(1, 6).flatMap((tier) => [0.045, 0.02].map((reach) =>
      [x + sign * height * reach * tier, y - height * (1 - tier / 6)]));
    return polygon([[x, y - height], ...side(1), ...side(-1).reverse()], color);
  });
}

/** The tower of Velmora with lit windows, standing on (x, y). */
export function tower(x, y, height, color = '#1b1540') {
  const wall = horizontal([0, lighten(color, 0.2)], [0.3, color], [1, darken(color, 0.5)]);
  const lamp = (cx, cy) => [glow(cx, cy, 14, LAMPLIGHT, 0.5), path(`M${cx - 2.5} ${cy + 6}v-8q2.5-6 5 0v8z`, LAMPLIGHT)];
  const roof = (cx, cy, half, rise) => path(`M${cx - half} ${cy}q${half * 0.75} ${-rise * 0.3} ${half} ${-rise}q${half * 0.25} ${rise * 0.7} ${half} ${rise}z`, wall);
  const turret = (cx, top, foot) => [
    path(`M${cx - 9} ${top}h18V${foot}l-9 16l-9-16z`, wall), roof(cx, top, 13, 48), lamp(cx, top + 16),
  ];
  const storeys = [[62, 0, 110], [48, 110, 205], [36, 205, 295], [25, 295, 375]].map(([half, foot, top], i) => [
    polygon([[-half - 5, -foot], [-half, -top], [half, -top], [half + 5, -foot]], wall),
    path(`M${-half - 7} ${-top - 4}H${half + 7}v8l-7 9H${-half}l-7-9z`, wall),
    range(0, 6 - i).map((k) => rect(-half - 7 + (k * (2 * half + 6)) / (6 - i), -top - 11, 8, 8, 0, color)),
    range(0, i < 2 ? 2 : 3 - i).map((k, _, all) => lamp((k - (all.length - 1) / 2) * half * 0.62, -top + 42)),
  ]);
  return at(x, y, scaled(height / 500,
    glow(0, -490, 90, '#8fe8ff', 0.55), roof(0, -378, 25, 105), storeys.reverse(),
    mirrored(0, turret(76, -128, 0)), turret(-57, -236, -190), turret(45, -318, -280), sparkle(0, -490, 26, '#8fe8ff')));
}

/** Sky, moon and four ranges. `sky` is [zenith, middle, horizon]; `landmark` is drawn between the far and the near. */
export function landscape(width, height, { sky = ['#0c0926', '#2c2466', '#8a5a96'], land = '#0e0a22', seed = 1, night = true, landmark = '' } = {}) {
  const haze = sky[2];
  const hills = (i) => {
    const color = mix(mix(haze, sky[1], 0.45), land, 0.15 + i * 0.27);
    const y = height * (0.6 + i * 0.095);
    const fill = vertical([0, color], [0.6, mix(color, haze, 0.3 - i * 0.09)]);
    return [ridge(width, height, y, height * (0.075 - i * 0.015), fill, seed * 7 + i), mist(width, y + height * 0.07, haze, seed + i, 0.4 - i * 0.1)];
  };
  return [
    rect(0, 0, width, height, 0, vertical([0, sky[0]], [0.36, sky[1]], [0.66, haze])),
    night && [stars(width, height * 0.6, seed), moon(width * 0.24, height * 0.2, width * 0.075)],
    mist(width, height * 0.27, lighten(sky[1], 0.3), seed + 9, 0.3), mist(width, height * 0.46, lighten(haze, 0.3), seed + 8, 0.3),
    hills(0), hills(1), landmark, hills(2), hills(3),
    pines(width, height + 4, height * 0.2, darken(land, 0.5), seed),
    vignette(width, height, 0.55),
  ];
}

/** A wall of weathered blocks. */
export function stoneWall(width, height, material = 'stone', { block = 56, seed = 1 } = {}) {
  const [light, middle, dark] = tone(material);
  const next = random(seed);
  const blocks = range(0, Math.ceil(height / block) - 1).map((row) => {
    const course = [];
    for (let x = -next(0, block), length; x < width; x += length) {
      length = block * next(1.3, 2.3);
      const color = mix(middle, dark, next(0, 0.55));
      course.push(rect(x + 1.5, row * block + 1.5, length - 3, block - 3, block / 12, vertical(color, darken(color, 0.18))),
        line(`M${Math.round(x + 6)} ${row * block + 3}h${Math.round(length - 12)}`, alpha(light, 0.3), 1.5));
    }
    return course;
  });
  const mortar = rect(0, 0, width, height, 0, darken(dark, 0.5));
  return [mortar, blocks, mottled(mortar, INK, 0.4, 0.02, seed), mottled(mortar, light, 0.13, 0.2, seed)];
}

/** A torch on a bracket, its flame at (x, y). */
function torch(x, y) {
  return [
    glow(x, y, 190, LAMPLIGHT, 0.45), glow(x, y, 46, '#ffe2a0', 0.75),
    path(`M${x - 9} ${y + 8}h18l-4 16h-10z`, vertical(...tone('bronze')), { stroke: INK, 'stroke-width': 1.5 }),
    rect(x - 2.5, y + 24, 5, 26, 2, tone('wood')[2]),
    path(`M${x} ${y - 22}q10 12 7 22q-2 8-7 8q-5 0-7-8q-3-10 7-22z`, vertical('#fff6c8', '#ffb030', '#e05a10')),
    path(`M${x} ${y - 8}q4 6 3 10q-1 4-3 4q-2 0-3-4q-1-4 3-10z`, '#fffbe8'),
  ];
}

/** A stone column with a capital and a base, `width` wide, from `top` to `bottom`. */
function column(x, width, top, bottom, material) {
  const [light, middle, dark] = tone(material);
  const shaft = horizontal([0, darken(dark, 0.4)], [0.3, middle], [0.55, lighten(light, 0.1)], [1, darken(dark, 0.5)]);
  return [
    rect(x, top, width, bottom - top, 0, shaft),
    range(0, 3).map((i) => rect(x + width * (0.18 + i * 0.22), top + 30, 3, bottom - top - 60, 1.5, alpha(INK, 0.35))),
    rect(x - 12, top, width + 24, 30, 4, horizontal(dark, light, dark), { stroke: INK, 'stroke-width': 1.5 }),
    rect(x - 14, bottom - 34, width + 28, 34, 4, horizontal(dark, middle, dark), { stroke: INK, 'stroke-width': 1.5 }),
  ];
}

/** A tall arched window onto the night, the tower far off in it. */
function window(x, y, width, height) {
  const arch = `M${x} ${y + height}V${y + width / 2}A${width / 2} ${width / 2} 0 0 1 ${x + width} ${y + width / 2}V${y + height}Z`;
  const view = path(arch, vertical('#0c0926', '#2c2466', '#6a4a86'));
  return [
    path(arch, 'none', { stroke: INK, 'stroke-width': 22 }),
    view,
    clipped(path(arch, '#000'), [stars(640, 960, 4), ridge(640, y + height, y + height * 0.78, 30, '#1a1440', 5), tower(x + width * 0.62, y + height * 0.86, height * 0.55)]),
    line(`M${x + width / 2} ${y}V${y + height}M${x} ${y + height * 0.62}H${x + width}`, darken(tone('iron')[2], 0.4), 5),
    path(arch, 'none', { stroke: tone('stone')[0], 'stroke-width': 7 }),
    glow(x + width / 2, y + height * 0.6, width, '#8a9aff', 0.18),
  ];
}

/** A quiet hall for lists and panels: a wall of blocks between two columns, a window onto the night, two torches. */
export const hall = (width, height, material = 'stone', light = '#ff9d4a') => [
  stoneWall(width, height, material),
  rect(0, 0, width, height, 0, vertical('#17123660', '#0b081cb0')),
  window(width / 2 - 110, height * 0.1, 220, height * 0.42),
  mirrored(width, [column(-20, 90, -10, height + 10, material), torch(112, height * 0.36)]),
  rect(0, height * 0.86, width, height * 0.14, 0, vertical(darken(tone(material)[2], 0.3), darken(tone(material)[2], 0.7))),
  rect(0, height * 0.86, width, 4, 0, alpha(tone(material)[0], 0.5)),
  range(-6, 6).map((i) => line(`M${width / 2 + i * 40} ${height * 0.86}L${width / 2 + i * 110} ${height}`, alpha(INK, 0.5), 2)),
  mirrored(width, glow(0, height * 0.25, width * 0.6, light, 0.2)),
  vignette(width, height),
];
