// The raid list and a goblin's card: the rows and their divider, the two life bars, and "goblin.plist" with the
// reward chests of both goblins, the killer's and top damage dealer's marks and the shares' tags.
import { frame, icon, lettering, medallion, picture, plate, rays, sheet } from '../kit/index.mjs';
import { barFill } from '../kit/bars.mjs';
import { horizontal } from '../kit/paint.mjs';
import { rect } from '../kit/shapes.mjs';

const CHEST = 150, MARK = 48;
const ROW = [611, 104];

const chest = (material, light) => [
  rays(CHEST / 2, CHEST / 2, CHEST / 2, light, 12, 0.45),
  icon('open-treasure-chest', material, { size: CHEST * 0.78, x: CHEST / 2, y: CHEST / 2 + 4, aura: light }),
];

const mark = (name, material, ring) => [
  medallion(MARK, material, ring),
  icon(name, 'gold', { size: MARK * 0.62, x: MARK / 2, y: MARK / 2 }),
];

const share = (words) => [
  rect(2, 2, 76, 28, 14, '#2a1506e0'),
  lettering(words, 40, 24, 22, 'gold', { fit: 68 }),
];

export default [
  picture('raid_row.png', ...ROW, plate(...ROW, 'indigo', 'bronze', 14)),
  picture('raid_line.png', 580, 6, rect(0, 1, 580, 4, 2, horizontal([0, '#c49a5a00'], [0.2, '#e8c27a'], [0.8, '#e8c27a'], [1, '#c49a5a00']))),
  picture('raid_level_bg.png', 84, 24, plate(84, 24, 'crimson', 'gold', 10)),
  picture('progress_07.png', 292, 24, barFill(292, 24, 'ruby')),
  picture('progress_08.png', 240, 20, barFill(240, 20, 'ruby')),
  sheet('goblin.plist', [
    frame('goblin_reword_normal.png', CHEST, CHEST, chest('bronze', '#9ce07a')),
    frame('goblin_reword_ad.png', CHEST, CHEST, chest('gold', '#ffc078')),
    frame('jingying_killer.png', MARK, MARK, mark('crossed-swords', 'crimson', 'gold')),
    frame('jingying_mvp.png', MARK, MARK, mark('crown', 'indigo', 'gold')),
    frame('goblin_35%.png', 80, 32, share('35%')),
    frame('goblin_20%.png', 80, 32, share('20%')),
  ], { density: 2 }),
];
