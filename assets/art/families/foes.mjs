// Monsters and bosses: "m%04d.png", "b%04d.png", the elite stage's bust "eb_%04d.png" and name "et_%04d.png", and the
// special stages' "special_boss_%d.png".
import { toTraditional } from '../../../tools/content/traditional.mjs';
import {
  INK, alpha, at, circle, clipped, creature, darken, glow, lettering, lighten, localized, medallion, pad,
  picture, radial, rays, ribbon,
} from '../kit/index.mjs';
import { CONTENT } from './catalogue.mjs';

const MONSTER = 160;
const BOSS = 240;
const BUST = 160;
const menaceOf = (color) => alpha(lighten(color, 0.2), 0.85);

/** A head and shoulders in a ring of `metal`, over a fan of light in the creature's colour. */
function bust(foe, metal, { halo = false } = {}) {
  const centre = BUST / 2;
  const ground = circle(centre, centre, BUST * 0.37, '#000');
  return [
    halo && rays(centre, centre, centre, lighten(foe.color, 0.35), 16, 0.5),
    medallion(BUST, [lighten(darken(foe.color, 0.55), 0.15), darken(foe.color, 0.6), darken(foe.color, 0.85)], metal),
    clipped(ground, glow(centre, centre * 0.9, BUST * 0.34, lighten(foe.color, 0.2), 0.5),
      creature(foe.icon, foe.color, BUST * 0.9).map((part) => at(BUST * 0.05, BUST * 0.1, part))),
    circle(centre, centre, BUST * 0.37, radial([[0.7, alpha(INK, 0)], [1, alpha(INK, 0.6)]])),
  ];
}

const eliteBosses = CONTENT.bosses.filter(({ id }) => id <= CONTENT.maps.length);
const traditional = toTraditional(eliteBosses.map(({ zh }) => zh));

/** The boss's name on a ribbon, to stand left aligned in an elite stage's row. */
const nameplate = (words) => [ribbon(300, 64, 'crimson'), lettering(words, 150, 27, 28, 'gold', { fit: 150 })];

export default [
  CONTENT.monsters.map((foe) => picture(`monster/m${pad(foe.id, 4)}.png`, MONSTER, MONSTER, creature(foe.icon, foe.color, MONSTER))),
  CONTENT.bosses.map((foe) =>
    picture(`boss/b${pad(foe.id, 4)}.png`, BOSS, BOSS, creature(foe.icon, foe.color, BOSS, { menace: menaceOf(foe.color) }))),
  // Every boss has its bust, which also marks it in the corner of a team fight; only elite bosses have a nameplate.
  CONTENT.bosses.map((foe) => picture(`elite/eb_${pad(foe.id, 4)}.png`, BUST, BUST, bust(foe, 'bronze'))),
  eliteBosses.map((foe, i) => localized(`et_${pad(foe.id, 4)}.png`, 300, 64, [foe.en, foe.zh, traditional[i]], nameplate)),
  CONTENT.specials.map((special) => picture(`special/special_boss_${special.id}.png`, BUST, BUST, bust(special, 'gold', { halo: true }))),
];
