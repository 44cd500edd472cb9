// Plain shapes and grouping. `more` holds further SVG attributes, such as `stroke(…)` or { opacity: 0.5 }.
import { define, join } from '../../../tools/assets/svg.mjs';
import { polar, range, round } from './numbers.mjs';

export function element(tag, attributes, ...children) {
  const pairs = Object.entries(attributes).map(([key, v]) => ` ${key}="${typeof v === 'number' ? round(v) : v}"`);
  return `<${tag}${pairs.join('')}>${join(children)}</${tag}>`;
}

export const stroke = (paint, width) => ({
  stroke: paint, 'stroke-width': width, 'stroke-linejoin': 'round', 'stroke-linecap': 'round',
});

export const rect = (x, y, width, height, rx, fill, more) => element('rect', { x, y, width, height, rx, fill, ...more });
export const circle = (cx, cy, r, fill, more) => element('circle', { cx, cy, r, fill, ...more });
export const ellipse = (cx, cy, rx, ry, fill, more) => element('ellipse', { cx, cy, rx, ry, fill, ...more });
export const path = (d, fill, more) => element('path', { d, fill, ...more });
export const line = (d, paint, width, more) => path(d, 'none', { ...stroke(paint, width), ...more });
export const polygon = (points, fill, more) => path(`M${points.map((p) => p.map(round)).join('L')}Z`, fill, more);

/** A rounded rectangle that keeps `margin` from the edges of a `width` × `height` picture. */
export const box = (width, height, margin, radius, fill, more) =>
  rect(margin, margin, width - 2 * margin, height - 2 * margin, Math.max(0, radius), fill, more);

export const star = (x, y, outer, inner, points, fill, more) =>
  polygon(range(0, 2 * points - 1).map((i) => polar(x, y, i % 2 ? inner : outer, (i * 180) / points)), fill, more);

export const diamond = (x, y, radius, fill, more) => star(x, y, radius, radius, 2, fill, more);

export const group = (attributes, ...drawings) => element('g', attributes, drawings);
export const faded = (opacity, ...drawings) => group({ opacity }, drawings);
export const at = (x, y, ...drawings) => group({ transform: `translate(${round(x)} ${round(y)})` }, drawings);
export const scaled = (factor, ...drawings) => group({ transform: `scale(${factor})` }, drawings);
export const turned = (degrees, x, y, ...drawings) => group({ transform: `rotate(${round(degrees)} ${x} ${y})` }, drawings);
export const clipped = (shape, ...drawings) => group({ 'clip-path': define('clipPath', '', shape) }, drawings);

/** The drawing and its mirror image in a picture of that width. */
export const mirrored = (width, drawing) => [drawing, group({ transform: `matrix(-1 0 0 1 ${width} 0)` }, drawing)];

/** A drawing for the top left corner, mirrored into all four. */
export function inCorners(width, height, drawing) {
  const top = mirrored(width, drawing);
  return [top, group({ transform: `matrix(1 0 0 -1 0 ${height})` }, top)];
}
