// Gradients, light and texture.
import { define } from '../../../tools/assets/svg.mjs';
import { INK, alpha, lighten, tone } from './colors.mjs';
import { round } from './numbers.mjs';
import { circle, group, rect } from './shapes.mjs';

/** A stop is a colour (spread evenly) or [offset, colour]. */
const stops = (list) =>
  list
    .map((stop, i) => (Array.isArray(stop) ? stop : [i / (list.length - 1), stop]))
    .map(([offset, color]) => `<stop offset="${round(offset)}" stop-color="${color}"/>`)
    .join('');

export const vertical = (...list) => define('linearGradient', 'x2="0" y2="1"', stops(list));
export const horizontal = (...list) => define('linearGradient', '', stops(list));
export const diagonal = (...list) => define('linearGradient', 'x2="1" y2="1"', stops(list));
/** Mostly from above, a little from the left. */
export const lit = (...list) => define('linearGradient', 'x1="0.2" x2="0.55" y2="1"', stops(list));
export const radial = (list, { x = 0.5, y = 0.5, radius = 0.5 } = {}) =>
  define('radialGradient', `cx="${x}" cy="${y}" r="${radius}"`, stops(list));

/** Lit from above. */
export const shaded = (material) => vertical(...tone(material));

/** Polished: lit from above, with a second reflection near the bottom. */
export function metal(material) {
  const [light, middle, dark] = tone(material);
  return vertical([0, light], [0.3, middle], [0.72, dark], [0.9, middle], [1, dark]);
}

const filter = (content, margin = 50) => {
  const size = 100 + 2 * margin;
  const region = `x="-${margin}%" y="-${margin}%" width="${size}%" height="${size}%"`;
  return { filter: define('filter', `${region} color-interpolation-filters="sRGB"`, content) };
};

export const blurred = (radius, ...drawings) => group(filter(`<feGaussianBlur stdDeviation="${radius}"/>`), drawings);

const dropShadow = (drop, radius, color, opacity) =>
  `<feDropShadow dx="0" dy="${round(drop)}" stdDeviation="${round(radius)}" flood-color="${color}" flood-opacity="${opacity}"/>`;

export const shadowed = (radius, ...drawings) => group(filter(dropShadow(radius, radius, '#05030c', 0.6), 30), drawings);
export const glowing = (color, radius, ...drawings) => group(filter(dropShadow(0, radius, color, 1)), drawings);

/** Gives any shape a lit upper and a shaded lower edge, `depth` units wide. */
export function bevelled(depth, ...drawings) {
  const edge = (name, drop, color) =>
    `<feOffset in="soft" dx="${round(drop / 2)}" dy="${round(drop)}" result="moved"/><feFlood flood-color="${color}"/>` +
    `<feComposite in2="moved" operator="out"/><feComposite in2="SourceAlpha" operator="in" result="${name}"/>`;
  const content =
    `<feGaussianBlur in="SourceAlpha" stdDeviation="${round(depth / 3)}" result="soft"/>` +
    edge('light', depth, '#ffffffb0') + edge('shade', -depth, alpha(INK, 0.45)) +
    '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="light"/></feMerge>';
  return group(filter(content, 10), drawings);
}

/** Mottles the opaque `shape` with `color`: a low `frequency` gives stains, a high one grain. */
export function mottled(shape, color, opacity, frequency = 0.03, seed = 1) {
  const content =
    `<feTurbulence type="fractalNoise" baseFrequency="${frequency}" numOctaves="4" seed="${seed}"/>` +
    '<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  2.6 0 0 0 -0.95" result="noise"/>' +
    `<feFlood flood-color="${color}" flood-opacity="${opacity}"/><feComposite in2="noise" operator="in"/>` +
    '<feComposite in2="SourceAlpha" operator="in"/>';
  return group(filter(content, 0), shape);
}

export const softLight = (color, strength = 1) =>
  radial([[0, alpha(color, strength)], [0.35, alpha(color, strength * 0.42)], [0.7, alpha(color, strength * 0.1)], [1, alpha(color, 0)]]);

/** A pool of light. */
export const glow = (x, y, radius, color, strength = 1) => circle(x, y, radius, softLight(color, strength));

/** A round, polished stone. */
export function cabochon(x, y, radius, material) {
  const [light, middle, dark] = tone(material);
  return [
    circle(x, y, radius, radial([light, middle, dark], { x: 0.4, y: 0.3, radius: 0.75 }), { stroke: INK, 'stroke-width': radius / 6 }),
    circle(x - radius * 0.3, y - radius * 0.38, radius * 0.2, lighten(light, 0.7)),
  ];
}

export const vignette = (width, height, strength = 0.7) =>
  rect(0, 0, width, height, 0, radial([[0.45, '#06040f00'], [1, alpha('#06040f', strength)]], { radius: 0.75 }));
