// The pieces that stand on the world map and the stage list: the bottom bar's emblems, the reward corner's rings and
// box, the marks of a boss stage, of the newest stage and of doubled rewards, and the divider of the helper list.
import {
  INK, TONES, alpha, circle, frame, glow, icon, lettering, localized, pad, picture, range, rect, sheet, sparkle, stroke,
  turned, vertical,
} from '../kit/index.mjs';

const EMBLEMS = {
  hero: ['crowned-skull', 'crimson'], special: ['star-swirl', 'amethyst'], hook: ['swap-bag', 'amber'],
  worldboss: ['dragon-head', 'ruby'], daily: ['checklist', 'emerald'], firstcharge: ['present', 'gold'],
  opentest: ['laurel-crown', 'sapphire'], show: ['hourglass', 'bronze'], attack: ['crossed-swords', 'ruby'],
  defence: ['checked-shield', 'sapphire'],
};

/** A ring of light that turns: nine frames, one spark a frame further round. */
const ringFrame = (i) => {
  const angle = ((i - 1) / 9) * 2 * Math.PI;
  const [x, y] = [48 + 38 * Math.cos(angle), 48 + 38 * Math.sin(angle)];
  return [circle(48, 48, 38, 'none', stroke(alpha('#ffe39a', 0.55), 3)), glow(x, y, 16, '#fff0b0', 0.9), sparkle(x, y, 8)];
};

/** The binding reward's chest: it rests, then rocks and lifts its lid over thirteen frames. */
const boxFrame = (i) => {
  const tilt = [0, 0, 0, -6, 6, -6, 6, -3, 3, 0, 0, 0, 0][i - 1];
  const open = i >= 10;
  return [
    glow(32, 36, 28, '#ffd070', open ? 0.7 : 0.3),
    turned(tilt, 32, 40, icon(open ? 'open-treasure-chest' : 'locked-chest', 'gold', { size: 52, x: 32, y: 34 })),
    open && sparkle(44, 14, 6),
  ];
};

const badge = (material) => (text) => [
  rect(4, 8, 112, 40, 12, vertical(...TONES[material]), stroke(INK, 2.5)),
  lettering(text, 60, 34, 26, 'gold', { fit: 100 }),
];

export default [
  Object.entries(EMBLEMS).map(([name, [glyph, material]]) =>
    picture(`icon_map_${name}.png`, 64, 64, icon(glyph, material, { size: 60 }))),
  sheet('circle_anim.plist', range(1, 9).map((i) => frame(`circle_anim_${pad(i, 2)}.png`, 96, 96, ringFrame(i))), { density: 2 }),
  sheet('bindbox.plist', range(1, 13).map((i) => frame(`bindbox${pad(i, 2)}.png`, 64, 64, boxFrame(i))), { density: 2 }),
  localized('boss_title.png', 120, 56, ['BOSS', '首领', '首領'], badge('crimson')),
  localized('saodang_new.png', 120, 56, ['NEW', '最新', '最新'], badge('emerald')),
  localized('EXPX2.png', 120, 56, ['EXP ×2', '经验×2', '經驗×2'], badge('sapphire')),
  localized('SPX2.png', 120, 56, ['SP ×2', '技能×2', '技能×2'], badge('amethyst')),
  localized('daojuX2.png', 120, 56, ['LOOT ×2', '掉落×2', '掉落×2'], badge('amber')),
  picture('vip_jindulan.png', 560, 14, [
    rect(0, 5, 560, 4, 2, vertical(alpha(TONES.gold[0], 0), TONES.gold[1], alpha(TONES.gold[0], 0))),
    circle(280, 7, 6, vertical(...TONES.gold), stroke(INK, 1.5)),
  ]),
];
