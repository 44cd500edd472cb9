// A fight: each blow is a wind-up (attack, cri) and then how it lands (slash, critical, block, miss).
import {
  bell, burst, drum, effect, glide, harmonics, horn, lowpass, metal, mix, play, saturate, sound, swell, thud, tone, whoosh, wood,
} from '../../tools/assets/synth/index.mjs';

const swing = () => effect(mix(whoosh(0.3, 300, 1300, 500), [whoosh(0.3, 150, 400, 200), 0.6]), { level: -3 });

function gatherStrength() {
  const rise = (pitch) => swell(lowpass(tone(0.55, glide(0.55, pitch, pitch * 3), harmonics(8, 1)), 2200), 0.45, 0.1);
  const flash = metal(1175, 0.5);
  return effect(mix([rise(147), 0.3], [rise(220), 0.25], [whoosh(0.6, 250, 900, 2600), 0.7], [flash, 0.6, 0.48]), { room: 0.7 });
}

const cut = (seconds) => burst(glide(seconds, 3200, 700), seconds);

const hit = () => effect(saturate(mix(cut(0.2), [thud(100, 0.2), 0.7], [metal(1480, 0.16), 0.25]), 1.8), { level: 1 });

function heavyHit() {
  const blow = mix(cut(0.3), thud(62, 0.55), [burst(420, 0.5, 4), 0.8, 0.03], [cut(0.25), 0.7, 0.08], [metal(622, 0.6), 0.4]);
  return effect(saturate(blow, 2.6), { room: 0.8, level: 3 });
}

const parry = () => effect(mix(metal(523, 0.55), [metal(1130, 0.3), 0.7], [burst(2400, 0.04), 0.8], [thud(140, 0.1), 0.5]), { room: 0.5 });

const dodge = () => effect(whoosh(0.2, 2800, 1900, 800), { level: -4 });

const loot = () =>
  effect(mix(wood(294, 0.14), [wood(392), 0.6, 0.11], [play(bell, 0.09, '-:2 G5:1 D6:5'), 0.6]), { room: 0.6, level: -1 });

const won = () =>
  effect(
    mix(play(horn, 0.11, 'A3+E4 C#4+A4 E4+C#5 A4+C#5+E5:6'), play(drum, 0.11, 'E2:3 A2'), [play(bell, 0.11, '-:3 A5+E6:6'), 0.3]),
    { room: 1.1, level: 1 },
  );

const lost = () =>
  effect(mix(play(horn, 0.24, 'C4+E4 B3+D4 E3+A3+C4:4'), [play(drum, 0.24, '-:2 A1'), 1.2]), { room: 1.3 });

export default [
  sound('fight_attack.mp3', swing),
  sound('fight_cri.mp3', gatherStrength),
  sound('fight_slash.mp3', hit),
  sound('fight_critical.mp3', heavyHit),
  sound('fight_block.mp3', parry),
  sound('fight_miss.mp3', dodge),
  sound('fight_drop.mp3', loot),
  sound('fight_success.mp3', won),
  sound('fight_failed.mp3', lost),
];
