// The raid goblins and the world bosses: a portrait for lists and the fight's corner, and a large figure.
import { fileURLToPath } from 'node:url';

import { readSheet } from '../../../tools/content/sources.mjs';
import { icon, medallion, pad, picture, rays } from '../kit/index.mjs';

const CONFIG = fileURLToPath(new URL('../../config', import.meta.url));
const PORTRAIT = 100, FIGURE = 300;

const portrait = (iconName, material, ring) => [
  medallion(PORTRAIT, 'night', ring),
  icon(iconName, material, { size: PORTRAIT * 0.7, x: PORTRAIT / 2, y: PORTRAIT / 2 }),
];

const figure = (iconName, material, light) => [
  rays(FIGURE / 2, FIGURE / 2, FIGURE / 2, light, 16, 0.5),
  icon(iconName, material, { size: FIGURE * 0.86, x: FIGURE / 2, y: FIGURE / 2, aura: light }),
];

// The raider is a plain goblin; the warlord wears a helm and glows like a reward.
const GOBLINS = [
  { kind: 'normal', icon: 'goblin-head', material: 'emerald', ring: 'bronze', light: '#9ce07a' },
  { kind: 'adv', icon: 'orc-head', material: 'ember', ring: 'gold', light: '#ffc078' },
];

export default () => [
  GOBLINS.map(({ kind, icon: name, material, ring, light }) => [
    picture(`jingying_goblin_${kind}.png`, PORTRAIT, PORTRAIT, portrait(name, material, ring)),
    picture(`jingying_goblin_big_${kind}.png`, FIGURE, FIGURE, figure(name, material, light)),
  ]),
  readSheet(CONFIG, 'world/worldbosses.tsv').map(({ id, icon: name, color }) => [
    picture(`worldboss${pad(id, 2)}_head.png`, PORTRAIT, PORTRAIT, portrait(name, color, 'gold')),
    picture(`worldboss${pad(id, 2)}.png`, FIGURE, FIGURE, figure(name, color, color)),
  ]),
];
