// Equipage.xml: a template for every kind of piece in every family.
import { padded, tidy } from './numbers.mjs';
import { text } from './texts.mjs';
import { group } from './xml.mjs';

// By quality. A suit piece (5) starts small and is dear, because it evolves nine times.
const STRENGTH = { 1: 1, 2: 1.35, 3: 3.1, 4: 4, 5: 6.7, 6: 5 };
const PRICE = { 1: 1, 2: 2, 3: 10, 4: 25, 5: 600, 6: 50 };
/** The middle main value of the plainest piece, by main type: attack, defence, life. */
const MAIN_VALUE = [15, 9, 45];
const SPREAD = 0.15;

export const templatePrice = (quality, tier) => tidy(55 * tier ** 1.6 * PRICE[quality]);

function template(family, piece) {
  const { quality, tier, variant, color, origin } = family;
  const [icon, en, zh] = [piece.icons, piece.en, piece.zh].map((list) => list.split(',')[quality - 1]);
  if (icon === '-') return [];
  const id = Number(`1${quality}${padded(piece.slot, 2)}${padded(tier, 2)}${piece.main}${variant}`);
  const middle = MAIN_VALUE[piece.main] * STRENGTH[quality] * tier ** 1.3;
  return {
    id,
    quality,
    tier,
    slot: piece.slot,
    main: piece.main,
    level: tier === 1 && quality <= 2 ? 1 : tier * 10,
    values: [Math.floor(middle * (1 - SPREAD)), Math.ceil(middle * (1 + SPREAD))],
    picture: `e${id}`,
    icon,
    color,
    en: `${family.en} ${en}`,
    zh: family.zh + zh,
    origin,
  };
}

export const equipmentTemplates = (families, pieces) =>
  families.flatMap((family) => pieces.flatMap((piece) => template(family, piece)));

/** The templates of a quality in the best tier that can be worn at `level`; none if the level is too low for all. */
export function wearable(equipment, quality, level) {
  const fitting = equipment.filter((piece) => piece.quality === quality && piece.level <= level);
  const tier = Math.max(...fitting.map((piece) => piece.tier));
  return fitting.filter((piece) => piece.tier === tier);
}

const row = ({ id, picture, slot, quality, tier, level, values }) => ({
  id, i: picture, t: slot, q: quality, l: level, s: templatePrice(quality, tier), m: values,
});

export const equipmentContent = ({ equipment }) => ({
  tables: { 'config/Equipage.xml': [group('properties', 'P', equipment.map(row))] },
  texts: equipment.map(({ id, en, zh, origin }) => text('EquipName', `e${id}`, en, zh, origin)),
});
