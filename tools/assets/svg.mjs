// SVG documents whose gradients, filters and clips are collected by themselves: a drawing is a plain string.
import { digest } from './files.mjs';

const definitions = new Map();

/** Registers `<tag attributes>content</tag>` and returns the "url(#…)" that refers to it from any drawing. */
export function define(tag, attributes, content) {
  const id = 'd' + digest(tag, attributes, content).slice(0, 10);
  definitions.set(id, `<${tag} id="${id}" ${attributes}>${content}</${tag}>`);
  return `url(#${id})`;
}

function collectDefinitions(text, found = new Set()) {
  for (const [, id] of text.matchAll(/url\(#(d[0-9a-f]{10})\)/g)) {
    if (found.has(id)) continue;
    found.add(id);
    collectDefinitions(definitions.get(id), found);
  }
  return found;
}

/** Joins drawings; lists may nest, and `false` or `undefined` draw nothing. */
export const join = (...drawings) => drawings.flat(Infinity).filter(Boolean).join('');

export const escapeXml = (text) => String(text).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

/** A whole document of `width` × `height` layout units, with `density` pixels to each. */
export function svgDocument(width, height, drawing, density = 1) {
  const body = join(drawing);
  const defs = [...collectDefinitions(body)].map((id) => definitions.get(id)).join('');
  const size = `width="${width * density}" height="${height * density}" viewBox="0 0 ${width} ${height}"`;
  return `<svg xmlns="http://www.w3.org/2000/svg" ${size}><defs>${defs}</defs>${body}</svg>`;
}
