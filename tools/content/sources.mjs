// Reads the hand-written sources. Every row remembers its file and line, so that errors can name them.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const readText = (sourceDir, file) => fs.readFileSync(path.join(sourceDir, file), 'utf8');

/** The names in a folder, sorted; none when there is no such folder. */
export function listFolder(sourceDir, folder) {
  const full = path.join(sourceDir, folder);
  return fs.existsSync(full) ? fs.readdirSync(full).sort() : [];
}

/** The lines of a tab-separated file as { cells, origin }, without blank lines and comments. */
export function readLines(sourceDir, file) {
  return readText(sourceDir, file)
    .split(/\r?\n/)
    .map((line, index) => ({ line, origin: `${file}:${index + 1}` }))
    .filter(({ line }) => line.trim() !== '' && !line.startsWith('#'))
    .map(({ line, origin }) => ({ cells: line.split('\t'), origin }));
}

/** A tab-separated file whose first line names the columns, as objects. Whole numbers become numbers. */
export function readSheet(sourceDir, file) {
  const [header, ...lines] = readLines(sourceDir, file);
  return lines.map(({ cells, origin }) => {
    if (cells.length !== header.cells.length) {
      throw new Error(`${origin}: expected ${header.cells.length} tab-separated columns, found ${cells.length}`);
    }
    const values = cells.map((cell) => (/^-?\d+$/.test(cell) ? Number(cell) : cell));
    return { ...Object.fromEntries(header.cells.map((column, i) => [column, values[i]])), origin };
  });
}

/** Runs `main` with the command line when the module at `moduleUrl` is the program; an error is one line and exit 1. */
export function runAsProgram(moduleUrl, main) {
  if (process.argv[1] !== fileURLToPath(moduleUrl)) return;
  try {
    main(process.argv.slice(2));
  } catch (error) {
    console.error(error.message);
    process.exitCode = 1;
  }
}
