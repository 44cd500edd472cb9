// The installed fonts that the game ships and that pictures are lettered with.
import fs from 'node:fs';

const LIBERTINE = { file: '/usr/share/fonts/opentype/linux-libertine/LinLibertine_RB.otf', from: 'fonts-linuxlibertine' };
const FALLBACK = { file: '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc', from: 'fonts-wqy-microhei' };

export const FONT_FAMILY = 'Linux Libertine O';
export const FALLBACK_FAMILY = 'WenQuanYi Micro Hei';

export const hasChinese = (text) => /[\u2e80-\uffef]/.test(text);

function installed(font) {
  if (!fs.existsSync(font.file)) throw new Error(`${font.file} is missing: install ${font.from}`);
  return font.file;
}

/** Loading a font costs more than drawing most pictures, so each gets only those that it needs. */
export function fontFilesFor(svg) {
  if (!svg.includes('<text')) return [];
  return (hasChinese(svg) ? [LIBERTINE, FALLBACK] : [LIBERTINE]).map(installed);
}

export const fontOutputs = () => [
  { path: 'fonts/Linux Libertine.ttf', copyOf: installed(LIBERTINE), origin: 'the fonts' },
  { path: 'fonts/fallback.ttc', copyOf: installed(FALLBACK), origin: 'the fonts' },
];
