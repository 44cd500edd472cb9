// The last step of every sound: room, loudness and clean ends.
import { highpass, lowpass, reverb } from './filters.mjs';
import { fromDecibels, mix, peak, samplesIn, shape, swell } from './signal.mjs';

const EFFECT_LOUDNESS = -18;
// The game plays music at a third to a half of the effects' volume.
const MUSIC_LOUDNESS = -16;
// Leaves room for the MP3 encoder's overshoot.
const CEILING = fromDecibels(-2);
const INAUDIBLE = fromDecibels(-50);
const EAR_SECONDS = 0.15;
const MUSIC_SECONDS = 3;
const CUT_SEARCH_SECONDS = 0.04;
// The encoder smears a sharp attack backwards; without this lead the file would open in mid-smear.
const LEAD_SECONDS = 0.008;

/** The level of the loudest stretch of `seconds`, discounting the bass as the ear does. */
export function loudness(signal, seconds = EAR_SECONDS) {
  const heard = highpass(signal, 120, 0.5);
  const window = samplesIn(seconds);
  let energy = 0;
  let highest = 0;
  for (let i = 0; i < heard.length; i++) {
    energy += heard[i] ** 2 - (i < window ? 0 : heard[i - window] ** 2);
    highest = Math.max(highest, energy);
  }
  return Math.sqrt(highest / window);
}

function setLoudness(channels, decibels, seconds) {
  const gains = channels.map((c) => Math.min(fromDecibels(decibels) / loudness(c, seconds), CEILING / peak(c)));
  return channels.map((channel) => shape(channel, Math.min(...gains)));
}

/** Takes off rumble and offset below, and sharpness above. */
export const soften = (signal) => lowpass(highpass(signal, 35), 7500);

/** Finishes an effect. `room` is its reverb time; `level` sets it above or below the other effects, in decibels. */
export function effect(signal, { room = 0.3, level = 0 } = {}) {
  const heard = soften(mix(signal, [reverb(signal, room), 0.25]));
  const floor = peak(heard) * INAUDIBLE;
  const trimmed = heard.subarray(0, heard.findLastIndex((sample) => Math.abs(sample) > floor));
  return setLoudness([mix([swell(trimmed, 0.001, 0.02), 1, LEAD_SECONDS])], EFFECT_LOUDNESS + level, EAR_SECONDS)[0];
}

/**
 * Finishes [left, right] as a loop of `length` samples: what rings on past the end is laid over the start.
 * The encoder and the first playing both see silence beyond the file's ends, so the circle is cut where both channels
 * are nearest to silence, just before the first beat.
 */
export function loop(channels, length) {
  const circles = channels.map((channel) => {
    const circle = new Float32Array(length);
    for (let i = 0; i < channel.length; i++) circle[i % length] += channel[i];
    return circle;
  });
  const height = (i) => circles.reduce((sum, circle) => sum + Math.abs(circle[i - 1]) + Math.abs(circle[i]), 0);
  let cut = length - 1;
  for (let i = length - samplesIn(CUT_SEARCH_SECONDS); i < length; i++) if (height(i) < height(cut)) cut = i;
  const opened = circles.map((circle) => circle.map((_, i) => circle[(cut + i) % length]));
  return setLoudness(opened, MUSIC_LOUDNESS, MUSIC_SECONDS);
}
