// The home sheet's values and its way to the honour ranking.
import { icon, picture } from '../kit/index.mjs';

export default [
  picture('icon_home_attack.png', 44, 44, icon('broadsword', 'silver', { size: 44 })),
  picture('icon_home_defense.png', 44, 44, icon('shield', 'sapphire', { size: 44 })),
  picture('icon_home_life.png', 44, 44, icon('heart-plus', 'ruby', { size: 44 })),
  picture('icon_home_rank.png', 60, 60, icon('podium', 'gold', { size: 60 })),
];
