// Prop.xml: materials, jewels, collections and usable items.
import { tierOf } from './curves.mjs';
import { range, tidy } from './numbers.mjs';
import { text } from './texts.mjs';
import { group } from './xml.mjs';

export const STARDUST = 2100;
export const KEEPERS_SEAL = 2101;
export const VESPERS_TEAR = 2102;
export const ROUGH_STONE = 8000;
const DIAMOND = 7000;
const GEM_LEVELS = 10;
const MATERIAL_TIERS = 6;

const materialTier = (tier) => Math.min(Math.max(tier, 1), MATERIAL_TIERS);
export const ore = (tier) => 1100 + materialTier(tier);
export const essence = (tier) => 1200 + materialTier(tier);
export const essenceFor = (level) => essence(tierOf(level));

/** One item, or a run of usable ones that are `named` after the first. */
function itemsOf(row) {
  const picture = `i${row.id}.${[DIAMOND, ROUGH_STONE].includes(row.id) ? 'png' : 'jpg'}`;
  if (row.values === '-') return [{ ...row, picture, named: true }];
  return String(row.values)
    .split(',')
    .map((value, i) => ({ ...row, id: row.id + i, q: row.q + i, v: Number(value), u: true, picture, named: i === 0 }));
}

const gemsOf = (row) =>
  range(1, GEM_LEVELS).map((level) => {
    const id = ROUGH_STONE + row.kind * 100 + level;
    return {
      ...row,
      id,
      level,
      q: Math.ceil(level / 2),
      s: tidy(200 * 2.5 ** (level - 1)),
      v: Math.round(row.bonus * 1.8 ** (level - 1)),
      en: `${row.en} Lv ${level}`,
      zh: `${level}级${row.zh}`,
      picture: `i${id}.png`,
      named: true,
    };
  });

export const itemList = (items, gems) => [...items.flatMap(itemsOf), ...gems.flatMap(gemsOf)];

export const itemContent = ({ items }) => ({
  tables: {
    'config/Prop.xml': [group('properties', 'P', items.map(({ id, q, s, v, u, shop }) => ({ id, q, s, v, u, shop })))],
  },
  texts: items
    .filter(({ named }) => named)
    .flatMap(({ id, en, zh, aboutEn, aboutZh, origin }) => [
      text('ItemName', `i${id}`, en, zh, origin),
      text('ItemName', `id${id}`, aboutEn, aboutZh, origin),
    ]),
});
