// The voices of monsters and bosses, by kind of creature.
import {
  bell, burst, call, effect, glide, metal, mix, play, sound, strike, thud, tone, whoosh, wood,
} from '../../tools/assets/synth/index.mjs';

/** `count` sounds, `gap` seconds apart and fading; `make` is given each one's index. */
const series = (count, gap, make) => mix(...Array.from({ length: count }, (_, i) => [make(i), 1 - (0.5 * i) / count, i * gap]));

/** A repeatable wander between 0 and 1. */
const scatter = (i) => (i * 0.618) % 1;

const bubble = (pitch) => strike(tone(0.16, glide(0.12, pitch, pitch * 2.4), [1, 0.2]), 0.01);
const roar = (seconds, pitches, throat) => call({ seconds, pitches, throat, vowels: 'oaao', rasp: 31, breath: 0.35, drive: 3 });

const VOICES = {
  slime: () => mix(series(4, 0.1, (i) => bubble(170 + 160 * scatter(i))), [burst(600, 0.2), 0.25]),
  bat: () => mix(
    series(3, 0.11, (i) => call({ seconds: 0.08, pitches: [1500 + 100 * i, 2100, 1400], vowels: 'ei' })),
    [series(4, 0.11, () => whoosh(0.09, 300, 600)), 0.6],
  ),
  rat: () => series(2, 0.19, (i) => call({ seconds: 0.13 + 0.1 * i, pitches: [900, 1350, 1050], vowels: 'ie', rasp: 45 })),
  skeleton: () => series(10, 0.048, (i) => wood(480 + 620 * scatter(i), 0.08)),
  goblin: () => series(4, 0.13, (i) => call({ seconds: 0.11, pitches: [400 - 25 * i, 320 - 25 * i], vowels: 'ea', throat: 1.2, breath: 0.25 })),
  wolf: () => call({ seconds: 1.2, pitches: [260, 440, 470, 450, 340], vowels: 'auuo', breath: 0.05 }),
  snake: () => mix(whoosh(0.7, 2400, 3800, 3000), [series(12, 0.04, (i) => burst(1700, 0.03, i)), 0.6, 0.15]),
  spider: () => series(3, 0.2, (i) => series(5, 0.025, (j) => burst(1300 + 400 * i + 150 * j, 0.025, j))),
  orc: () => series(2, 0.24, (i) => call({ seconds: 0.2 + 0.2 * i, pitches: [110, 150, 85], vowels: 'ua', rasp: 38, breath: 0.25, drive: 2 })),
  ghost: () => call({ seconds: 1.2, pitches: [330, 520, 390, 260], vowels: 'uou', breath: 0.4, waver: 0.05 }),
  zombie: () => call({ seconds: 1, pitches: [92, 112, 98, 66], vowels: 'ueao', rasp: 13, breath: 0.2, waver: 0.04 }),
  bird: () => series(2, 0.3, (i) => call({ seconds: 0.25 + 0.15 * i, pitches: [700, 1050, 900, 620], vowels: 'ea', throat: 1.3, rasp: 70, drive: 2 })),
  golem: () => mix(series(2, 0.38, () => thud(58, 0.4)), [series(12, 0.055, (i) => burst(250 + 500 * scatter(i), 0.13, i)), 0.7]),
  knight: () => mix(
    series(3, 0.13, (i) => metal(390 + 260 * scatter(i), 0.25)),
    [call({ seconds: 0.3, pitches: [140, 165, 110], vowels: 'ao', breath: 0.25 }), 0.9, 0.3],
  ),
  mage: () => mix(call({ seconds: 0.8, pitches: [147, 147, 139], vowels: 'oaeu' }), [play(bell, 0.09, '-:2 D5:1 Ab5 D6 F6:4'), 0.35]),
  fire: () => mix(whoosh(0.8, 180, 900, 350), [series(9, 0.08, (i) => burst(1500 + 1500 * scatter(i), 0.015, i)), 0.45, 0.08]),
  ice: () => mix(series(6, 0.07, (i) => metal(2000 - 900 * scatter(i), 0.4)), [whoosh(0.8, 900, 2200, 1200), 0.5]),
  toad: () => series(2, 0.28, (i) => call({ seconds: 0.22, pitches: [120 + 30 * i, 190], vowels: 'oe', rasp: 27, breath: 0 })),
  insect: () => call({ seconds: 0.75, pitches: [190, 245, 200, 260, 180], vowels: 'iei', rasp: 95, breath: 0.03, waver: 0.03 }),
  bear: () => call({ seconds: 0.85, pitches: [70, 105, 62], vowels: 'uoa', throat: 0.8, rasp: 22, breath: 0.3, drive: 2 }),
  hoarder: () => mix(
    series(5, 0.12, (i) => call({ seconds: 0.1, pitches: [520 + 60 * scatter(i), 430], vowels: 'ie', throat: 1.15, breath: 0.2 })),
    [series(4, 0.07, (i) => metal(1600 + 600 * scatter(i), 0.25)), 0.35, 0.5],
  ),
  demon: () => series(3, 0.27, (i) => mix(...[1, 1.41].map((ratio) =>
    call({ seconds: 0.24 + 0.08 * i, pitches: [(105 - 9 * i) * ratio, (80 - 9 * i) * ratio], vowels: 'ao', throat: 0.8, breath: 0.25, drive: 2 })))),
  dragon: () => mix(roar(1.4, [75, 150, 135, 60], 0.9), [roar(1.2, [220, 410, 350, 170], 1.3), 0.45, 0.08]),
  giant: () => mix(thud(50, 0.5), [roar(1.1, [55, 78, 70, 45], 0.65), 1, 0.18]),
};

/**
 * "ef_monster_%03d.mp3" by number from 1, in this order. The first eleven are the voices that the foe tables name, in
 * their order (`VOICES` of tools/content/foes.mjs); the goblin lair plays number 21 whenever its goblin is found alive.
 * Add new ones at the end.
 */
const NUMBERED = [
  ['squelch', 'slime'], ['screech', 'bat'], ['cackle', 'goblin'], ['rattle', 'skeleton'], ['wail', 'ghost'],
  ['hiss', 'snake'], ['growl', 'bear'], ['rumble', 'golem'], ['chime', 'ice'], ['clank', 'knight'], ['roar', 'dragon'],
  ['squeak', 'rat'], ['howl', 'wolf'], ['skitter', 'spider'], ['grunt', 'orc'], ['moan', 'zombie'], ['caw', 'bird'],
  ['incant', 'mage'], ['crackle', 'fire'], ['croak', 'toad'], ['hoard', 'hoarder'], ['buzz', 'insect'],
  ['snarl', 'demon'], ['quake', 'giant'],
];
export const VOICE_NAMES = NUMBERED.map(([name]) => name);

export default NUMBERED.map(([, creature], i) =>
  sound(`ef_monster_${String(i + 1).padStart(3, '0')}.mp3`, () => effect(VOICES[creature](), { room: 0.6, level: -1 })),
);
