// The world boss's dialog: its lair behind it ("worldboss%02d_bg.jpg" per type), its life bar, and the ranking's rows,
// medals for the first three places and the boss medal that rewards pay in.
import { fileURLToPath } from 'node:url';

import { readSheet } from '../../../tools/content/sources.mjs';
import {
  barFill, darken, glow, icon, landscape, lettering, lighten, medallion, mix, pad, picture, plate,
} from '../kit/index.mjs';

const CONFIG = fileURLToPath(new URL('../../config', import.meta.url));
const MEDAL = 72;

const lair = ({ id, color }) => landscape(560, 420, {
  sky: [darken(mix(color, '#0c0926', 0.75), 0.35), mix(color, '#241c58', 0.6), lighten(mix(color, '#7a4a86', 0.4), 0.05)],
  land: darken(color, 0.82), seed: 40 + Number(id), night: true,
  landmark: glow(280, 220, 170, lighten(color, 0.2), 0.45),
});

const place = (n, material) => [
  medallion(MEDAL, material, material),
  lettering(String(n), MEDAL / 2, MEDAL / 2 + 12, 34, 'silver', { fit: MEDAL * 0.6 }),
];

export default [
  readSheet(CONFIG, 'world/worldbosses.tsv').map((boss) =>
    picture(`worldboss${pad(boss.id, 2)}_bg.jpg`, 560, 420, lair(boss), { density: 1 })),
  picture('worldboss_hp.png', 440, 28, barFill(440, 28, 'ruby')),
  picture('yxb_yiban.png', 128, 60, plate(128, 60, 'indigo', 'bronze', 10)),
  picture('yxb_diyiming.png', MEDAL, MEDAL, place(1, 'gold')),
  picture('yxb_dierming.png', MEDAL, MEDAL, place(2, 'silver')),
  picture('yxb_disanming.png', MEDAL, MEDAL, place(3, 'bronze')),
  picture('icon_wb.png', 40, 40, [medallion(40, 'crimson', 'gold'), icon('dragon-head', 'gold', { size: 26, x: 20, y: 20 })]),
];
