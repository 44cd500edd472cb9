// What a recipe can yield. An output has a `path` in the assets folder, and one of `bytes`, `svg`, `samples`, `copyOf`.
import path from 'node:path';
import { plist } from './plist.mjs';
import { join, svgDocument } from './svg.mjs';

export const LANGUAGES = ['en_us', 'zh_cn', 'zh_tw'];
export const SAMPLE_RATE = 44100;

const SHEET_GAP = 2;
const MAX_TEXTURE_PIXELS = 2048;

const PARTICLE_DEFAULTS = {
  textureFileName: '', maxParticles: 50, duration: -1, lifespan: 1, lifespanVariance: 0,
  angle: 90, angleVariance: 0, speed: 0, speedVariance: 0, gravityX: 0, gravityY: 0,
  positionVarianceX: 0, positionVarianceY: 0, startSize: 32, startSizeVariance: 0, endSize: 32,
  startSpin: 0, endSpin: 0, spinVariance: 0,
  startColor: '#ffffffff', endColor: '#ffffff00', startColorVariance: '#00000000', additive: true,
};

/** A .png or .jpg under images/, `width` × `height` layout units large. Use density 1 for big backdrops. */
export function picture(name, width, height, drawing, { density = 2 } = {}) {
  if (!/\.(png|jpg)$/.test(name)) throw new Error(`${name}: a picture is a .png or a .jpg`);
  if (density !== 1 && density !== 2) throw new Error(`${name}: the density is 1 or 2`);
  if (![width, height].every((side) => Number.isInteger(side) && side > 0)) {
    throw new Error(`${name}: ${width} × ${height} is not a size in whole units`);
  }
  return { path: `images/${name}`, svg: svgDocument(width, height, drawing, density), width, height, density };
}

/** One picture for each language; `draw` is given that language's entry of [English, simplified, traditional]. */
export const localized = (name, width, height, texts, draw, options) =>
  LANGUAGES.map((language, i) => picture(`${language}/${name}`, width, height, draw(texts[i], language), options));

/** Places frames left to right in rows of a roughly square sheet. */
function pack(frames, maxWidth) {
  const area = frames.reduce((sum, frame) => sum + (frame.width + SHEET_GAP) * (frame.height + SHEET_GAP), 0);
  const rowWidth = Math.min(maxWidth, Math.sqrt(area) * 1.2);
  let [x, y, width, height] = [0, 0, 0, 0];
  const placed = frames.map((frame) => {
    if (x > 0 && x + frame.width > rowWidth) [x, y] = [0, height + SHEET_GAP];
    const place = { ...frame, x, y };
    width = Math.max(width, x + frame.width);
    height = Math.max(height, y + frame.height);
    x += frame.width + SHEET_GAP;
    return place;
  });
  return { placed, width, height };
}

export const frame = (name, width, height, drawing) => ({ name, width, height, drawing });

/** "name.plist" and its texture "name.png", from a list of `frame`s. */
export const sheet = (name, frames, options) =>
  pagedSheet(name, { [path.basename(name).replace(/\.plist$/, '.png')]: frames }, options);

/**
 * "name.plist" over several textures beside it: `pages` maps each texture's name to its frames. A frame off the first
 * page names its own, so that only the pages of the frames that are drawn are ever decoded.
 */
export function pagedSheet(name, pages, { density = 1 } = {}) {
  const limit = MAX_TEXTURE_PIXELS / density;
  const [first] = Object.keys(pages);
  const frames = {};
  const textures = Object.entries(pages).map(([texture, list]) => {
    const { placed, width, height } = pack(list.flat(Infinity), limit);
    if (Math.max(width, height) > limit) throw new Error(`${name}: the frames do not fit into one texture`);
    for (const f of placed) {
      frames[f.name] = { frame: `{{${f.x},${f.y}},{${f.width},${f.height}}}`, ...(texture === first ? {} : { texture }) };
    }
    const cells = placed.map(
      (f) => `<svg x="${f.x}" y="${f.y}" width="${f.width}" height="${f.height}">${join(f.drawing)}</svg>`,
    );
    return picture(path.join(path.dirname(name), texture), width, height, cells, { density });
  });
  const index = { frames, metadata: { textureFileName: first } };
  return [...textures, { path: `images/${name}`, bytes: plist(index), frames: Object.keys(frames) }];
}

/** A particle effect under images/particle/. */
export function particles(name, settings) {
  const unknown = Object.keys(settings).find((key) => !(key in PARTICLE_DEFAULTS) && key !== 'emissionRate');
  if (unknown) throw new Error(`${name}: "${unknown}" is no particle setting`);
  return { path: `images/particle/${name}`, bytes: plist({ ...PARTICLE_DEFAULTS, ...settings }) };
}

/**
 * An MP3 under sound/. `samples()` returns a Float32Array in -1…1 at SAMPLE_RATE, or [left, right]; it runs only when
 * the recipe's module or one of its imports changed. `aliases` are further names for the same bytes.
 */
export const sound = (name, samples, { aliases = [], bitrate = 96 } = {}) =>
  [name, ...aliases].map((alias) => ({ path: `sound/${alias}`, samples, bitrate, soundName: name }));
