// The world boss's dialog: its life bar, and the ranking's rows, medals for the first three places and the boss medal
// that rewards pay in. Its lair ("worldboss%02d_bg.jpg") is the fight's backdrop.
import { barFill, icon, lettering, medallion, picture, plate } from '../kit/index.mjs';

const MEDAL = 72;

const place = (n, material) => [
  medallion(MEDAL, material, material),
  lettering(String(n), MEDAL / 2, MEDAL / 2 + 12, 34, 'silver', { fit: MEDAL * 0.6 }),
];

export default [
  picture('worldboss_hp.png', 440, 28, barFill(440, 28, 'ruby')),
  picture('yxb_yiban.png', 128, 60, plate(128, 60, 'indigo', 'bronze', 10)),
  picture('yxb_diyiming.png', MEDAL, MEDAL, place(1, 'gold')),
  picture('yxb_dierming.png', MEDAL, MEDAL, place(2, 'silver')),
  picture('yxb_disanming.png', MEDAL, MEDAL, place(3, 'bronze')),
  picture('icon_wb.png', 40, 40, [medallion(40, 'crimson', 'gold'), icon('dragon-head', 'gold', { size: 26, x: 20, y: 20 })]),
];
