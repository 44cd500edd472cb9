// The protocol's error codes: one list, errors.tsv, that the server refuses with and the client answers. It gives the
// texts "NCError%08x", and a C++ header of the codes that server/ and game/ both include.
// Run alone as `node tools/content/errors.mjs HEADER` to write that header.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { readSheet, runAsProgram } from './sources.mjs';
import { text } from './texts.mjs';

const NO_TEXT = '-';

/** The rows of the list, checked: { code, name, en, zh, origin }, `en` and `zh` null for a code without text. */
export function readErrors(sourceDir) {
  const codes = new Map();
  const names = new Map();
  return readSheet(sourceDir, 'errors.tsv').map(({ code: written, name, English, Chinese, origin }) => {
    if (!/^0x[0-9A-F]{8}$/.test(written)) throw new Error(`${origin}: a code is written as 0x and eight digits`);
    if (!/^[A-Z][A-Za-z]*$/.test(name)) throw new Error(`${origin}: a name is a word in UpperCamelCase`);
    const code = Number(written);
    for (const [seen, key] of [[codes, code], [names, name]]) {
      if (seen.has(key)) throw new Error(`${origin}: ${written} ${name} repeats ${seen.get(key)}`);
      seen.set(key, origin);
    }
    if ((English === NO_TEXT) !== (Chinese === NO_TEXT)) throw new Error(`${origin}: a text needs both languages`);
    const hasText = English !== NO_TEXT;
    return { code, name, en: hasText ? English : null, zh: hasText ? Chinese : null, origin };
  });
}

export const errorKey = (code) => `NCError${code.toString(16).padStart(8, '0')}`;

export function errorContent(_catalogue, sourceDir) {
  const texts = readErrors(sourceDir)
    .filter(({ en }) => en !== null)
    .map(({ code, en, zh, origin }) => text('LocalString', errorKey(code), en, zh, origin));
  return { tables: {}, texts };
}

/** `VELMORA_ERROR(Name, code, hasText)` a line, for the includer to define. */
export function errorHeader(sourceDir) {
  const lines = readErrors(sourceDir).map(
    ({ code, name, en }) => `VELMORA_ERROR(${name}, 0x${code.toString(16).toUpperCase().padStart(8, '0')}, ${en !== null})`,
  );
  return ['// Made by the build from assets/config/errors.tsv.', ...lines, ''].join('\n');
}

function main([header, ...surplus]) {
  if (!header || surplus.length > 0) throw new Error('usage: node tools/content/errors.mjs HEADER');
  const sourceDir = fileURLToPath(new URL('../../assets/config', import.meta.url));
  const content = errorHeader(sourceDir);
  fs.mkdirSync(path.dirname(header), { recursive: true });
  // Left alone when unchanged, so that nothing recompiles.
  if (!fs.existsSync(header) || fs.readFileSync(header, 'utf8') !== content) fs.writeFileSync(header, content);
}

runAsProgram(import.meta.url, main);
