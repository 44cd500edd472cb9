// Pictures that the bag's rows use too: the emblems of a piece's main value, and the pressed short green button.
import { buttonFace, icon, picture } from '../kit/index.mjs';

const MAIN_VALUES = [
  ['gongji.png', 'crossed-swords', 'ruby'],
  ['fanyu.png', 'checked-shield', 'sapphire'],
  ['xie.png', 'hearts', 'emerald'],
];

export default [
  MAIN_VALUES.map(([name, silhouette, material]) => picture(name, 34, 34, icon(silhouette, material, { size: 34 }))),
  picture('anniu_putongduan_down.png', 120, 72, buttonFace(120, 72, ['#8fe08a', '#3f9c46', '#1c5a24'], 'pressed')),
];
