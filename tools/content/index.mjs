// The content generator: the sources under assets/config/ in, the game's tables and texts out.
// Run alone as `node tools/content/index.mjs OUT_DIR`; the asset build calls generateContent.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { listFolder, readText } from './sources.mjs';
import { localize, readTexts } from './texts.mjs';

const copies = (sourceDir, from, to) =>
  listFolder(sourceDir, from).map((file) => [`${to}/${file}`, readText(sourceDir, `${from}/${file}`)]);

/** A Map from each output's path, relative to the generated assets folder, to its text. */
export function generateContent(sourceDir) {
  return new Map([...copies(sourceDir, 'tables', 'config'), ...localize(readTexts(sourceDir))]);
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

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  try {
    main(process.argv.slice(2));
  } catch (error) {
    console.error(error.message);
    process.exitCode = 1;
  }
}
