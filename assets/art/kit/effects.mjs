// Light effects, and starting points for `particles(name, { ...PRESET, … })`.
import { alpha } from './colors.mjs';
import { polar, range } from './numbers.mjs';
import { glow, radial } from './paint.mjs';
import { circle, clipped, path, polygon, star } from './shapes.mjs';

/** A four-pointed glint. */
export const sparkle = (x, y, radius, color = '#fff3b8') => [
  glow(x, y, radius * 0.9, color, 0.8),
  star(x, y, radius, radius * 0.13, 4, radial(['#ffffff', '#ffffff', alpha(color, 0.5)])),
];

/** A wheel of beams that fade outwards. */
export function rays(x, y, radius, color, count = 14, strength = 0.6) {
  const step = 360 / count;
  const beams = range(0, count - 1).map((i) =>
    polygon([[x, y], polar(x, y, radius * 1.1, (i - 0.22) * step), polar(x, y, radius * 1.1, (i + 0.22) * step)], '#000'));
  return clipped(beams.join(''), circle(x, y, radius, radial([alpha(color, strength), alpha(color, 0)])));
}

/** Part of a circle's line, clockwise between two angles from straight up. */
export const arc = (x, y, radius, from, to, more) =>
  path(`M${polar(x, y, radius, from)}A${radius} ${radius} 0 ${to - from > 180 ? 1 : 0} 1 ${polar(x, y, radius, to)}`, 'none', more);

/** One shower of sparks. */
export const BURST = {
  textureFileName: 'particle_spark.png', maxParticles: 70, duration: 0.1, emissionRate: 700,
  lifespan: 0.9, lifespanVariance: 0.3, angleVariance: 180, speed: 170, speedVariance: 70, gravityY: -150,
  startSize: 38, startSizeVariance: 14, endSize: 8, endSpin: 180, spinVariance: 90,
  startColor: '#ffd070ff', endColor: '#ff603000',
};

/** Glints that drift upwards without end. */
export const MOTES = {
  textureFileName: 'particle_spark.png', maxParticles: 22, lifespan: 1.6, lifespanVariance: 0.5,
  angleVariance: 15, speed: 24, speedVariance: 12, positionVarianceX: 80, positionVarianceY: 70,
  startSize: 26, startSizeVariance: 10, endSize: 4, endSpin: 90, startColor: '#ffe9a0ff', endColor: '#ffb04000',
};

export const FLAME = {
  textureFileName: 'particle_glow.png', maxParticles: 50, lifespan: 0.8, lifespanVariance: 0.25,
  angleVariance: 10, speed: 70, speedVariance: 20, gravityY: 40, positionVarianceX: 10, positionVarianceY: 4,
  startSize: 52, startSizeVariance: 12, endSize: 12, startColor: '#ff9030d0', endColor: '#c0200000',
};
