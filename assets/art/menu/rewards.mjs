// The prizes of the login calendar, as the quit question shows the next one: coins, gems and two chests.
import { glow, icon, picture } from '../kit/index.mjs';

const SIZE = 110;
const prize = (name, silhouette, material, light, { size = 96 } = {}) =>
  picture(name, SIZE, SIZE, [
    glow(SIZE / 2, SIZE / 2, SIZE / 2, light, 0.5),
    icon(silhouette, material, { size, x: SIZE / 2, y: SIZE / 2 }),
  ]);

export default [
  prize('choujiang_tongbi03.png', 'coins-pile', 'gold', '#ffe08a'),
  prize('choujiang_baoshi01.png', 'gems', 'sapphire', '#9fd4ff', { size: 84 }),
  prize('choujiang_baoshi03.png', 'cut-diamond', 'sapphire', '#c8ecff'),
  prize('baoxiang_tong.png', 'locked-chest', 'bronze', '#ffc27a'),
  prize('baoxiang_yin.png', 'open-treasure-chest', 'silver', '#e8f0ff'),
];
