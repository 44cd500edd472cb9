// The asset generator's command line.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { generateContent } from '../content/index.mjs';
import { buildAssets } from './build.mjs';
import { defaultCacheDir } from './cache.mjs';

const USAGE = `Usage: node tools/assets/main.mjs build FOLDER
       node tools/assets/main.mjs contact PATTERN FILE.png [--cell UNITS] [--ground COLOUR]
       node tools/assets/main.mjs screens FOLDER [--drive FILE] [--only NAME,…] [--per-sheet N] [--height PIXELS]
PATTERN is a regular expression for a picture's path or its recipe's file. Both take --source DIR and --cache DIR.
screens shoots every screen (or those named) in each language and size of the sweep into FOLDER/shots, with the
driver (by default build/release/bin/velmora-drive), and lays them side by side on FOLDER/sheet-NN.png.`;

const OPTIONS = {
  source: { type: 'string', default: fileURLToPath(new URL('../../assets', import.meta.url)) },
  cache: { type: 'string', default: defaultCacheDir() },
  cell: { type: 'string', default: '320' },
  ground: { type: 'string', default: '#262143' },
  drive: { type: 'string', default: fileURLToPath(new URL('../../build/release/bin/velmora-drive', import.meta.url)) },
  only: { type: 'string', default: '' },
  'per-sheet': { type: 'string', default: '3' },
  height: { type: 'string', default: '320' },
  help: { type: 'boolean' },
};

async function makeScreenSheets(folder, values) {
  const { shootScreens, writeScreenSheets } = await import('./screens.mjs');
  const [shotsDir, names] = [path.join(folder, 'shots'), values.only.split(',').filter(Boolean)];
  if (names.length === 0) fs.rmSync(shotsDir, { recursive: true, force: true }); // no shot of a screen that is gone
  const faults = await shootScreens({ drive: path.resolve(values.drive), shotsDir, names, report: console.log });
  const size = { perSheet: Number(values['per-sheet']), height: Number(values.height) };
  for (const sheet of writeScreenSheets({ shotsDir, outDir: folder, names, ...size }))
    console.log(`${sheet.file}: ${sheet.screens.join(', ')}`);
  // The sheets are made all the same: they are where such faults are seen.
  for (const fault of faults) console.error(fault);
  if (faults.length > 0) process.exitCode = 1;
}

async function main() {
  const { values, positionals } = parseArgs({ options: OPTIONS, allowPositionals: true });
  const [command, ...operands] = positionals;
  const folders = { sourceDir: path.resolve(values.source), cacheDir: path.resolve(values.cache) };
  if (command === 'build' && operands.length === 1) {
    const configDir = path.join(folders.sourceDir, 'config');
    const content = fs.existsSync(configDir) ? await generateContent(configDir) : new Map();
    const { total, rendered, written, removed } = await buildAssets({ ...folders, outDir: operands[0], content });
    console.log(`${total} assets: ${rendered} rendered, ${written} written, ${removed} removed`);
  } else if (command === 'contact' && operands.length === 2) {
    const { writeContactSheet } = await import('./contact.mjs');
    const [pattern, file] = [new RegExp(operands[0]), operands[1]];
    const count = await writeContactSheet({ ...folders, pattern, file, cell: Number(values.cell), ground: values.ground });
    console.log(`${file}: ${count} pictures`);
  } else if (command === 'screens' && operands.length === 1) {
    await makeScreenSheets(path.resolve(operands[0]), values);
  } else {
    console.log(USAGE);
    process.exitCode = values.help ? 0 : 2;
  }
}

main().catch((error) => {
  console.error(`assets: ${error.message}`);
  if (error.cause) console.error(error.cause.stack);
  process.exitCode = 1;
});
