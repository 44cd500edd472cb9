// Checks the game's sounds as a player gets them: encoded, and decoded again.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { cacheFile, defaultCacheDir, fillCache, keyOf } from '../../tools/assets/cache.mjs';
import { listFiles } from '../../tools/assets/files.mjs';
import { loadRecipe } from '../../tools/assets/recipes.mjs';
import { encodeSound } from '../../tools/assets/render.mjs';
import { accompany, highpass, melody, music, peak, samplesIn, strings } from '../../tools/assets/synth/index.mjs';
import { loudness } from '../../tools/assets/synth/master.mjs';
import { VOICES } from '../../tools/content/foes.mjs';
import { VOICE_NAMES } from '../../assets/sound/creatures.mjs';

const recipes = listFiles(fileURLToPath(new URL('../../assets/sound', import.meta.url)));
const sounds = (await Promise.all(recipes.map(loadRecipe))).flat();
const isMusic = (sound) => sound.path.startsWith('sound/music_');
await fillCache(defaultCacheDir(), sounds);

/** The first channel of an MP3 file. */
function decode(file, channels) {
  const bytes = execFileSync('lame', ['--quiet', '--mp3input', '--decode', '-t', file, '-'], { maxBuffer: Infinity });
  return new Float32Array(bytes.length / 2 / channels).map((_, i) => bytes.readInt16LE(i * 2 * channels) / 32768);
}

const heard = (sound) => decode(cacheFile(defaultCacheDir(), keyOf(sound)), isMusic(sound) ? 2 : 1);

/** A click is a burst of treble, and a gap a fall in level, where the end meets the start. */
function assertSeamless(samples, name) {
  const [side, near] = [samplesIn(0.1), samplesIn(0.005)];
  const joined = Float32Array.from([...samples.subarray(-side), ...samples.subarray(0, side)]);
  const atSeam = (signal) => peak(signal.subarray(side - near, side + near));
  assert.ok(atSeam(highpass(highpass(joined, 8000), 8000)) < 0.005, `${name} clicks`);
  for (const edge of [samples.subarray(-near), samples.subarray(0, near)]) {
    assert.ok(peak(edge) > peak(joined.subarray(0, side)) / 8, `${name} has a gap`);
  }
}

test('no sound clips, is off centre or stands out in loudness; effects end in silence and music loops', () => {
  for (const sound of sounds) {
    const samples = heard(sound);
    const decibels = 20 * Math.log10(loudness(samples));
    assert.ok(peak(samples) < 0.95, `${sound.path} clips`);
    assert.ok(Math.abs(samples.reduce((sum, sample) => sum + sample) / samples.length) < 0.001, `${sound.path} is off centre`);
    assert.ok(decibels > -30 && decibels < -12, `${sound.path} is at ${decibels} dB`);
    if (isMusic(sound)) assertSeamless(samples, sound.path);
    else assert.ok(peak([samples[0], samples.at(-1)]) < 0.01, `${sound.path} clicks at an end`);
  }
});

test('a loop keeps its exact length through the encoder, and its last chord rings into the start', (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-sound-'));
  t.after(() => fs.rmSync(folder, { recursive: true }));
  const band = { pad: { instrument: strings, gain: 1 } };
  const file = path.join(folder, 'loop.mp3');
  encodeSound(music({ tempo: 120, hall: 1, band, sections: [{ pad: melody('-:2 D4+A4') }] }), 128, file);
  const samples = decode(file, 2);
  assert.equal(samples.length, samplesIn(2));
  assertSeamless(samples, 'the loop');
});

test('a slip in a score is named', () => {
  const uneven = { tempo: 90, hall: 1, band: {}, sections: [{ a: melody('C4:3'), b: melody('C4:4') }] };
  assert.throws(() => melody('C4:2 D4 | E4:3 | F4:4'), /bar 2/);
  assert.throws(() => melody('C4 H4'), /"H4" is no note/);
  assert.throws(() => accompany('Dm X', 'A2', '1'), /"X" is no chord/);
  assert.throws(() => music(uneven), /section 1 differ in length/);
});

test('the number that a foe table gives a voice plays that voice', () => {
  assert.deepEqual(VOICE_NAMES.slice(0, VOICES.length), VOICES);
  assert.equal(VOICE_NAMES[21 - 1], 'hoard', 'the goblin lair plays number 21');
  assert.equal(new Set(VOICE_NAMES).size, VOICE_NAMES.length);
});
