// The pictures of a mail's prizes that the currency set lacks: honour and a full refill (boss medals come with the world boss).
import { icon, picture } from '../kit/index.mjs';

export default [
  picture('icon_ash.png', 40, 40, icon('crown', ['#fff2c8', '#d9a441', '#6b3f12'], { size: 40 })),
  picture('icon_energypotion.png', 48, 48, icon('health-potion', ['#fffbd0', '#ffd83e', '#b06a0f'], { size: 48 })),
];
