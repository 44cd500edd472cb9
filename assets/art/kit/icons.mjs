// Silhouettes from game-icons.net (CC BY 3.0) and a few plain symbols, all finished in the same way.
import { createRequire } from 'node:module';
import { INK, alpha, darken, lighten, tone } from './colors.mjs';
import { bevelled, glowing, lit, shadowed, vertical } from './paint.mjs';
import { at, line, path, scaled, stroke } from './shapes.mjs';

const { icons } = createRequire(new URL('../../../tools/', import.meta.url))('@iconify-json/game-icons/icons.json');
const GRID = 512;

export const hasIcon = (name) => name in icons;

function outlineOf(name) {
  if (!hasIcon(name)) throw new Error(`there is no icon "${name}"`);
  return [...icons[name].body.matchAll(/ d="([^"]+)"/g)].map(([, d]) => d);
}

/** The bare shape in one paint, filling a square of `size` around (x, y). */
export const silhouette = (name, fill, { size = 100, x = size / 2, y = size / 2, flip = false } = {}, more = {}) =>
  at(x, y, scaled(`${((flip ? -size : size) / GRID).toFixed(4)} ${(size / GRID).toFixed(4)}`,
    at(-GRID / 2, -GRID / 2, outlineOf(name).map((d) => path(d, fill, more)))));

/** With gradient, bevel, dark outline and shadow (or an `aura` of that colour), all inside a square of `size`. */
export function icon(name, material = 'gold', { size = 100, x = size / 2, y = size / 2, flip = false, aura } = {}) {
  const [light, middle, dark] = tone(material);
  const place = { size: size * 0.84, x, y: y - size * 0.015, flip };
  const edge = darken(dark, 0.75);
  // Lit from the upper left, with a gloss over the top third.
  const body = [
    silhouette(name, edge, place, stroke(edge, size < 60 ? 44 : 30)),
    bevelled(size / 80, silhouette(name, lit([0, lighten(light, 0.2)], [0.45, middle], [1, darken(middle, 0.35)]), place)),
    silhouette(name, vertical([0, alpha('#ffffff', 0.4)], [0.38, alpha('#ffffff', 0.06)], [0.5, alpha('#ffffff', 0)]), place),
  ];
  return aura ? glowing(aura, size / 30, body) : shadowed(size / 50, body);
}

// Strokes in a square from -10 to 10.
const SYMBOLS = {
  close: 'M-7-7L7 7M7-7L-7 7',
  plus: 'M0-8V8M-8 0H8',
  minus: 'M-8 0H8',
  check: 'M-8 0L-2.5 6L8-7',
  back: 'M-1-8L-9 0L-1 8M-8 0H9',
  left: 'M3-8L-5 0L3 8',
  right: 'M-3-8L5 0L-3 8',
  up: 'M-8 3L0-5L8 3',
  down: 'M-8-3L0 5L8-3',
  help: 'M-5.5-5C-5.5-11.5 6-11.5 6-5C6-1 0-1.5 0 3M0 9.6V9.7',
};

/** A bold sign for a small control: close, plus, minus, check, back, left, right, up, down or help. */
export const symbol = (name, x, y, size, color = '#fff8e6') =>
  at(x, y, scaled(size / 20, at(0, 1, line(SYMBOLS[name], INK, 7.5, { opacity: 0.45 })),
    line(SYMBOLS[name], INK, 7, { opacity: 0.8 }), line(SYMBOLS[name], color, 4.4)));
