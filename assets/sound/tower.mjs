// Walking a floor, what is picked up there, and the end of a stage.
import {
  bell, burst, call, drum, effect, flute, glide, harp, horn, metal, mix, play, sound, strike, strings, thud, tone,
} from '../../tools/assets/synth/index.mjs';

// Played for every tile, five times a second or more, so it is short and soft.
const footstep = () => effect(mix(thud(110, 0.07), [burst(900, 0.05), 0.5], [burst(1600, 0.03, 2), 0.2, 0.035]), { room: 0.12, level: -10 });

function potion() {
  const bubbles = [300, 380, 480].map((pitch, i) => [strike(tone(0.13, glide(0.1, pitch, pitch * 2)), 0.008), 1, i * 0.08]);
  return effect(mix(...bubbles, [play(bell, 0.08, '-:3 A5:1 D6:4'), 0.4]), { room: 0.6, level: -1 });
}

const gem = () => effect(play(bell, 0.06, 'A5 D6 E6 A6:6'), { room: 0.8, level: -2 });

function door() {
  const hinge = call({ seconds: 0.4, pitches: [55, 90, 70], vowels: 'oa', rasp: 23, breath: 0.3 });
  const lock = mix(metal(1245, 0.08), [metal(830, 0.14), 1, 0.08]);
  return effect(mix([lock, 0.7], [hinge, 0.5, 0.16], [thud(75, 0.35), 0.9, 0.5], [burst(450, 0.2), 0.5, 0.5]), { room: 0.7 });
}

const stageWon = () =>
  effect(
    mix(
      play(horn, 0.15, 'A3+D4:2 D4:1 F#4 D4+A4:2 F#4+A4 F4+Bb4:3 G4+C5 F#4+A4+D5:8'),
      [play(strings, 0.15, 'D3+A3:8 Bb2+F3:3 C3+G3 D3+A3+F#5:8'), 0.6],
      [play(drum, 0.15, 'D2:4 A2 Bb2:3 C3:2 A2:1 D2'), 1.1],
      [play(bell, 0.075, '-:28 D5:1 A5 D6 F#6 A6:10'), 0.35],
    ),
    { room: 1.5, level: 2 },
  );

const stageLost = () =>
  effect(
    mix(
      play(flute, 0.32, 'A4 G4 F4 E4 D4:4'),
      [play(strings, 0.32, 'G3+Bb3:2 A3+C#4 D3+F3+A3:4'), 0.5],
      [play(harp, 0.32, 'G2:2 A2 D2+D3'), 0.6],
    ),
    { room: 1.6 },
  );

export default [
  sound('snd_pve_move.mp3', footstep),
  sound('snd_pve_hp.mp3', potion),
  sound('snd_pve_gem.mp3', gem),
  sound('snd_pve_door.mp3', door),
  sound('snd_stage_success.mp3', stageWon),
  sound('snd_stage_failed.mp3', stageLost),
];
