// The header bar's own marks: the shop button's emblem and the VIP crown over an avatar.
import { icon, picture } from '../kit/index.mjs';

export default [
  picture('icon_header_shop.png', 60, 60, icon('shop', 'gold', { size: 60 })),
  picture('icon_vip_crown.png', 32, 32, icon('crown', ['#fff4c0', '#ffc83a', '#a0560c'], { size: 32 })),
];
