// Simplified to traditional Chinese, in Taiwanese usage.
import { spawnSync } from 'node:child_process';

const SEPARATOR = '\n\u0001\n';

/**
 * Words that the converter's Taiwanese phrases get wrong for a game, each kept as its plain traditional form. Else
 * refreshing a list becomes a page's reload, something well kept a stored file, invented names that end in 欧拉 the
 * mathematician's, "not online" 不線上, publishing a software release, opening the stiffer 開啟 and the bag 揹包.
 */
export const KEPT_WORDS = {
  刷新: '刷新',
  保存完好: '保存完好',
  欧拉: '歐拉',
  在线: '在線',
  发布: '發佈',
  打开: '打開',
  背包: '背包',
};
const KEPT = Object.entries(KEPT_WORDS);
const KEPT_PATTERN = new RegExp(KEPT.map(([word]) => word).join('|'), 'g');
// Private-use characters, which the converter passes through unchanged, stand for a kept word while it converts.
const placeholder = (index) => String.fromCodePoint(0xe000 + index);
const PLACEHOLDERS = /[\ue000-\ue0ff]/g;

/** Converts all texts in one call, because starting opencc costs more than converting. */
export function toTraditional(texts) {
  const words = KEPT.map(([word]) => word);
  const input = texts.map((text) => text.replace(KEPT_PATTERN, (word) => placeholder(words.indexOf(word))));
  const { error, status, stdout, stderr } = spawnSync('opencc', ['-c', 's2twp.json'], {
    input: input.map((text) => text + SEPARATOR).join(''),
    encoding: 'utf8',
    maxBuffer: Infinity,
  });
  if (error || status !== 0) throw new Error(`opencc failed (tools/setup installs it): ${error?.message ?? stderr}`);
  const converted = stdout.split(SEPARATOR.trimEnd()).map((text, i) => (i === 0 ? text : text.slice(1)));
  return converted
    .slice(0, texts.length)
    .map((text) => text.replace(PLACEHOLDERS, (mark) => KEPT[mark.codePointAt(0) - 0xe000][1]));
}
