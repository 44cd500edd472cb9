// The names that the new-character screen offers.
import { padded } from './numbers.mjs';
import { seededRandom } from './random.mjs';
import { readSheet } from './sources.mjs';
import { text } from './texts.mjs';

/** The keys that the screen draws from. */
const KEYS = { male: { first: 1, count: 632 }, female: { first: 1001, count: 477 } };

export function nameContent(_catalogue, sourceDir) {
  const rows = readSheet(sourceDir, 'names.tsv');
  const syllables = (sex, part) => {
    const row = rows.find((candidate) => candidate.sex === sex && candidate.part === part);
    const chinese = row.zh.split(',');
    return row.en.split(',').map((en, i) => ({ en, zh: chinese[i] }));
  };
  const texts = Object.entries(KEYS).flatMap(([sex, { first, count }]) => {
    const endings = syllables(sex, 'endings');
    const names = syllables(sex, 'stems').flatMap((stem) => endings.map((end) => [stem.en + end.en, stem.zh + end.zh]));
    if (names.length < count) throw new Error(`names.tsv: ${count} ${sex} names are needed, these make ${names.length}`);
    return seededRandom(first)
      .shuffled(names)
      .slice(0, count)
      .map(([en, zh], i) => text('PlayerName', `pn${padded(first + i, 4)}`, en, zh, 'names.tsv'));
  });
  return { tables: {}, texts };
}
