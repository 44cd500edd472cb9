// The prizes of the login calendar, as the quit question shows the next one: coins, gems and two chests.
import { GEM } from '../common/currency.mjs';
import { at, glow, icon, picture, scaled } from '../kit/index.mjs';

const SIZE = 110;
const MIDDLE = SIZE / 2;
const lit = (light, ...drawings) => [glow(MIDDLE, MIDDLE, MIDDLE, light, 0.5), drawings];
const prize = (name, silhouette, material, light) =>
  picture(name, SIZE, SIZE, lit(light, icon(silhouette, material, { size: 96, x: MIDDLE, y: MIDDLE })));
// The currency's own gem, as the header shows it: one stone, or a heap of three.
const gem = (x, y, size) => at(x - size / 2, y - size / 2, scaled(size / 40, GEM));

export default [
  prize('choujiang_tongbi03.png', 'coins-pile', 'gold', '#ffe08a'),
  picture('choujiang_baoshi01.png', SIZE, SIZE, lit('#9fd4ff', gem(MIDDLE, MIDDLE, 72))),
  picture('choujiang_baoshi03.png', SIZE, SIZE,
    lit('#c8ecff', gem(34, 62, 56), gem(76, 62, 56), gem(MIDDLE, 40, 64))),
  prize('baoxiang_tong.png', 'locked-chest', 'bronze', '#ffc27a'),
  prize('baoxiang_yin.png', 'open-treasure-chest', 'silver', '#e8f0ff'),
];
