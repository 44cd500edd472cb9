// Buttons, trade and rewards. What is pitched keeps to the notes of the main theme, which plays behind it.
import {
  bell, burst, drum, effect, harp, horn, metal, mix, play, sound, strings, thud, whoosh, wood,
} from '../../tools/assets/synth/index.mjs';

const tab = () => effect(mix(wood(587), [wood(880, 0.14), 0.9, 0.05], [burst(2200, 0.015), 0.15]), { level: -4 });

const button = () => effect(mix(wood(784, 0.08), [wood(392, 0.06), 0.5], [burst(2500, 0.012), 0.2]), { room: 0.15, level: -6 });

function coins() {
  const falls = [[1760, 0], [2093, 0.06], [1568, 0.1], [1976, 0.17], [2349, 0.26]];
  const clinks = falls.map(([pitch, time], i) => [metal(pitch, 0.2 + 0.07 * i), 1 - 0.1 * i, time]);
  return effect(mix([thud(150, 0.1), 0.35], ...clinks), { level: -3 });
}

const buckle = () =>
  effect(mix([whoosh(0.12, 500, 1500), 0.4], [thud(120, 0.16), 0.8, 0.08], [metal(740, 0.15), 0.7, 0.08], [metal(1175, 0.35), 0.7, 0.17]));

// Played up to 25 times a second while the wheel turns.
const wheelTick = () => effect(wood(1319, 0.045), { room: 0.08, level: -9 });

const award = () =>
  effect(mix(play(harp, 0.05, 'G4 A4 D5 G5 A5'), [play(bell, 0.11, '-:2 D6:1 G5+D6+G6:6'), 0.5]), { room: 1 });

const levelUp = () =>
  effect(
    mix(
      [play(harp, 0.05, 'D4 G4 A4 B4 D5 G5 A5 B5'), 0.8],
      [play(horn, 0.13, '-:3 D4+G4:1 G4+B4 B4+D5 G4+D5+G5:6'), 0.6],
      [play(bell, 0.13, '-:6 G5+G6:2 D6 B5 G6:6'), 0.35],
      [play(strings, 0.13, '-:5 G3+D4+B4:8'), 0.4],
      [drum(98), 0.9, 0.78],
    ),
    { room: 1.3, level: 2 },
  );

export default [
  sound('snd_btn_01.mp3', tab),
  sound('snd_btn_02.mp3', button, { aliases: ['snd_btn_02.ogg'] }),
  sound('snd_sell.mp3', coins),
  sound('snd_equipload.mp3', buckle),
  sound('snd_lottery.mp3', wheelTick),
  sound('snd_award_equip.mp3', award),
  sound('snd_level_up.mp3', levelUp),
];
