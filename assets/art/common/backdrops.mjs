// The shared backdrops.
import { hall, landscape, picture, tower } from '../kit/index.mjs';

const screen = (name, drawing) => picture(name, 640, 960, drawing, { density: 1 });

export default [
  screen('bg_52.jpg', landscape(640, 960, { seed: 3, landmark: tower(400, 826, 670) })),
  screen('bg_hall.jpg', hall(640, 960)),
];
