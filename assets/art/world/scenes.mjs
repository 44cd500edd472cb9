// Scenes of the lands: a caption's picture for each map ("juqing_%02d.jpg") and the stage list's pictures for the
// stages of the first three maps ("sl%04d.jpg"; later maps reuse them). A land's colour tints its sky, and the stage's
// foe stands in it; the tenth stage shows the keeper of the lamp.
import { at, creature, darken, glow, icon, landscape, lighten, materialOf, mix, pad, picture, range } from '../kit/index.mjs';
import { CONTENT } from '../families/catalogue.mjs';

const skyOf = (color) => [darken(mix(color, '#0c0926', 0.7), 0.3), mix(color, '#2c2466', 0.55), lighten(mix(color, '#8a5a96', 0.35), 0.1)];

const caption = (map) => landscape(560, 300, {
  sky: skyOf(map.color), land: darken(map.color, 0.8), seed: map.id,
  landmark: [glow(280, 170, 120, lighten(map.color, 0.3), 0.5), icon(map.icon, materialOf(map.color), { size: 150, x: 280, y: 170 })],
});

function stageScene(map, n) {
  const own = CONTENT.monsters.filter((foe) => foe.map === map.id);
  const foe = n === 10 ? CONTENT.bosses.find(({ id }) => id === map.id) : own[(n - 1) % own.length];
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
