// Buttons and tabs. A `state` is "normal", "pressed" or "disabled".
import { picture } from '../../../tools/assets/outputs.mjs';
import { INK, alpha, darken, dimmed, lighten, tone } from './colors.mjs';
import { metal, radial, shadowed, vertical } from './paint.mjs';
import { at, circle, ellipse, faded, rect, stroke } from './shapes.mjs';

const STATE_SUFFIXES = { normal: '', pressed: '_down', disabled: '_off' };

const faceTone = (material, state) => tone({ normal: material, pressed: dimmed(material, 0.22), disabled: 'iron' }[state]);
const rimTone = (state) => (state === 'disabled' ? 'iron' : 'gold');

/** "name.png", "name_down.png" and "name_off.png", each from `draw(state)`. */
export const buttonPictures = (name, width, height, draw) =>
  Object.entries(STATE_SUFFIXES).map(([state, suffix]) => picture(`${name}${suffix}.png`, width, height, draw(state)));

/** A slab with a lip that sinks when pressed. It stretches as a nine-slice with insets of 22. */
export function buttonFace(width, height, material, state = 'normal') {
  const [light, middle, dark] = faceTone(material, state);
  const [sink, lip] = state === 'pressed' ? [3, 2] : [0, 8];
  const [top, inner] = [6.5 + sink, height - 15.5 - sink];
  return [
    shadowed(1.3, rect(3, 2.5 + sink, width - 6, height - 7.5 - sink, 15, metal(state === 'disabled' ? 'iron' : 'bronze'), stroke(INK, 1.5))),
    rect(7, top, width - 14, inner, 11, darken(dark, 0.15), stroke(darken(dark, 0.7), 1.5)),
    rect(7.5, top + 0.5, width - 15, inner - lip, 10.5, vertical([0, light], [0.5, middle], [1, darken(middle, 0.14)])),
    rect(11, top + 2.5, width - 22, inner * 0.4, 8, vertical(alpha('#ffffff', sink ? 0.1 : 0.34), '#ffffff08')),
    rect(8.5, top + 1.5, width - 17, inner - lip - 2, 9.5, 'none', stroke(vertical(lighten(light, 0.5), alpha(light, 0.25)), 1)),
  ];
}

/** A slab of a group of which one is chosen, as a filter: its disabled state is the chosen one, lit as a chosen tab. */
export const choiceFace = (width, height, material, state = 'normal') =>
  (state === 'disabled' ? buttonFace(width, height, 'crimson') : buttonFace(width, height, material, state));

/** A round button in a square of `size`, with `emblem` (a drawing for that square) on it. */
export function roundButton(size, material, state = 'normal', emblem = '') {
  const centre = size / 2;
  const pressed = state === 'pressed';
  return at(0, pressed ? 1 : -1,
    shadowed(size / (pressed ? 90 : 45), circle(centre, centre, size * 0.44, metal(rimTone(state)), stroke(INK, 1.5))),
    circle(centre, centre, size * 0.365, radial(faceTone(material, state), { y: 0.2, radius: 0.9 }), stroke(alpha(INK, 0.85), 1.5)),
    !pressed && ellipse(centre, size * 0.32, size * 0.24, size * 0.15, vertical('#ffffff60', '#ffffff00')),
    state === 'disabled' ? faded(0.55, emblem) : emblem);
}

/** A tab that stands on the panel below it. Its disabled state is the selected one. */
export function tabFace(width, height, state = 'normal') {
  const selected = state === 'disabled';
  const [light, middle, dark] = selected ? tone('crimson') : faceTone('indigo', state);
  const top = selected ? 2 : 7;
  const shape = (margin, fill, more) => rect(2 + margin, top + margin, width - 4 - 2 * margin, height + 20, 15 - margin, fill, more);
  const rim = tone(selected ? 'gold' : 'bronze');
  return [
    shape(0, vertical(...rim), stroke(INK, 1.5)),
    shape(selected ? 3.5 : 2.5, vertical([0, light], [0.35, middle], [0.8, dark]), stroke(alpha(INK, 0.8), 1)),
    shape(6, 'none', stroke(vertical('#ffffff48', '#ffffff00', '#ffffff00'), 1)),
    rect(2, height - 3, width - 4, 3, 0, rim[selected ? 1 : 2]),
  ];
}
