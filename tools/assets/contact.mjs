// A contact sheet: many pictures side by side with their names, to judge them together.
import fs from 'node:fs';
import path from 'node:path';
import { cacheFile, fillCache, keyOf } from './cache.mjs';
import { writeWhole } from './files.mjs';
import { loadRecipes } from './recipes.mjs';
import { renderPicture } from './render.mjs';
import { escapeXml, svgDocument } from './svg.mjs';

const WIDTH = 1600;
const GAP = 12;
const CAPTION = 18;
const HEADING = 26;
const CAPTION_LETTER_WIDTH = 6.5;

/** Shows the pictures whose path or recipe file matches `pattern`, each shrunk to at most `cell` units. */
export async function writeContactSheet({ sourceDir, cacheDir, pattern, file, cell, ground }) {
  const matches = (output) => pattern.test(output.path) || pattern.test(path.relative(sourceDir, output.origin));
  const pictures = (await loadRecipes(sourceDir)).filter((output) => output.svg && matches(output));
  if (pictures.length === 0) throw new Error(`no picture matches ${pattern}`);
  await fillCache(cacheDir, pictures);

  let [x, y, bottom, origin] = [GAP, GAP, 0, undefined];
  const cells = pictures.map((picture) => {
    // Each recipe's pictures start a row under its name, so that a family is seen together.
    let heading = '';
    if (picture.origin !== origin) {
      origin = picture.origin;
      if (bottom > 0) [x, y] = [GAP, bottom + GAP];
      heading = `<text x="${GAP}" y="${y + 16}" font-size="18" fill="#e8d8a8">${escapeXml(path.relative(sourceDir, origin))}</text>`;
      y += HEADING;
      bottom = y;
    }
    const scale = Math.min(1, cell / Math.max(picture.width, picture.height));
    const [width, height] = [picture.width * scale, picture.height * scale];
    const name = path.parse(picture.path).name;
    const room = Math.max(width, name.length * CAPTION_LETTER_WIDTH);
    if (x + room > WIDTH - GAP) [x, y] = [GAP, bottom];
    const type = picture.path.endsWith('.jpg') ? 'jpeg' : 'png';
    const data = fs.readFileSync(cacheFile(cacheDir, keyOf(picture)), 'base64');
    const drawing =
      `<text x="${x}" y="${y + 12}" font-size="13" fill="#aaa2c4">${escapeXml(name)}</text>` +
      `<image x="${x}" y="${y + CAPTION}" width="${width}" height="${height}" href="data:image/${type};base64,${data}"/>`;
    x += room + GAP;
    bottom = Math.max(bottom, Math.ceil(y + CAPTION + height + GAP));
    return heading + drawing;
  });
  const backdrop = `<rect width="${WIDTH}" height="${bottom}" fill="${ground}"/>`;
  writeWhole(file, renderPicture(svgDocument(WIDTH, bottom, [backdrop, cells]), file));
  return pictures.length;
}
