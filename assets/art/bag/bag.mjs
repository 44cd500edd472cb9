// The bag's pictures: the list row, a piece's lock, the slot filter's emblems, the tick box, the empty item slot and
// the forge's arrow.
import {
  INK, at, frame, icon, picture, plate, sheet, slotFrame, stroke, symbol, trim, well,
  polygon, shaded,
} from '../kit/index.mjs';

const ROW = [604, 114];
const SLOT_ICONS = ['visored-helm', 'gem-pendant', 'broadsword', 'leather-armor', 'ring', 'leather-boot', 'greaves',
  'round-shield'];
const checkBox = at(8, 8, well(44, 44, 9, '#1d1740'), trim(44, 44, 1, 9, 'bronze', 3));

export default [
  picture('item_equiplist.png', ...ROW, plate(...ROW, 'indigo', 'bronze', 14)),
  picture('item_equiplist_e.png', ...ROW, plate(...ROW, ['#35584a', '#1d3a32', '#0d1e1a'], 'gold', 14)),
  picture('equip_lock.png', 36, 36, icon('padlock', 'gold', { size: 36 })),
  sheet('equip_part.plist', SLOT_ICONS.map((name, slot) =>
    frame(`part_${slot}.png`, 48, 48, icon(name, 'silver', { size: 48 })))),
  picture('checkbox_normal_new.png', 60, 60, checkBox),
  picture('checkbox_select_new.png', 60, 60, [checkBox, symbol('check', 30, 30, 30, '#9cf070')]),
  picture('lingjian_kuang.png', 112, 112, [at(8, 8, well(96, 96, 12, '#0d0a20a0')), slotFrame(112, 'stone')]),
  picture('forge_arrow.png', 40, 40, polygon([[6, 12], [22, 12], [22, 4], [36, 20], [22, 36], [22, 28], [6, 28]],
    shaded('gold'), stroke(INK, 2))),
];
