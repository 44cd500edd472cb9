// Hashing, listing and whole-file writing.
import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export function digest(...parts) {
  const hash = createHash('sha1');
  for (const part of parts) hash.update(part).update('\0');
  return hash.digest('hex');
}

/** Every file under `folder`, sorted; none if the folder is absent. */
export function listFiles(folder) {
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .filter((entry) => !entry.name.startsWith('.'))
    .flatMap((entry) => {
      const file = path.join(folder, entry.name);
      return entry.isDirectory() ? listFiles(file) : [file];
    })
    .sort();
}

/** Lets `write` make a temporary file and moves it into place, so that no reader sees half of it. */
export function replaceFile(file, write) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = path.join(path.dirname(file), `.${randomUUID()}`);
  try {
    write(temporary);
    fs.renameSync(temporary, file);
  } finally {
    fs.rmSync(temporary, { force: true });
  }
}

export const writeWhole = (file, bytes) => replaceFile(file, (temporary) => fs.writeFileSync(temporary, bytes));

/** A hash of a module's text and of all that it imports by relative path. */
export function moduleDigest(file, seen = new Set()) {
  if (seen.has(file)) return '';
  seen.add(file);
  const text = fs.readFileSync(file, 'utf8');
  const imports = [...text.matchAll(/(?:from|import)\s+['"](\.[^'"]+)['"]/g)];
  return digest(text, ...imports.map(([, name]) => moduleDigest(path.resolve(path.dirname(file), name), seen)));
}
