// What a blow looks like: the damage digits, the slash, the block's flare, the critical's burst, the words that pop up,
// the fighters' life bars, the battlefields and the titles of a fight won or lost.
import { fileURLToPath } from 'node:url';

import { readSheet } from '../../../tools/content/sources.mjs';
import { toTraditional } from '../../../tools/content/traditional.mjs';
import {
  alpha, arc, at, barFill, barTrough, digitStrip, frame, glow, icon, landscape, lettering, localized,
  pad, picture, polar, polygon, random, range, rays, sheet, sparkle, stroke, tower,
} from '../kit/index.mjs';

const WORDS = {
  fight_criticle: ['Critical!', '暴击！', 'gold'],
  fight_miss: ['Miss', '闪避', 'silver'],
  fight_block: ['Block', '格挡', 'sapphire'],
  fight_reflect: ['Counter', '反击', 'ember'],
  pve_success_title: ['Victory', '胜利', 'gold'],
  pve_failed_title: ['Defeat', '战败', ['#e8e4f0', '#9a94b0', '#403a58']],
};
const traditional = toTraditional(Object.values(WORDS).map(([, zh]) => zh));
const languages = (key) => [WORDS[key][0], WORDS[key][1], traditional[Object.keys(WORDS).indexOf(key)]];

/** A crescent cut that sweeps across in 23 frames and fades. */
function slash(i) {
  const [reach, fade] = [Math.min(1, i / 8), i < 12 ? 1 : Math.max(0, 1 - (i - 12) / 11)];
  const from = -150 + reach * 10;
  const to = from + 20 + reach * 120;
  return [
    arc(32, 32, 24, from, to, { ...stroke(alpha('#bfe8ff', 0.5 * fade), 7) }),
    arc(32, 32, 24, from + 6, to, { ...stroke(alpha('#ffffff', fade), 3) }),
    i > 4 && i < 14 && sparkle(...polar(32, 32, 24, to), 4 * fade, '#e6f8ff'),
  ];
}

/** A shield's flash that swells and fades in 6 frames. */
const block = (i) => [
  glow(48, 48, 20 + i * 6, '#8fc8ff', 0.9 - i * 0.12),
  at(0, 0, icon('checked-shield', 'sapphire', { size: 40 + i * 4, x: 48, y: 48 })).replace('<g', `<g opacity="${1 - (i - 1) * 0.15}"`),
];

/** A star of light bursting outwards in 4 frames. */
function burst(i) {
  const next = random(i);
  return [
    rays(64, 64, 30 + i * 8, '#ffd070', 12, 0.9),
    polygon(range(0, 15).map((k) => polar(64, 64, k % 2 ? 10 + i * 3 : 26 + i * 9 + next(-4, 4), k * 22.5)), alpha('#fff3b8', 1 - i * 0.18), stroke(alpha('#f08020', 0.8), 2)),
    sparkle(64, 64, 18 - i * 2),
  ];
}

const BATTLEFIELDS = [
  landscape(640, 960, { sky: ['#120d30', '#3a2866', '#b0604a'], seed: 5, landmark: tower(585, 700, 260) }),
  landscape(640, 960, { sky: ['#06101e', '#1a3a5a', '#5a8aa0'], land: '#081420', seed: 9 }),
  landscape(640, 960, { sky: ['#1a0a24', '#5a2448', '#e0805a'], land: '#1a0a14', seed: 13, night: false }),
];

const CONFIG = fileURLToPath(new URL('../../config', import.meta.url));

/** A world boss's lair: a storm in the boss's colour over dark land. */
const lair = (color, seed) =>
  landscape(640, 960, { sky: ['#05040c', '#1c1230', color], land: '#07050c', seed, night: false });

export default () => [
  picture('fight_number.png', 11 * 21, 25, digitStrip('0123456789-', 21, 25, ['#ffffff', '#fff6c8', '#f0c040'], { stretch: 1.3 })),
  sheet('slash.plist', range(1, 23).map((i) => frame(`slash${pad(i, 2)}.png`, 64, 64, slash(i))), { density: 2 }),
  sheet('fight_block_ani.plist', range(1, 6).map((i) => frame(`block${pad(i, 2)}.png`, 96, 96, block(i))), { density: 2 }),
  sheet('baoji.plist', range(1, 4).map((i) => frame(`baoji_${pad(i, 2)}.png`, 128, 128, burst(i))), { density: 2 }),
  ['en_us', 'zh_cn', 'zh_tw'].map((language, n) => sheet(`${language}/fight_eftext.plist`,
    ['fight_criticle', 'fight_miss', 'fight_block', 'fight_reflect'].map((key) =>
      frame(`${key}.png`, 160, 56, lettering(languages(key)[n], 80, 27, 40, WORDS[key][2], { fit: 150 }))), { density: 2 })),
  ['pve_success_title', 'pve_failed_title'].map((key) =>
    localized(`${key}.png`, 400, 110, languages(key), (words) => [
      glow(200, 55, 150, key.includes('success') ? '#ffc040' : '#6a5aa0', 0.5),
      lettering(words, 200, 52, 84, WORDS[key][2], { fit: 380 }),
    ])),
  picture('progress_04.png', 160, 18, barFill(160, 18, 'ruby')),
  picture('progress_bg_04.png', 168, 26, barTrough(168, 26)),
  // The life bars of a monster fight: the fill, and the sheen laid over it.
  picture('blood_xiaoditu_b_s.png', 160, 18, barFill(160, 18, 'ruby')),
  picture('blood_xiaoditu_light.png', 168, 26, glow(84, 13, 84, '#ffe0a0', 0.35)),
  BATTLEFIELDS.map((drawing, i) => picture(`battlebg_${i + 1}.jpg`, 640, 960, drawing, { density: 1 })),
  readSheet(CONFIG, 'world/worldbosses.tsv').map(({ id, color }) =>
    picture(`worldboss${pad(id, 2)}_bg.jpg`, 640, 960, lair(color, 20 + Number(id)), { density: 1 })),
];
