// Scenes of the lands: a caption's picture for each map ("juqing_%02d.jpg") and the stage list's pictures for the
// stages of the first three maps ("sl%04d.jpg"; later maps reuse them). A land's colour tints its sky, and the stage's
// foe stands in it; the tenth stage shows the keeper of the lamp.
import { at, creature, darken, glow, icon, landscape, lighten, materialOf, mix, pad, picture, range } from '../kit/index.mjs';
import { CONTENT } from '../families/catalogue.mjs';

const skyOf = (color) => [darken(mix(color, '#0c0926', 0.7), 0.3), mix(color, '#2c2466', 0.55), lighten(mix(color, '#8a5a96', 0.35), 0.1)];

/** The land's emblem at the heart of its country, two of its creatures on the hills either side. */
function caption(map) {
  const [left, right] = CONTENT.monsters.filter((foe) => foe.map === map.id);
  return landscape(560, 300, {
    sky: skyOf(map.color), land: darken(map.color, 0.8), seed: map.id,
    landmark: [
      glow(280, 160, 130, lighten(map.color, 0.3), 0.55),
      icon(map.icon, materialOf(map.color), { size: 170, x: 280, y: 160 }),
      left && at(70, 150, creature(left.icon, left.color, 90)),
      right && at(400, 160, creature(right.icon, right.color, 80, { flip: true })),
    ],
  });
}

function stageScene(map, n) {
  // A map's stages meet its own monsters and those of the map before it.
  const met = CONTENT.monsters.filter((foe) => foe.map === map.id || foe.map === map.id - 1);
  const foe = n === 10 ? CONTENT.bosses.find(({ id }) => id === map.id) : met[(n * 3) % met.length];
  return landscape(240, 140, {
    sky: skyOf(map.color), land: darken(map.color, 0.8), seed: map.id * 10 + n, night: n % 3 !== 1,
    landmark: at(65, 22, creature(foe.icon, foe.color, 110, n === 10 ? { menace: lighten(foe.color, 0.3) } : {})),
  });
}

export default [
  CONTENT.maps.map((map) => picture(`caption/juqing_${pad(map.id, 2)}.jpg`, 560, 300, caption(map), { density: 1 })),
  CONTENT.maps.slice(0, 3).map((map) =>
    range(1, 10).map((n) => picture(`stagelist/sl${pad(map.id * 100 + n, 4)}.jpg`, 240, 140, stageScene(map, n), { density: 2 }))),
];
