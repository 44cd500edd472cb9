// Idle farming's bag: the ribbon under each bag's heading and the sunken ground of a bag. The lucky-hours button
// wears the green slabs that the account and equipment screens make.
import { INK, TONES, alpha, horizontal, picture, rect, stroke, well } from '../kit/index.mjs';

const fadingStrip = (color) => horizontal([0, alpha(color, 0)], [0.2, color], [0.8, color], [1, alpha(color, 0)]);

const heading = (width, height) => [
  rect(0, 4, width, height - 8, 6, fadingStrip('#2a1a08d0')),
  [3, height - 4.5].map((y) => rect(10, y, width - 20, 1.5, 0, fadingStrip(TONES.amber[1]))),
];

export default [
  picture('hook_title_bg.png', 300, 44, heading(300, 44)),
  picture('hook_bag_bg.png', 96, 96, [well(96, 96, 12, '#120d2cc8', '#c49a5a66'), rect(1, 1, 94, 94, 12, 'none', stroke(INK, 1))]),
];
