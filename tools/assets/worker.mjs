// A rendering process: makes one cache file for each job that it is sent, and answers with an error text or ''.
import { replaceFile, writeWhole } from './files.mjs';
import { loadRecipe } from './recipes.mjs';
import { encodeSound, renderPicture } from './render.mjs';

async function make({ path, origin, svg, file }) {
  if (svg) return writeWhole(file, renderPicture(svg, path));
  // A function cannot be sent to another process, so the sound is looked up in its recipe again.
  const sound = (await loadRecipe(origin)).find((output) => output.path === path);
  const samples = await sound.samples();
  replaceFile(file, (temporary) => encodeSound(samples, sound.bitrate, temporary));
}

process.on('message', (job) =>
  make(job).then(
    () => process.send(''),
    (error) => process.send(String(error)),
  ),
);
