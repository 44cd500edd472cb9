// Rendered pictures and sounds, kept by the hash of what they are made from and shared by all build folders.
import { fork } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { digest, moduleDigest } from './files.mjs';

const beside = (name) => fileURLToPath(new URL(name, import.meta.url));

// The rasteriser frees its pixels late, so a process is replaced after this many jobs.
const JOBS_PER_PROCESS = 150;
const RENDERER = digest(fs.readFileSync(beside('render.mjs')), fs.readFileSync(beside('../package-lock.json')));
const recipeDigests = new Map();

export const defaultCacheDir = () =>
  path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache'), 'velmora');

export const needsRendering = (output) => Boolean(output.svg || output.samples);

/** Changes whenever the output's bytes would. */
export function keyOf(output) {
  if (output.svg) return digest(RENDERER, path.extname(output.path), output.svg);
  if (!output.samples) return digest(output.copyOf ?? output.bytes);
  if (!recipeDigests.has(output.origin)) recipeDigests.set(output.origin, moduleDigest(output.origin));
  return digest(RENDERER, output.soundName, recipeDigests.get(output.origin));
}

export const cacheFile = (cacheDir, key) => path.join(cacheDir, key.slice(0, 2), key.slice(2));

/** Processes, not threads: the rasteriser aborts on some drawings, and the error must still name the picture. */
function runBatch(queue) {
  return new Promise((resolve, reject) => {
    const worker = fork(beside('worker.mjs'), { execArgv: [] });
    let [job, taken] = [undefined, 0];
    const fail = (reason) => {
      queue.length = 0;
      reject(new Error(`${job.origin}: ${job.path}: ${reason}`));
    };
    const next = () => {
      job = taken++ < JOBS_PER_PROCESS ? queue.pop() : undefined;
      if (job) worker.send(job);
      else worker.disconnect();
    };
    worker.on('message', (error) => {
      if (error) fail(error);
      next();
    });
    worker.on('exit', () => (job ? fail('the renderer gave up (is a filtered shape wholly outside?)') : resolve()));
    next();
  });
}

/** Renders, in parallel, those of the outputs that the cache lacks. Returns how many there were. */
export async function fillCache(cacheDir, outputs) {
  const jobs = new Map();
  for (const output of outputs.filter(needsRendering)) {
    const file = cacheFile(cacheDir, keyOf(output));
    if (!fs.existsSync(file)) jobs.set(file, { path: output.path, origin: output.origin, svg: output.svg, file });
  }
  const queue = [...jobs.values()];
  const lanes = Math.min(os.cpus().length || 1, Math.ceil(queue.length / 4));
  const drain = async () => {
    while (queue.length > 0) await runBatch(queue);
  };
  await Promise.all(Array.from({ length: lanes }, drain));
  return jobs.size;
}
