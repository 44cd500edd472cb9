// Evolve.xml, and the packs of Shop.xml that hold a recipe's materials.
// With b = quality × 100 + tier, row b lists a template in the forge, b + 10 forges it, and b + 1 onward evolve it.
// So tiers share rows: a row is priced as the first evolution of the tier below its number.
import { templatePrice } from './equipment.mjs';
import { essence, KEEPERS_SEAL, ore, STARDUST, VESPERS_TEAR } from './items.mjs';
import { range, sum, tidy } from './numbers.mjs';
import { text } from './texts.mjs';
import { group } from './xml.mjs';

const recipe = (id, coin, ...value) => ({ id, coin: tidy(coin), value });

/** Beyond the last tier of materials, recipes ask for more of it. */
const amount = (count, tier) => count * Math.max(1, tier - 5);
const basics = (tier, ores, essences) => [[ore(tier), amount(ores, tier)], [essence(tier), amount(essences, tier)]];
const step = (quality, tier, ...materials) =>
  recipe(quality * 100 + tier + 1, 3 * templatePrice(quality, Math.max(1, tier)), ...materials);
const forge = (quality, tier, ...materials) => recipe(quality * 100 + tier + 10, templatePrice(quality, tier), ...materials);

const RECIPES = [
  ...range(0, 7).map((tier) => step(3, tier, ...basics(tier, 8, 2))),
  ...range(1, 6).map((tier) => forge(3, tier, ...basics(tier, 10, 2))),
  ...range(0, 8).map((tier) => step(4, tier, ...basics(tier, 14, 4), [KEEPERS_SEAL, 1 + tier])),
  ...[1, 3, 5, 6].map((tier) => forge(4, tier, ...basics(tier, 20, 5), [KEEPERS_SEAL, 2 * tier])),
  ...range(0, 9).map((count) => step(5, count, ...basics(count, 20, 6), [STARDUST, 1 + count ** 2])),
  forge(5, 1, ...basics(3, 30, 10), [STARDUST, 5]),
  // Quality 6 has one row for each kind of piece, which both forges and evolves it.
  ...range(0, 9).map((kind) =>
    recipe(607 + 10 * kind, templatePrice(6, 7), ...basics(6, 20, 6), [KEEPERS_SEAL, 8], [VESPERS_TEAR, 3])),
];

/** Pack `id` holds the materials of recipe `id + offset`. `sale` is the discount in percent. */
const PACKS = [
  { ids: range(1, 7), offset: 301, icon: 1, sale: 0, en: 'Epic', zh: '史诗' },
  { ids: range(8, 15), offset: 394, icon: 2, sale: 10, en: 'Legendary', zh: '传说' },
  { ids: range(16, 24), offset: 486, icon: 3, sale: 20, en: 'Suit', zh: '套装' },
];
const NUMERALS = ['I', 'II', 'III', 'IV', 'V', 'VI', 'VII', 'VIII', 'IX'];

function saleItems(items) {
  const worth = ([id, count]) => count * items.find((item) => item.id === id).shop;
  return PACKS.flatMap(({ ids, offset, icon, sale }) =>
    ids.map((id) => {
      const item = RECIPES.find((row) => row.id === id + offset).value;
      return { id, cost: tidy((sum(item.map(worth)) * (100 - sale)) / 100), icon, level: 10, sale, item };
    }));
}

const packTexts = ({ ids, en, zh }) =>
  ids.flatMap((id, i) => [
    text('BuyItemString', `bin${id}`, `${en} Kit ${NUMERALS[i]}`, `${zh}进阶包 ${NUMERALS[i]}`, 'recipes.mjs'),
    text('BuyItemString', `bid${id}`, 'All the materials for this evolution.', '内含本次进阶所需的全部材料。', 'recipes.mjs'),
  ]);

export const recipeContent = ({ items }) => ({
  tables: {
    'config/Evolve.xml': [group('evolve', 'e', RECIPES)],
    'config/Shop.xml': [group('saleitem', 'T', saleItems(items))],
  },
  texts: PACKS.flatMap(packTexts),
});
