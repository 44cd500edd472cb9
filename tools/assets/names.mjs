// The game finds files by bare name along its search paths, so a name must be reachable and mean one thing.
import path from 'node:path';
import { LANGUAGES } from './outputs.mjs';

const PICTURE_FOLDERS = [
  '', ...LANGUAGES, 'boss', 'item', 'monster', 'tower', 'stagelist', 'caption', 'head', 'elite', 'newer', 'avatar',
  'title', 'prop', 'particle', 'special', 'buyicon', 'wb', 'bigmap', 'intromovie',
].map((folder) => path.join('images', folder));

const languageOf = (output) => output.path.split('/').find((part) => LANGUAGES.includes(part));

function namesOf(output) {
  const searched = /^(images|config)\//.test(output.path);
  const frames = (output.frames ?? []).map((name) => `the frame "${name}"`);
  return [`"${searched ? path.basename(output.path) : output.path}"`, ...frames];
}

/** Throws if a picture lies off the search paths, or a name occurs twice for one language. */
export function checkNames(outputs) {
  const owners = new Map();
  for (const output of outputs) {
    if (output.path.startsWith('images/') && !PICTURE_FOLDERS.includes(path.dirname(output.path))) {
      throw new Error(`${output.origin}: the game does not search the folder of ${output.path}`);
    }
    const language = languageOf(output);
    for (const name of namesOf(output)) {
      const earlier = owners.get(name) ?? [];
      const rival = earlier.find((other) => !language || [undefined, language].includes(languageOf(other)));
      if (rival) throw new Error(`${name} is made twice: by ${rival.origin} and by ${output.origin}`);
      owners.set(name, [...earlier, output]);
    }
  }
}
