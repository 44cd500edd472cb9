// Shared light effects: particle textures, fireworks, the spinner and the auras of evolved equipment.
import {
  BURST, MOTES, TONES, alpha, arc, blurred, box, circle, frame, glow, lettering, localized, mix, pad, particles,
  picture, polar, random, range, rays, sheet, sparkle, stroke,
} from '../kit/index.mjs';

const AURA = 100;
const RIM = 7;

/** The point at `turn` (0 to 1) of the way round the aura's square. */
function onRim(turn) {
  const [side, length] = [(((turn % 1) + 1) % 1) * 4, AURA - 2 * RIM];
  const along = (side % 1) * length;
  const [x, y] = [[along, 0], [length, along], [length - along, length], [0, length - along]][Math.floor(side)];
  return [RIM + x, RIM + y];
}

const rimLight = (color, width) => blurred(2, box(AURA, AURA, RIM, 4, 'none', stroke(color, width)));

/** Two comets chase each other round the frame. */
const comets = (phase) => [
  rimLight('#4aa8ff50', 3),
  [0, 0.5].map((start) => [
    range(0, 26).map((i) => glow(...onRim(start + phase / 2 - i * 0.008), 6.5 - i * 0.14, '#7fd8ff', 0.9 - i * 0.03)),
    sparkle(...onRim(start + phase / 2), RIM, '#bfefff'),
  ]),
];

/** The frame pulses with fire, and sparks rise through it. */
function blaze(phase) {
  const next = random(4);
  const pulse = 0.5 + 0.5 * Math.sin(phase * 2 * Math.PI);
  const sparks = range(0, 27).map((i) => {
    const [x, y] = onRim(i / 28);
    const age = (phase + next()) % 1;
    return sparkle(x + next(-1, 1), Math.max(RIM, y - age * 12), 0.5 + 5.5 * Math.sin(age * Math.PI), '#ffc860');
  });
  return [rimLight(alpha('#ff6a1b', 0.55 + 0.4 * pulse), 5 + 2 * pulse), rimLight('#ffe9a0b0', 1.5), sparks];
}

const animation = (prefix, count, draw) =>
  range(1, count).map((i) => frame(`${prefix}_${pad(i, 2)}.png`, AURA, AURA, draw((i - 1) / count)));

// Half a ring: the spinner shows it twice, mirrored, and turns both.
const halfRing = [
  range(0, 39).map((i) => arc(48, 48, 36, 176 - (i + 1) * 4.1, 176 - i * 4.1,
    stroke(mix(TONES.bronze[2], TONES.gold[0], i / 39), 1 + i * 0.18))),
  glow(...polar(48, 48, 36, 12), 12, TONES.gold[0]),
  circle(...polar(48, 48, 36, 12), 4, '#ffffff'),
];

const levelUp = (words) => [
  lettering(words, 220, 58, 78, 'gold', { fit: 410 }), sparkle(52, 30, 18), sparkle(392, 84, 14),
];

export default [
  picture('particle/particle_glow.png', 32, 32, glow(16, 16, 16, '#ffffff')),
  picture('particle/particle_spark.png', 32, 32, sparkle(16, 16, 16, '#ffffff')),
  picture('fight_light.png', 160, 160, sparkle(80, 80, 80), { density: 1 }),
  picture('ui_rays.png', 400, 400, [rays(200, 200, 200, '#ffe08a'), glow(200, 200, 130, '#ffe08a', 0.6)], { density: 1 }),
  picture('ui_spinner.png', 96, 96, halfRing),
  localized('font_levelup.png', 440, 120, ['Level Up!', '等级提升', '等級提升'], levelUp),
  particles('lihua.plist', { ...BURST, startColor: '#ffb090ff', startColorVariance: '#00507000' }),
  particles('ef_evolve_02.plist', MOTES),
  sheet('ef_evolve.plist', [animation('evolve_3', 20, comets), animation('evolve_4', 12, blaze)], { density: 2 }),
];
