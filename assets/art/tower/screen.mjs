// The tower screen's own controls: the round buttons of its corners and side panel, the small life bar of its header
// and the ripple under a tap ("toucheffect.plist").
import {
  alpha, at, barFill, barTrough, buttonPictures, circle, frame, icon, picture, range, roundButton, sheet, stroke,
} from '../kit/index.mjs';

const SIZE = 96;
const emblem = (name, material, scale = 0.5) => icon(name, material, { size: SIZE * scale, x: SIZE / 2, y: SIZE / 2 });
const round = (name, disc, sign) => buttonPictures(name, SIZE, SIZE, (state) => roundButton(SIZE, disc, state, sign));

// Name → the disc's tone and its emblem.
const BUTTONS = {
  dixia_speed01: ['indigo', emblem('fast-forward-button', 'silver')],
  dixia_speed_on01: ['amber', emblem('fast-forward-button', 'gold')],
  dixia_arrow_on: ['amber', emblem('direction-signs', 'gold')],
  dixia_arrow_off: ['indigo', emblem('direction-signs', 'silver')],
  dixia_zhankai: ['indigo', emblem('expand', 'gold')],
  dixia_yicang: ['crimson', emblem('contract', 'gold')],
  dixia_quit: ['crimson', emblem('exit-door', 'silver')],
  dixia_addlife: ['emerald', emblem('heart-plus', 'ruby')],
  dixia_loot: ['sapphire', emblem('knapsack', 'gold')],
};

// A ring of light that widens and fades in 13 frames.
const ripple = (i) => {
  const t = i / 13;
  return [
    circle(40, 40, 6 + 30 * t, 'none', stroke(alpha('#fff3b8', 1 - t), 5 - 3 * t)),
    circle(40, 40, 3 + 16 * t, 'none', stroke(alpha('#8fe8ff', 0.9 - 0.8 * t), 3)),
    i < 5 && circle(40, 40, 8 - i, alpha('#ffffff', 0.8 - i * 0.15)),
  ];
};

export default [
  Object.entries(BUTTONS).map(([name, [disc, sign]]) => round(`tower/${name}`, disc, sign)),
  picture('tower/dixia_atk.png', 40, 40, icon('crossed-swords', 'ruby', { size: 40 })),
  picture('tower/dixia_def.png', 40, 40, icon('checked-shield', 'sapphire', { size: 40 })),
  picture('tower/blood_xiaoditu_b.png', 220, 20, barFill(220, 20, 'ruby')),
  picture('tower/blood_xiaoditu_l.png', 228, 28, at(0, 0, barTrough(228, 28, 'none'))),
  sheet('tower/toucheffect.plist', range(1, 13).map((i) => frame(`dianji${String(i).padStart(4, '0')}.png`, 80, 80, ripple(i))),
    { density: 2 }),
];
