// Sources, envelopes and mixing. A signal is a Float32Array; times are in seconds and pitches in hertz.
// A "curve" is a number, or a function of the time since the signal's start.
import { SAMPLE_RATE } from '../outputs.mjs';

export const TAU = 2 * Math.PI;
export const samplesIn = (seconds) => Math.round(seconds * SAMPLE_RATE);
export const curve = (value) => (typeof value === 'function' ? value : () => value);
export const fromDecibels = (decibels) => 10 ** (decibels / 20);

// Curves are read once in this many samples, which is what makes a minute of music cheap.
export const CONTROL_STEP = 16;
const TABLE_SIZE = 2048;
const HIGHEST_HARMONIC = 12000;

/** Repeatable random numbers in -1…1. */
export function random(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1);
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return state / 2 ** 31;
  };
}

export function noise(seconds, seed = 1) {
  const next = random(seed);
  return new Float32Array(samplesIn(seconds)).map(() => next());
}

/** Harmonic strengths: 1 falls off like a sawtooth, 2 is mellow. */
export const harmonics = (count, falloff) => Array.from({ length: count }, (_, i) => (i + 1) ** -falloff);

function waveTable(strengths) {
  const table = new Float32Array(TABLE_SIZE + 1);
  strengths.forEach((strength, harmonic) => {
    for (let i = 0; i <= TABLE_SIZE; i++) table[i] += strength * Math.sin((TAU * (harmonic + 1) * i) / TABLE_SIZE);
  });
  return table;
}

/** A tone that follows the curve `pitch`; a sine unless given harmonic strengths. */
export function tone(seconds, pitch, strengths = [1]) {
  const pitchAt = curve(pitch);
  const table = waveTable(strengths.slice(0, Math.max(1, HIGHEST_HARMONIC / pitchAt(0))));
  const out = new Float32Array(samplesIn(seconds));
  let phase = 0;
  let step = 0;
  for (let i = 0; i < out.length; i++) {
    if (i % CONTROL_STEP === 0) step = (pitchAt(i / SAMPLE_RATE) * TABLE_SIZE) / SAMPLE_RATE;
    const index = Math.floor(phase);
    out[i] = table[index] + (table[index + 1] - table[index]) * (phase - index);
    phase += step;
    if (phase >= TABLE_SIZE) phase -= TABLE_SIZE;
  }
  return out;
}

/** The signal multiplied by a curve. */
export function shape(signal, gain) {
  const gainAt = curve(gain);
  const out = new Float32Array(signal.length);
  for (let start = 0; start < out.length; start += CONTROL_STEP) {
    const from = gainAt(start / SAMPLE_RATE);
    const slope = (gainAt((start + CONTROL_STEP) / SAMPLE_RATE) - from) / CONTROL_STEP;
    const end = Math.min(out.length, start + CONTROL_STEP);
    for (let i = start; i < end; i++) out[i] = signal[i] * (from + slope * (i - start));
  }
  return out;
}

const ease = (x) => (x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x));

/** Rises, holds, and falls to silence just at the signal's end. */
export function swell(signal, attack, release) {
  const seconds = signal.length / SAMPLE_RATE;
  return shape(signal, (t) => ease(t / attack) * ease((seconds - t) / release));
}

/** Starts at once and dies away over the signal's length, like anything struck. */
export function strike(signal, attack = 0.002) {
  const seconds = signal.length / SAMPLE_RATE;
  return shape(signal, (t) => ease(t / attack) * Math.exp((-5 * t) / seconds) * ease((5 * (seconds - t)) / seconds));
}

/** A curve through evenly spaced pitches; it stays on the last. */
export const glide = (seconds, ...pitches) => (t) => {
  const place = Math.min(1, t / seconds) * (pitches.length - 1);
  const i = Math.min(Math.floor(place), pitches.length - 2);
  return pitches[i] * (pitches[i + 1] / pitches[i]) ** (place - i);
};

/** A curve that wavers around `pitch`, setting in gently as a player's does. */
export const vibrato = (pitch, depth, rate = 5) => (t) =>
  curve(pitch)(t) * (1 + depth * ease(t / 0.4) * Math.sin(TAU * rate * t));

export function addTo(target, signal, offset, gain) {
  for (let i = 0; i < signal.length; i++) target[offset + i] += signal[i] * gain;
}

/** The sum of layers, each a signal or [signal, gain, start time]. */
export function mix(...layers) {
  const placed = layers
    .map((layer) => (Array.isArray(layer) ? layer : [layer]))
    .map(([signal, gain = 1, start = 0]) => ({ signal, gain, offset: samplesIn(start) }));
  const out = new Float32Array(Math.max(...placed.map(({ signal, offset }) => offset + signal.length)));
  for (const { signal, gain, offset } of placed) addTo(out, signal, offset, gain);
  return out;
}

export const peak = (signal) => signal.reduce((highest, sample) => Math.max(highest, Math.abs(sample)), 0);
export const normalize = (signal) => shape(signal, 1 / peak(signal));
