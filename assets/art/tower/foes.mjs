// The foes on a floor: "monsterani.plist" with "m%04d-%d.png" (three frames of breathing) and the foot marker
// "jiaoxia.png", and "bossani.plist" with "b%04d-%d.png". Each foe's frames lie on a page of its own, so that a floor
// decodes the few foes it shows, not all of them; the marker's page "monsterani.png" serves every floor.
import { alpha, at, creature, ellipse, frame, lighten, pad, pagedSheet, range, scaled, stroke } from '../kit/index.mjs';
import { CONTENT } from '../families/catalogue.mjs';

const MONSTER = 60;
const BOSS = 76;
const SQUASH = [1, 1.04, 0.97];

/** The creature rises and settles on its feet: frames 1 to 3. */
const breathing = (foe, size, i, menace) => {
  const stretch = SQUASH[i - 1];
  return at(size / 2, size * 0.92, scaled(`${(2 - stretch).toFixed(3)} ${stretch.toFixed(3)}`,
    at(-size / 2, -size * 0.92, creature(foe.icon, foe.color, size, { menace }))));
};

const footMarker = [
  ellipse(28, 10, 24, 8, alpha('#ff4a3a', 0.25), stroke('#ff7a5a', 2)),
  ellipse(28, 10, 16, 5, 'none', stroke(alpha('#ffd0a0', 0.6), 1)),
];

/** A page "sheet_0001.png" of each foe's three frames. */
const pages = (sheet, foes, letter, size, menace) => Object.fromEntries(foes.map((foe) => [
  `${sheet}_${pad(foe.id, 4)}.png`,
  range(1, 3).map((i) => frame(`${letter}${pad(foe.id, 4)}-${i}.png`, size, size, breathing(foe, size, i, menace?.(foe)))),
]));

export default [
  pagedSheet('tower/monsterani.plist', {
    'monsterani.png': [frame('jiaoxia.png', 56, 20, footMarker)],
    ...pages('monsterani', CONTENT.monsters, 'm', MONSTER),
  }, { density: 2 }),
  pagedSheet('tower/bossani.plist',
    pages('bossani', CONTENT.bosses, 'b', BOSS, (foe) => alpha(lighten(foe.color, 0.2), 0.8)), { density: 2 }),
];
