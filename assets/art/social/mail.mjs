// The speech bubble of private chat, the ground of a mail's reward cell, and the pictures of the mail's prizes that
// the currency set lacks: honour, boss medals, a full refill and a free draw.
import { icon, picture, plate, well } from '../kit/index.mjs';

export default [
  picture('vip_9gong.png', 48, 48, plate(48, 48, 'indigo', 'bronze', 12)),
  picture('reward_bg.png', 64, 64, well(64, 64, 10)),
  picture('icon_ash.png', 40, 40, icon('crown', ['#fff2c8', '#d9a441', '#6b3f12'], { size: 40 })),
  picture('icon_wb.png', 40, 40, icon('skull-crossed-bones', ['#f4e6ff', '#a77ad8', '#3c1f63'], { size: 40 })),
  picture('icon_energypotion.png', 48, 48, icon('health-potion', ['#fffbd0', '#ffd83e', '#b06a0f'], { size: 48 })),
  picture('choujiang_xiaochouma.png', 48, 48, icon('tied-scroll', ['#e8fbff', '#6fc3e8', '#1f4f7a'], { size: 48 })),
];
