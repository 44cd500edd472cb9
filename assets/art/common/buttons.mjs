// The pictures behind the Button styles, and the check box.
import {
  at, buttonFace, buttonPictures, choiceFace, picture, roundButton, symbol, tabFace, trim, well,
} from '../kit/index.mjs';

const SLABS = {
  primary: ['#ffc850', '#e2841a', '#a34c0b'],
  secondary: ['#6f9cf0', '#3a62c8', '#1c2c80'],
  danger: ['#f0705f', '#c42f36', '#72101f'],
  premium: ['#cf86f5', '#9340d0', '#4a1788'],
};

// Name → [tone, the disc's size]. Each picture is a full touch target, however small its disc.
const SIGNS = {
  close: ['ruby', 68], help: ['sapphire', 60], back: ['sapphire', 72], left: ['amber', 60], right: ['amber', 60],
  plus: ['emerald', 46], minus: ['ruby', 46],
};
const TOUCH_TARGET = 60;

function signButton([name, [material, disc]]) {
  const size = Math.max(disc, TOUCH_TARGET);
  const sign = symbol(name, disc / 2, disc / 2, disc * 0.4);
  const margin = (size - disc) / 2;
  return buttonPictures(`btn_${name}`, size, size, (state) => at(margin, margin, roundButton(disc, material, state, sign)));
}

const checkBox = at(8, 8, well(44, 44, 9, '#171233'), trim(44, 44, 1, 9, 'gold', 3));

export default [
  Object.entries(SLABS).map(([name, material]) =>
    buttonPictures(`btn_${name}`, 120, 72, (state) => buttonFace(120, 72, material, state))),
  Object.entries(SIGNS).map(signButton),
  buttonPictures('btn_round', 96, 96, (state) => roundButton(96, 'indigo', state)),
  buttonPictures('btn_tab', 120, 64, (state) => tabFace(120, 64, state)),
  buttonPictures('btn_choice', 120, 72, (state) => choiceFace(120, 72, SLABS.secondary, state)),
  picture('checkbox_normal.png', 60, 60, checkBox),
  picture('checkbox_select.png', 60, 60, [checkBox, symbol('check', 32, 28, 32, '#9cf070')]),
];
