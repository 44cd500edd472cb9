// The band. An instrument is a function (pitch, seconds) → signal; struck ones ring for as long as they like.
import { SAMPLE_RATE } from '../outputs.mjs';
import { bandpass, lowpass, saturate } from './filters.mjs';
import { TAU, glide, harmonics, mix, noise, normalize, samplesIn, strike, swell, tone, vibrato } from './signal.mjs';

/** A body that rings in `modes`, each [pitch ratio, strength, share of the ringing time]. */
const ringing = (pitch, seconds, modes) =>
  mix(...modes.map(([ratio, strength, share]) => [strike(tone(seconds * share, pitch * ratio)), strength]));

/** A plucked string: the higher a harmonic, the sooner it dies. `place` is where along the string it is plucked. */
const plucked = (ring, falloff, place) => (pitch) => {
  const modes = harmonics(Math.min(10, Math.floor(6000 / pitch)), falloff).map((strength, i) => [
    i + 1, strength * Math.sin(Math.PI * place * (i + 1)), (i + 1) ** -0.7,
  ]);
  return normalize(ringing(pitch, ring * (220 / pitch) ** 0.3, modes));
};

export const harp = plucked(2.4, 1.7, 0.28);
export const lute = plucked(1.1, 1.2, 0.17);
export const bass = plucked(1.8, 1.3, 0.22);

/** An FM bell, bright when struck and pure as it fades. */
export function bell(pitch, seconds = 1) {
  const out = new Float32Array(samplesIn(Math.max(seconds, 0.4) * 1.6));
  const brightness = Math.min(1.2, 700 / pitch);
  for (let i = 0; i < out.length; i++) {
    const t = i / SAMPLE_RATE;
    out[i] = Math.sin(TAU * pitch * t + brightness * Math.exp(-7 * t) * Math.sin(TAU * pitch * 3.005 * t));
  }
  return strike(out);
}

export function flute(pitch, seconds) {
  const length = seconds + 0.08;
  const breath = bandpass(noise(length), pitch * 2, 4);
  return swell(mix([tone(length, vibrato(pitch, 0.005), [1, 0.32, 0.14, 0.04, 0.02]), 0.8], [breath, 0.14]), 0.05, 0.14);
}

export function horn(pitch, seconds) {
  const players = [0.999, 1.002].map((detune, i) => [
    tone(seconds + 0.1, vibrato(pitch * detune, 0.002, 4.6 + i), harmonics(12, 1)), 0.55 - 0.35 * i,
  ]);
  return swell(lowpass(mix(...players), glide(0.16, pitch, pitch * 4, pitch * 3)), 0.04, 0.16);
}

/** A section of bowed strings, slow to speak. */
export function strings(pitch, seconds) {
  const players = [[0.9965, 0.2], [1, 0.4], [1.004, 0.2]].map(([detune, gain], i) => [
    tone(seconds + 0.5, vibrato(pitch * detune, 0.0025, 4.3 + i * 0.55), harmonics(14, 1.1)), gain,
  ]);
  return swell(lowpass(mix(...players), 1900), Math.min(0.45, seconds / 2), 0.7);
}

export const wood = (pitch, seconds = 0.1) => ringing(pitch, seconds, [[1, 1, 1], [2.57, 0.3, 0.45], [4.2, 0.1, 0.25]]);

export const metal = (pitch, seconds = 0.4) =>
  ringing(pitch, seconds, [[1, 0.6, 1], [1.51, 0.4, 0.8], [2.32, 0.3, 0.6], [2.76, 0.2, 0.5], [3.9, 0.08, 0.3]]);

/** A burst of noise around the curve `pitch`. */
export const burst = (pitch, seconds, seed = 1) => normalize(strike(bandpass(noise(seconds, seed), pitch, 1.2)));

/** Air cut by something fast, passing through the given pitches. */
export const whoosh = (seconds, ...pitches) =>
  normalize(swell(bandpass(noise(seconds, 7), glide(seconds, ...pitches), 2.5), seconds * 0.45, seconds * 0.55));

/** A blow with weight; driven so that a small loudspeaker still hears it. */
export const thud = (pitch, seconds = 0.25) => saturate(strike(tone(seconds, glide(seconds / 3, pitch * 2.4, pitch))), 2);

export const drum = (pitch) =>
  mix([ringing(pitch, 0.6, [[1, 0.8, 1], [1.5, 0.35, 0.6], [2.02, 0.25, 0.4]])], [burst(pitch * 5, 0.07), 0.25]);

export const shaker = () => normalize(strike(bandpass(noise(0.09, 3), 4800, 2), 0.012));

/** The two resonances of a throat, by vowel. */
const VOWELS = { a: [760, 1200], e: [480, 1900], i: [320, 2300], o: [470, 820], u: [320, 720] };

/**
 * A creature's call. It passes through `pitches` and `vowels`; `throat` scales the resonances (small is a big animal),
 * `rasp` is how often a second the voice rattles, and `breath` the share of air in it.
 */
export function call({ seconds, pitches, vowels, throat = 1, rasp = 0, breath = 0.1, waver = 0.01, drive = 1 }) {
  const cords = tone(seconds, vibrato(glide(seconds, ...pitches), waver, 7), harmonics(40, 0.9));
  const source = mix([cords, 1 - breath], [noise(seconds, pitches[0]), breath * 3]);
  const rattled = source.map((sample, i) => sample * (1 + 0.8 * Math.sin((TAU * rasp * i) / SAMPLE_RATE)));
  const resonance = (n) => bandpass(rattled, glide(seconds, ...[...vowels].map((v) => VOWELS[v][n] * throat)), 5);
  const voice = mix(resonance(0), [resonance(1), 0.7], [lowpass(rattled, 300), 0.15]);
  return swell(lowpass(saturate(voice, drive), 4000), Math.min(0.05, seconds / 5), seconds * 0.45);
}
