// Words and digits drawn into pictures.
import { FALLBACK_FAMILY, FONT_FAMILY, hasChinese } from '../../../tools/assets/fonts.mjs';
import { escapeXml } from '../../../tools/assets/svg.mjs';
import { darken, tone } from './colors.mjs';
import { shadowed, vertical } from './paint.mjs';
import { element, group, stroke } from './shapes.mjs';

const estimatedEms = (words) =>
  [...words].reduce((sum, c) => sum + (hasChinese(c) ? 1 : /[A-Z]/.test(c) ? 0.7 : /[ il!.,']/.test(c) ? 0.3 : 0.54), 0);

/** One plain line, centred on (x, y) unless `more` sets another "text-anchor". */
export function text(words, x, y, size, fill, more) {
  const chinese = hasChinese(words);
  const font = { 'font-family': chinese ? FALLBACK_FAMILY : FONT_FAMILY, 'font-size': size };
  const baseline = y + size * (chinese ? 0.36 : 0.32);
  return element('text', { x, y: baseline, fill, 'text-anchor': 'middle', ...font, ...more }, escapeXml(words));
}

/** Display lettering centred on (x, y): gradient, outline and shadow. It shrinks to stay within `fit` units. */
export function lettering(words, x, y, size, material = 'gold', { fit = Infinity } = {}) {
  const [light, middle, dark] = tone(material);
  const height = Math.min(size, fit / (estimatedEms(String(words)) + 0.3));
  const face = vertical([0.25, light], [0.62, middle], [1, dark]);
  const edge = darken(dark, 0.75);
  const layer = (drop, paint, width) => text(words, x, y + drop, height, paint, stroke(paint, height * width));
  return [shadowed(height / 28, layer(height / 30, edge, 0.17)), layer(0, edge, 0.16), layer(0, face, hasChinese(words) ? 0.045 : 0.025)];
}

/**
 * The glyphs of an atlas label side by side, each in a cell of `width` × `height`. Where the cell is too low for glyphs
 * as wide as it, `stretch` widens them to fill it, so that a number reads as one word and not spaced out.
 */
export const digitStrip = (glyphs, width, height, material = 'gold', { stretch = 1 } = {}) =>
  [...glyphs].map((glyph, i) => {
    const x = (i + 0.5) * width;
    const drawn = lettering(glyph, x, height * 0.47, Math.min(height * 1.1, width * 1.55), material);
    return stretch === 1 ? drawn : group({ transform: `translate(${x} 0) scale(${stretch} 1) translate(${-x} 0)` }, drawn);
  });
