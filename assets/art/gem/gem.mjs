// The gem factory and the growth screens: the four appraisers, the cache's cells, the mark of a stone not yet known,
// the icons of the three lores and the fill of the training bars.
import {
  INK, at, barFill, frame, icon, picture, polygon, portrait, shaded, sheet, slotFrame, stroke, well,
} from '../kit/index.mjs';

const APPRAISERS = [['dwarf-face', '#d89858'], ['monk-face', '#78a868'], ['wizard-face', '#8890f0'], ['old-king', '#f0c058']];
const PORTRAIT = 110;
const CELL = 96;
const LORES = [['sword-brandish', 'ruby'], ['magic-shield', 'sapphire'], ['heart-plus', 'emerald']];

const cell = (fill, material) => [at(6, 6, well(CELL - 12, CELL - 12, 12, fill)), slotFrame(CELL, material)];

export default [
  APPRAISERS.map(([name, color], i) =>
    picture(`jianding_ren${String(i + 1).padStart(2, '0')}.jpg`, PORTRAIT, PORTRAIT,
      portrait(name, color, PORTRAIT, { seed: 40 + i }))),
  picture('jianding_bg01.png', CELL, CELL, cell('#2a1c0cc0', 'gold')),
  picture('jianding_bg02.png', CELL, CELL, cell('#0d0a20b8', 'stone')),
  picture('xiangqian_gem_qm.png', 48, 48, icon('magnifying-glass', 'silver', { size: 48 })),
  sheet('tech.plist', LORES.map(([name, material], type) =>
    frame(`tech${type}.png`, 88, 88, icon(name, material, { size: 88 })))),
  picture('ui_bubble_arrow.png', 28, 18, polygon([[2, 2], [26, 2], [14, 16]], shaded('parchment'), stroke(INK, 1.5))),
  picture('peiyang_jindu_in.png', 240, 20, barFill(240, 20, 'amber')),
];
