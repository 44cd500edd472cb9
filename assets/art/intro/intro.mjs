// The story intro's slides: the lit towers of the old days, the song that put the lamps out, the dark that came down
// on the hero, the Lamplighter's sword, and the stone he left. The scene moves the loose figures over the backdrops.
import { at, creature, glow, icon, landscape, picture, rays, stars, tower, vignette } from '../kit/index.mjs';

const WIDE = 1024;

// Towers along the skyline, each with its lamp lit or out.
const skyline = (width, height, lit) =>
  Array.from({ length: Math.floor(width / 120) }, (_, i) => {
    const x = 50 + i * 120 + (i % 2) * 24;
    const top = height * (0.5 + (i % 3) * 0.03);
    return [tower(x, top, height * 0.22), lit && glow(x, top - 8, 26, '#ffd27a', 0.9)];
  });

const dawn = landscape(640, 960, { sky: ['#1a1850', '#4a3d8c', '#d98a6a'], night: false, seed: 3 });
const dusk = landscape(WIDE, 960, { sky: ['#07061a', '#241c52', '#6b3a6e'], seed: 5 });
const dark = landscape(640, 960, { sky: ['#04030e', '#120e2e', '#2c1c3e'], seed: 8 });

export default [
  picture('intromovie/scene01.jpg', 640, 960, [dawn, skyline(640, 960, true), vignette(640, 960, 0.5)], { density: 1 }),
  picture('intromovie/scene01_star.png', 120, 120, [rays(60, 60, 58, '#fff3b8', 8, 0.8), glow(60, 60, 40, '#ffffff')]),
  picture('intromovie/scene01_juese.png', 260, 300, icon('hooded-figure', ['#d8c8a8', '#6c5a8c', '#1c1438'], { size: 280, x: 130, y: 150 })),
  picture('intromovie/scene02.jpg', WIDE, 960, [dusk, skyline(WIDE, 960, false), stars(WIDE, 380, 4), vignette(WIDE, 960, 0.6)], { density: 1 }),
  picture('intromovie/scene03.jpg', 640, 960, [dark, vignette(640, 960, 0.75)], { density: 1 }),
  picture('intromovie/scene03_demon.png', 420, 420, creature('horned-skull', '#a02a4a', 420, { menace: '#ff3a5a' })),
  picture('intromovie/scene03_hero.png', 300, 360, icon('cowled', ['#f0e2c0', '#5a6ca8', '#18204a'], { size: 320, x: 150, y: 180 })),
  picture('intromovie/scene04_jian.png', 420, 420, icon('broadsword', 'silver', { size: 400, x: 210, y: 210 })),
  picture('intromovie/scene04_jian_light.png', 320, 520, [glow(160, 260, 160, '#9fd8ff'), rays(160, 260, 150, '#e6f6ff', 12, 0.5)]),
  picture('intromovie/scene05_tombstone.png', 320, 360, at(0, 0, icon('tombstone', 'stone', { size: 340, x: 160, y: 180 }))),
];
