// Progress bars. A trough is 4 units larger than its fill on every side.
import { lighten, tone } from './colors.mjs';
import { vertical } from './paint.mjs';
import { innerShade, trim } from './panels.mjs';
import { box, rect } from './shapes.mjs';

export function barFill(width, height, material) {
  const [light, middle, dark] = tone(material);
  return [
    box(width, height, 0, height / 2, vertical([0, light], [0.45, middle], [1, lighten(dark, 0.08)])),
    rect(height / 3, height * 0.12, width - height / 1.5, height * 0.3, height * 0.15, vertical('#ffffff90', '#ffffff18')),
  ];
}

export const barTrough = (width, height, fill = '#0d0a20') => [
  box(width, height, 2, height / 2 - 2, fill),
  innerShade(width, height, 2, height / 2 - 2, '#00000070', 4),
  trim(width, height, 1, height / 2 - 1, 'bronze', 2),
];
