// The tutorial's overlay: the guide, Wick the lantern, with the light panel that her words are written on, the frame
// around a target, the speech bubble and the Next button. The arrow that points at a target is the world map's.
import {
  INK, TONES, alpha, buttonFace, glow, icon, parchment, picture, plate, rect, stroke, trim,
} from '../kit/index.mjs';

// The guide herself and the light panel that her words are written on are two pictures, so that she can stand apart
// from it where a screen leaves no room beside it. The overlay writes her text on the panel (560 × 165 around its
// middle) and puts the Next button at its lower right (160 × 60, centred 200 right of the middle and 40 below it).
const FIGURE = 200;
const PANEL_W = 600;
const PANEL_H = 196;

const figure = [
  // Wick, the lantern that speaks in the tower's conversations and the intro, in the warm light of her own flame.
  glow(FIGURE / 2, FIGURE / 2 + 8, 92, '#ffd878', 0.6),
  icon('lantern-flame', ['#fff3c8', '#ffc848', '#9a6418'], { size: 170, x: FIGURE / 2, y: FIGURE / 2 }),
];

const panel = [
  parchment(PANEL_W, PANEL_H, 2, 14), trim(PANEL_W, PANEL_H, 1, 14, 'gold', 3),
  rect(20, 10, PANEL_W - 40, 2, 0, alpha(TONES.bronze[1], 0.5)),
];

const frame = (w, h) => [
  rect(2, 2, w - 4, h - 4, 10, 'none', stroke(INK, 7)),
  rect(3, 3, w - 6, h - 6, 9, 'none', stroke(TONES.gold[0], 4)),
  rect(6, 6, w - 12, h - 12, 7, 'none', stroke(alpha('#fff3b8', 0.6), 1.5)),
];

const bubble = (w, h) => [plate(w, h, ['#3a2f6e', '#1d1640', '#0b081c'], 'gold', 18)];

export default [
  picture('xinshou_jingling03.png', FIGURE, FIGURE, figure),
  picture('xinshou_panel.png', PANEL_W, PANEL_H, panel),
  picture('xinshou_9.png', 48, 48, frame(48, 48)),
  picture('xinshou_shuoming_bg.png', 300, 120, bubble(300, 120)),
  picture('next_up.png', 160, 60, buttonFace(160, 60, 'emerald')),
  picture('next_down.png', 160, 60, buttonFace(160, 60, 'emerald', 'pressed')),
];
