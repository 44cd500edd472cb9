// The foes on a floor: "monsterani.plist" with "m%04d-%d.png" (three frames of breathing) and the foot marker
// "jiaoxia.png", and "bossani.plist" with "b%04d-%d.png".
import { alpha, at, creature, ellipse, frame, lighten, pad, range, scaled, sheet, stroke } from '../kit/index.mjs';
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

export default [
  sheet('tower/monsterani.plist', [
    frame('jiaoxia.png', 56, 20, footMarker),
    CONTENT.monsters.map((foe) => range(1, 3).map((i) =>
      frame(`m${pad(foe.id, 4)}-${i}.png`, MONSTER, MONSTER, breathing(foe, MONSTER, i)))),
  ], { density: 2 }),
  sheet('tower/bossani.plist', CONTENT.bosses.map((foe) => range(1, 3).map((i) =>
    frame(`b${pad(foe.id, 4)}-${i}.png`, BOSS, BOSS, breathing(foe, BOSS, i, alpha(lighten(foe.color, 0.2), 0.8))))),
  { density: 2 }),
];
