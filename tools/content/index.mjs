// The content generator: the sources under assets/config/ in, the game's tables and texts out.
// Run alone as `node tools/content/index.mjs OUT_DIR`; the asset build calls generateContent.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { catalogue } from './catalogue.mjs';
import { equipmentContent } from './equipment.mjs';
import { errorContent } from './errors.mjs';
import { floorContent } from './floors.mjs';
import { foeContent } from './foes.mjs';
import { growthContent } from './growth.mjs';
import { itemContent } from './items.mjs';
import { lessonContent } from './lessons.mjs';
import { nameContent } from './names.mjs';
import { recipeContent } from './recipes.mjs';
import { listFolder, readText, runAsProgram } from './sources.mjs';
import { stageContent } from './stages.mjs';
import { storyContent } from './story.mjs';
import { localize, readTexts } from './texts.mjs';
import { appended, document } from './xml.mjs';

export { catalogue };

/** Each takes the catalogue and the source folder, and returns `tables` (groups by output path) and `texts`. */
const GENERATORS = [
  stageContent, floorContent, storyContent, foeContent, equipmentContent, recipeContent, itemContent, growthContent,
  nameContent, errorContent, lessonContent,
];
/** Where the files of each hand-written folder go. */
const COPIED = { tables: 'config', remote: 'remote', server: 'server' };

/** A Map from each output's path, relative to the generated assets folder, to its text. */
export function generateContent(sourceDir) {
  const files = new Map([['config/Filter.txt', readText(sourceDir, 'Filter.txt')]]);
  for (const [from, to] of Object.entries(COPIED)) {
    for (const file of listFolder(sourceDir, from)) files.set(`${to}/${file}`, readText(sourceDir, `${from}/${file}`));
  }
  const lists = catalogue(sourceDir);
  const generated = GENERATORS.map((generate) => generate(lists, sourceDir));
  // Generated groups follow the hand-written ones of the same table.
  for (const [file, groups] of generated.flatMap(({ tables }) => Object.entries(tables))) {
    files.set(file, appended(files.get(file) ?? document([]), groups));
  }
  return new Map([...files, ...localize([...generated.flatMap(({ texts }) => texts), ...readTexts(sourceDir)])]);
}

function main([outDir, ...surplus]) {
  if (!outDir || surplus.length > 0) throw new Error('usage: node tools/content/index.mjs OUT_DIR');
  const sourceDir = fileURLToPath(new URL('../../assets/config', import.meta.url));
  for (const [file, content] of generateContent(sourceDir)) {
    const target = path.join(outDir, file);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.writeFileSync(target, content);
  }
}

runAsProgram(import.meta.url, main);
