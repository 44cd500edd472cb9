// Turns phrases into sound: a few notes for an effect, or a whole piece for a band.
import { highpass, reverb } from './filters.mjs';
import { loop, soften } from './master.mjs';
import { hertz, melody } from './notation.mjs';
import { addTo, mix, random, samplesIn } from './signal.mjs';

const LONGEST_RING = 6;
const HALL_SIZES = [1.31, 1.43];
// No player is a machine: each note comes up to this late, and this much louder or softer.
const LATENESS = 0.008;
const UNEVENNESS = 0.12;
const OFFBEAT_GAIN = 0.8;

/** A melody on one instrument, with a beat of `beatSeconds`. */
export const play = (instrument, beatSeconds, text) =>
  mix(...melody(text).notes.map((n) => [instrument(hertz(n.key), n.beats * beatSeconds), 1, n.beat * beatSeconds]));

/** Makes each different note once. */
function sampler(instrument, beatSeconds) {
  const made = new Map();
  return ({ key, beats }) => {
    const name = `${key}:${beats}`;
    if (!made.has(name)) made.set(name, instrument(hertz(key), beats * beatSeconds));
    return made.get(name);
  };
}

function beatsOf(section, index) {
  const lengths = new Set(Object.values(section).map((phrase) => phrase.beats));
  if (lengths.size !== 1) throw new Error(`the parts of section ${index + 1} differ in length: ${[...lengths]} beats`);
  return [...lengths][0];
}

/**
 * A piece as a seamless stereo loop. `band` maps a player's name to { instrument, gain, pan } (pan from -1, left, to 1),
 * and each of the `sections` maps the names of those who play in it to their phrases. `hall` is the reverb time.
 */
export function music({ tempo, hall, band, sections }) {
  const beatSeconds = 60 / tempo;
  const starts = sections.map(beatsOf).reduce((list, beats) => [...list, list.at(-1) + beats], [0]);
  const length = samplesIn(starts.at(-1) * beatSeconds);
  const [left, right] = [0, 1].map(() => new Float32Array(length + samplesIn(LONGEST_RING)));
  const samplers = new Map(Object.entries(band).map(([name, player]) => [name, sampler(player.instrument, beatSeconds)]));
  const chance = random(tempo);

  sections.forEach((section, index) => {
    for (const [name, { notes }] of Object.entries(section)) {
      const { gain, pan = 0 } = band[name];
      for (const note of notes) {
        const signal = samplers.get(name)(note);
        const offset = samplesIn((starts[index] + note.beat) * beatSeconds + LATENESS * Math.abs(chance()));
        const touch = gain * (1 + UNEVENNESS * chance()) * (Number.isInteger(note.beat) ? 1 : OFFBEAT_GAIN);
        addTo(left, signal, offset, touch * Math.sqrt(1 - pan));
        addTo(right, signal, offset, touch * Math.sqrt(1 + pan));
      }
    }
  });

  // The bass stays out of the hall, where it would only boom.
  const send = highpass(mix(left, right), 220);
  return loop([left, right].map((dry, ear) => soften(mix(dry, [reverb(send, hall, HALL_SIZES[ear]), 0.27]))), length);
}
