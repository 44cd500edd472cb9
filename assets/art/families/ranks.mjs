// Marks of rank: honour titles ("title_%d.png"), VIP levels ("VIP%d.png"), the difficulty of a special stage
// ("lv%d.png") and the quality of a task ("renwu_w_%d.png").
import {
  INK, QUALITY_TONES, TONES, at, box, darken, diagonal, icon, lettering, lighten, metal, path, picture, plate, range,
  shadowed, stroke, trim, vertical,
} from '../kit/index.mjs';

// From a spark to the dawn: each title carries the lamp a little further, in a metal of its rank.
const TITLES = [
  ['sparkles', 'bronze'], ['candle-light', 'bronze'], ['torch', 'bronze'], ['lantern-flame', 'silver'],
  ['visored-helm', 'silver'], ['fire-shield', 'silver'], ['lighthouse', 'gold'], ['polar-star', 'gold'],
  ['evil-moon', ['#f4d8ff', '#b070f0', '#4a1788']], ['sunrise', ['#fff6c0', '#ff9c38', '#a8300c']],
];
const VIP_LEVELS = 10;
const DIFFICULTIES = 3;
const TASK_QUALITIES = 5;

const SHIELD = 'M6 6H66V34Q66 58 36 68Q6 58 6 34Z';

/** A heater shield of the rank's metal, with its emblem, and laurel-like notches for the highest ranks. */
function titleBadge([emblem, material], level) {
  const [light, middle, dark] = typeof material === 'string' ? TONES[material] : material;
  const field = vertical(darken(dark, 0.35), darken(dark, 0.75));
  return [
    shadowed(1.5, path(SHIELD, metal(material), stroke(INK, 2))),
    at(36, 37, path('M-24-25H24V-3Q24 17 0 25Q-24 17-24-3Z', field, stroke(darken(dark, 0.6), 1.2))),
    icon(emblem, [lighten(light, 0.4), light, middle], { size: 44, x: 36, y: 36 }),
    level > 6 && [path('M10 8L20 2L20 10Z', metal('gold'), stroke(INK, 1)), path('M62 8L52 2L52 10Z', metal('gold'), stroke(INK, 1))],
  ];
}

/** "VIP" and the level, engraved on a plaque that warms from silver to violet as the level rises. */
function vipPlaque(level) {
  const material = level <= 3 ? 'silver' : level <= 6 ? 'gold' : level <= 8 ? 'ruby' : 'amethyst';
  return [
    shadowed(1.2, box(100, 44, 2, 12, diagonal(...TONES[material]), stroke(INK, 2))),
    box(100, 44, 6, 8, vertical(TONES.night[0], TONES.night[2]), stroke(darken(TONES[material][2], 0.5), 1)),
    trim(100, 44, 2, 12, material, 2.5),
    lettering('VIP', 36, 22, 20, material),
    lettering(String(level), 74, 21, 28, 'gold', { fit: 34 }),
  ];
}

/** One to three skulls on a dark band. */
const difficulty = (level) => [
  box(120, 40, 2, 20, vertical('#2a1030', '#12081a'), stroke(INK, 2)),
  trim(120, 40, 2, 20, level === DIFFICULTIES ? 'ruby' : 'bronze', 2),
  range(1, level).map((i) =>
    icon('skull-crossed-bones', level === DIFFICULTIES ? 'ruby' : 'silver', { size: 30, x: 60 + (i - (level + 1) / 2) * 30, y: 20 })),
];

/** A task's scroll, sealed in the colour of its quality. */
const taskMark = (quality) => [
  plate(80, 80, [lighten(QUALITY_TONES[quality][2], 0.2), darken(QUALITY_TONES[quality][2], 0.3), darken(QUALITY_TONES[quality][2], 0.7)], 'bronze', 14),
  icon('tied-scroll', QUALITY_TONES[quality], { size: 60, x: 40, y: 40 }),
];

export default [
  TITLES.map((title, i) => picture(`title/title_${i + 1}.png`, 72, 72, titleBadge(title, i + 1))),
  range(1, VIP_LEVELS).map((level) => picture(`VIP${level}.png`, 100, 44, vipPlaque(level))),
  range(1, DIFFICULTIES).map((level) => picture(`special/lv${level}.png`, 120, 40, difficulty(level))),
  range(1, TASK_QUALITIES).map((quality) => picture(`renwu_w_${quality}.png`, 80, 80, taskMark(quality))),
];
