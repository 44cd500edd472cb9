// Simplified to traditional Chinese, in Taiwanese usage.
import { spawnSync } from 'node:child_process';

const SEPARATOR = '\n\u0001\n';

/** Converts all texts in one call, because starting opencc costs more than converting. */
export function toTraditional(texts) {
  const { error, status, stdout, stderr } = spawnSync('opencc', ['-c', 's2twp.json'], {
    input: texts.map((text) => text + SEPARATOR).join(''),
    encoding: 'utf8',
    maxBuffer: Infinity,
  });
  if (error || status !== 0) throw new Error(`opencc failed (tools/setup installs it): ${error?.message ?? stderr}`);
  const converted = stdout.split(SEPARATOR.trimEnd()).map((text, i) => (i === 0 ? text : text.slice(1)));
  return converted.slice(0, texts.length);
}
