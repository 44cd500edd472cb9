// The elite, mop-up and special screens: the nameplates of the three special kinds, their panel and row grounds,
// the frame of a mop-up line and the two marks of the box choice.
import { toTraditional } from '../../../tools/content/traditional.mjs';
import { INK, circle, lettering, localized, picture, plate, rect, ribbon, stroke, trim, well } from '../kit/index.mjs';

// As "SpecialName_%d" reads.
const KINDS = [
  ['Night School', '夜间学堂'],
  ['Goblin Vault', '哥布林金库'],
  ["Smith's Store", '铁匠仓库'],
];
const traditional = toTraditional(KINDS.map(([, zh]) => zh));
const nameplate = (words) => [ribbon(260, 56, 'crimson'), lettering(words, 130, 24, 26, 'gold', { fit: 200 })];

const mark = (filled) => [
  circle(18, 18, 14, '#120d2c', stroke('#c49a5a', 2.5)),
  filled && circle(18, 18, 8, '#f2c14e'),
];

export default [
  KINDS.map(([en, zh], k) => localized(`special_name_${k}.png`, 260, 56, [en, zh, traditional[k]], nameplate)),
  picture('special_frame.png', 600, 186, [trim(600, 186, 2, 14, 'bronze', 3)]),
  picture('special_row.png', 600, 170, [plate(600, 170, 'indigo', 'bronze', 14)]),
  picture('biankuang_jiesuan.jpg', 96, 96, [rect(0, 0, 96, 96, 0, '#1a1432'), well(96, 96, 10, '#0d0a20', '#c49a5a88'),
    rect(1, 1, 94, 94, 10, 'none', stroke(INK, 1))], { density: 1 }),
  picture('denglujiangli_dian01.png', 36, 36, mark(true)),
  picture('denglujiangli_dian02.png', 36, 36, mark(false)),
];
