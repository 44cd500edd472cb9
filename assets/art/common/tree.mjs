// The skins of the folding lists in the forge and the shop.
import { INK, cabochon, diamond, picture, plate, roundButton, shaded, stroke, symbol } from '../kit/index.mjs';

const branch = (sign) => roundButton(56, 'indigo', 'normal', symbol(sign, 28, 28, 20, '#ffe08a'));
const bullet = (material) => diamond(12, 12, 9, shaded(material), stroke(INK, 1.5));

export default [
  picture('tree_bg_n_0.png', 262, 57, plate(262, 57, ['#9c3038', '#6e1a2c', '#3a0c1c'], 'gold')),
  picture('tree_bg_n_1.png', 90, 50, plate(90, 50, 'indigo', 'stone', 10)),
  picture('tree_bg_d_1.png', 90, 50, plate(90, 50, ['#5a86e0', '#3352b0', '#1c2c80'], 'gold', 10)),
  picture('tree_icon_n_0.png', 56, 56, branch('right')),
  picture('tree_icon_d_0.png', 56, 56, branch('down')),
  picture('tree_icon_d_1.png', 24, 24, bullet('gold')),
  picture('tree_icon_d_2.png', 24, 24, bullet('silver')),
  picture('tree_icon_d_3.png', 24, 24, cabochon(12, 12, 6, 'bronze')),
];
