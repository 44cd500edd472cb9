// Finds and loads the recipes: every module under art/ and sound/ that has a default export.
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { listFiles } from './files.mjs';

/** The outputs of one module: its default export is a list (which may nest), or a function that returns one. */
export async function loadRecipe(file) {
  try {
    const { default: recipe = [] } = await import(pathToFileURL(file));
    const outputs = typeof recipe === 'function' ? await recipe() : recipe;
    return [outputs].flat(Infinity).map((output) => ({ ...output, origin: file }));
  } catch (error) {
    throw new Error(`${file}: ${error.message}`, { cause: error });
  }
}

export async function loadRecipes(sourceDir) {
  const files = ['art', 'sound'].flatMap((folder) => listFiles(path.join(sourceDir, folder)));
  return (await Promise.all(files.filter((file) => file.endsWith('.mjs')).map(loadRecipe))).flat();
}
