// The tutorial's overlay: the guide, Wick the lantern, with the light panel that her words are written on, the frame
// around a target, the speech bubble and the Next button. The arrow that points at a target is the world map's.
import {
  INK, TONES, alpha, at, buttonFace, glow, icon, parchment, picture, plate, rect, stroke, trim,
} from '../kit/index.mjs';

// The guide's picture is centred on her element: the panel lies under the centre, where the overlay writes her text
// (560 × 165 around 95 below the centre) and puts the Next button (160 × 60, 200 right and 135 below).
const GUIDE_W = 600;
const GUIDE_H = 420;
const PANEL_TOP = GUIDE_H / 2 - 2;
const PANEL_H = 196;

const guide = [
  // Wick, the lantern that speaks in the tower's conversations and the intro, in the warm light of her own flame.
  glow(100, PANEL_TOP - 80, 110, '#ffd878', 0.6),
  icon('lantern-flame', ['#fff3c8', '#ffc848', '#9a6418'], { size: 170, x: 100, y: PANEL_TOP - 88 }),
  at(0, PANEL_TOP, [parchment(GUIDE_W, PANEL_H, 2, 14), trim(GUIDE_W, PANEL_H, 1, 14, 'gold', 3)]),
  rect(20, PANEL_TOP + 10, GUIDE_W - 40, 2, 0, alpha(TONES.bronze[1], 0.5)),
];

const frame = (w, h) => [
  rect(2, 2, w - 4, h - 4, 10, 'none', stroke(INK, 7)),
  rect(3, 3, w - 6, h - 6, 9, 'none', stroke(TONES.gold[0], 4)),
  rect(6, 6, w - 12, h - 12, 7, 'none', stroke(alpha('#fff3b8', 0.6), 1.5)),
];

const bubble = (w, h) => [plate(w, h, ['#3a2f6e', '#1d1640', '#0b081c'], 'gold', 18)];

export default [
  picture('xinshou_jingling03.png', GUIDE_W, GUIDE_H, guide),
  picture('xinshou_9.png', 48, 48, frame(48, 48)),
  picture('xinshou_shuoming_bg.png', 300, 120, bubble(300, 120)),
  picture('next_up.png', 160, 60, buttonFace(160, 60, 'emerald')),
  picture('next_down.png', 160, 60, buttonFace(160, 60, 'emerald', 'pressed')),
];
