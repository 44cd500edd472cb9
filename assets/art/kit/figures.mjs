// Things and creatures: a silhouette on its own ground, finished alike so that every family seems one hand's work.
import { INK, QUALITY_TONES, alpha, darken, lighten, mix } from './colors.mjs';
import { rays, sparkle } from './effects.mjs';
import { icon } from './icons.mjs';
import { random } from './numbers.mjs';
import { glow, mottled, radial, vignette } from './paint.mjs';
import { trim } from './panels.mjs';
import { ellipse, rect } from './shapes.mjs';

/** A tone for a thing of `color`: bright enough to read on the dark slot, with a deep edge. */
export const materialOf = (color) => [lighten(color, 0.62), lighten(color, 0.08), darken(color, 0.5)];

const qualityLight = (quality) => (QUALITY_TONES[quality] ?? QUALITY_TONES[1])[1];

/**
 * An item or a piece of equipment in a transparent square: the light of its quality behind it, and at quality 4 and
 * above a glint. `emblem` is drawn over it (a level badge, say); `scale` shrinks the silhouette; `light` is the colour of
 * the quality, if not that of an item's frame.
 */
export function thing(name, color, quality, size, { emblem = '', seed = 1, scale = 1, light = qualityLight(quality) } = {}) {
  const next = random(seed);
  return [
    glow(size / 2, size / 2, size * 0.5, light, 0.2 + quality * 0.07),
    quality >= 5 && rays(size / 2, size / 2, size * 0.5, light, 12, 0.28),
    icon(name, materialOf(color), {
      size: size * scale, x: size / 2, y: size / 2, aura: quality >= 4 ? alpha(lighten(light, 0.3), 0.9) : undefined,
    }),
    quality >= 4 && sparkle(size * next(0.62, 0.78), size * next(0.16, 0.3), size * (0.05 + quality * 0.012)),
    quality >= 6 && sparkle(size * next(0.2, 0.32), size * next(0.66, 0.8), size * 0.06, '#ffe0ff'),
    emblem,
  ];
}

/** A creature standing on its shadow, in a transparent square. A `menace` colour haloes a boss. */
export function creature(name, color, size, { menace, flip = false } = {}) {
  return [
    ellipse(size / 2, size * 0.9, size * 0.34, size * 0.065, radial([alpha(INK, 0.7), alpha(INK, 0)])),
    menace && glow(size / 2, size * 0.48, size * 0.52, menace, 0.45),
    icon(name, materialOf(color), { size: size * 0.94, x: size / 2, y: size * 0.46, flip, aura: menace }),
  ];
}

/** An opaque square portrait: the sitter's colour as a lamp-lit ground, the head large, a bronze rim. */
export function portrait(name, color, size, { seed = 1, rim = 'bronze', flip = false } = {}) {
  const ground = mix(darken(color, 0.62), '#1c1640', 0.45);
  const back = rect(0, 0, size, size, 0, radial([lighten(ground, 0.35), ground, darken(ground, 0.6)], { y: 0.38, radius: 0.72 }));
  return [
    back,
    mottled(back, INK, 0.35, 0.05, seed),
    rays(size / 2, size * 0.42, size * 0.75, lighten(color, 0.4), 10, 0.16),
    glow(size / 2, size * 0.42, size * 0.42, lighten(color, 0.3), 0.35),
    icon(name, materialOf(color), { size: size * 0.86, x: size / 2, y: size * 0.54, flip }),
    vignette(size, size, 0.6),
    trim(size, size, 0, 0, rim, Math.max(2.5, size / 28)),
  ];
}
