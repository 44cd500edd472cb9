// Filters, saturation and the reverb.
import { SAMPLE_RATE } from '../outputs.mjs';
import { CONTROL_STEP, curve, normalize, samplesIn } from './signal.mjs';

const FLAT = Math.SQRT1_2;
const COMB_DELAYS = [0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0503];
const DIFFUSER_DELAYS = [0.0126, 0.0077, 0.0051];
const HALL_DAMPING = 0.4;

/** A state-variable filter: stable however fast the curve `cutoff` moves. The weights choose among its outputs. */
const filter = (lowWeight, bandWeight, highWeight) => (signal, cutoff, q = FLAT) => {
  const cutoffAt = curve(cutoff);
  const out = new Float32Array(signal.length);
  let g = 0;
  let bandState = 0;
  let lowState = 0;
  for (let i = 0; i < out.length; i++) {
    if (i % CONTROL_STEP === 0) g = Math.tan((Math.PI * cutoffAt(i / SAMPLE_RATE)) / SAMPLE_RATE);
    const high = (signal[i] - (g + 1 / q) * bandState - lowState) / (1 + g * (g + 1 / q));
    const band = g * high + bandState;
    const low = g * band + lowState;
    bandState = g * high + band;
    lowState = g * band + low;
    out[i] = low * lowWeight + (band / q) * bandWeight + high * highWeight;
  }
  return out;
};

export const lowpass = filter(1, 0, 0);
export const bandpass = filter(0, 1, 0);
export const highpass = filter(0, 0, 1);

/** Rounds off the peaks: a blow gets denser, a voice hoarser. */
export const saturate = (signal, drive) => normalize(signal).map((sample) => Math.tanh(sample * drive));

function addComb(out, signal, delay, seconds) {
  const line = new Float32Array(samplesIn(delay));
  const feedback = 0.001 ** (delay / seconds);
  const gain = Math.sqrt((1 - feedback ** 2) / COMB_DELAYS.length);
  let damped = 0;
  for (let i = 0, at = 0; i < out.length; i++) {
    out[i] += line[at] * gain;
    damped += (line[at] - damped) * (1 - HALL_DAMPING);
    line[at] = (i < signal.length ? signal[i] : 0) + damped * feedback;
    if (++at === line.length) at = 0;
  }
}

function diffuse(signal, delay) {
  const line = new Float32Array(samplesIn(delay));
  for (let i = 0, at = 0; i < signal.length; i++) {
    const delayed = line[at];
    line[at] = signal[i] + delayed * 0.6;
    signal[i] = delayed - line[at] * 0.6;
    if (++at === line.length) at = 0;
  }
}

/** Only the hall's answer to a signal, `seconds` longer than it. Another `size` for each ear gives width. */
export function reverb(signal, seconds, size = 1) {
  const out = new Float32Array(signal.length + samplesIn(seconds));
  for (const delay of COMB_DELAYS) addComb(out, signal, delay * size, seconds);
  for (const delay of DIFFUSER_DELAYS) diffuse(out, delay * size);
  return out;
}
