// The palette. A "tone" is a material as [light, middle, dark]; whatever takes a tone also takes one plain colour.

export const INK = '#140d24';
export const CREAM = '#f4e9d0';
export const SEPIA = '#4a2c14';

export const TONES = {
  gold: ['#fff3b8', '#f0b73e', '#96560f'],
  amber: ['#ffd468', '#ec9420', '#a34c0b'],
  bronze: ['#ecc58c', '#a9733a', '#53301a'],
  silver: ['#ffffff', '#bcc5d8', '#5f6884'],
  iron: ['#a5a3b5', '#6c6a80', '#3a384c'],
  stone: ['#77719a', '#494468', '#25213d'],
  wood: ['#b57c48', '#7a4a26', '#3f2313'],
  parchment: ['#fcf3d9', '#f0dfb4', '#cba96e'],
  indigo: ['#4b4192', '#2c2560', '#171236'],
  night: ['#261f52', '#171233', '#0b081c'],
  ruby: ['#ff8f7a', '#d2343a', '#72101f'],
  crimson: ['#d0483f', '#98202e', '#500e20'],
  ember: ['#ffc078', '#f26a1b', '#8f2608'],
  lemon: ['#fffbd0', '#e3dc6a', '#837a1e'],
  emerald: ['#b2f58c', '#3fb04c', '#135a2c'],
  teal: ['#b0fbf0', '#2cbcc0', '#0f5468'],
  sapphire: ['#93c6ff', '#3c72dc', '#1c2c80'],
  amethyst: ['#eab0ff', '#a445e0', '#4a1788'],
  rose: ['#ffd0e4', '#f0629e', '#8a1c54'],
};

/** By the names in "equip_bg_*.jpg". */
export const EQUIPMENT_TONES = {
  white: TONES.silver, blue: TONES.teal, yellow: TONES.lemon, gold: TONES.gold,
  orange: TONES.ember, green: TONES.emerald, purple: TONES.amethyst,
};

/** By an item's quality. */
export const QUALITY_TONES = {
  1: TONES.silver, 2: TONES.teal, 3: TONES.gold, 4: TONES.ember, 5: TONES.emerald, 6: TONES.amethyst,
};

const channels = (color) => [1, 3, 5].map((i) => parseInt(color.slice(i, i + 2), 16));
const hex = (value) => Math.round(value).toString(16).padStart(2, '0');

/** Colours are "#rrggbb". */
export function mix(from, to, amount) {
  const target = channels(to);
  return '#' + channels(from).map((value, i) => hex(value + (target[i] - value) * amount)).join('');
}

export const lighten = (color, amount) => mix(color, '#ffffff', amount);
export const darken = (color, amount) => mix(color, INK, amount);
export const alpha = (color, opacity) => color.slice(0, 7) + hex(opacity * 255);

/** Takes a tone, the name of one, or a colour to derive one from. */
export function tone(value) {
  if (Array.isArray(value)) return value;
  if (value.startsWith('#')) return [lighten(value, 0.55), value, darken(value, 0.55)];
  if (!TONES[value]) throw new Error(`there is no tone "${value}"`);
  return TONES[value];
}

export const dimmed = (value, amount) => tone(value).map((color) => darken(color, amount));
