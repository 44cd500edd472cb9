// Music as text. A phrase is { beats, notes }, and a note { beat, beats, key } with the key as a MIDI number.

const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const ACCIDENTALS = { '': 0, '#': 1, b: -1 };
const THIRD_AND_FIFTH = { '': [4, 7], m: [3, 7], sus: [5, 7] };
const OCTAVE = 12;

export const hertz = (key) => 440 * 2 ** ((key - 69) / OCTAVE);

function match(pattern, word, what) {
  const parts = pattern.exec(word);
  if (!parts) throw new Error(`"${word}" is no ${what}`);
  return parts.slice(1);
}

export function keyOf(name) {
  const [letter, accidental, octave] = match(/^([A-G])([#b]?)(\d)$/, name, 'note');
  return SEMITONES[letter] + ACCIDENTALS[accidental] + OCTAVE * (Number(octave) + 1);
}

const wordsOf = (text) => text.trim().split(/\s+/);

function parse(text, toKey) {
  const notes = [];
  const barLines = [];
  let [beat, beats] = [0, 1];
  for (const word of wordsOf(text)) {
    if (word === '|') {
      barLines.push(beat);
      continue;
    }
    const [names, length] = match(/^([^:]+)(?::(\d*\.?\d+))?$/, word, 'note');
    beats = Number(length ?? beats);
    if (names !== '-') notes.push(...names.split('+').map((name) => ({ beat, beats, key: toKey(name) })));
    beat += beats;
  }
  const uneven = [...barLines, beat].findIndex((line, i) => line !== (barLines[0] ?? beat) * (i + 1));
  if (uneven >= 0) throw new Error(`bar ${uneven + 1} of "${text}" is not as long as the first`);
  return { beats: beat, notes };
}

/** "D4:2 F4:1 A4 | D4+A4:3 -:1": a length in beats holds until the next one; + joins notes, - rests, | ends a bar. */
export const melody = (text) => parse(text, keyOf);

/**
 * Plays the one-bar `figure` on each chord of "Dm Bb F Asus". The figure is a melody of the chord's steps: 1, 3, 5,
 * and 8, 10, 12 an octave up. Each root lies in the octave from the note `lowest`.
 */
export function accompany(chords, lowest, figure) {
  const bars = wordsOf(chords).map((chord) => {
    const [letter, kind] = match(/^([A-G][#b]?)(m|sus|)$/, chord, 'chord');
    const root = keyOf(lowest) + ((keyOf(`${letter}9`) - keyOf(lowest)) % OCTAVE);
    const [third, fifth] = THIRD_AND_FIFTH[kind];
    const steps = { 1: 0, 3: third, 5: fifth, 8: OCTAVE, 10: OCTAVE + third, 12: OCTAVE + fifth };
    return parse(figure, (step) => root + steps[match(/^(1|3|5|8|10|12)$/, step, 'step of a chord')]);
  });
  return chain(...bars);
}

/** Phrases one after another. */
export const chain = (...phrases) =>
  phrases.reduce((whole, { beats, notes }) => ({
    beats: whole.beats + beats,
    notes: [...whole.notes, ...notes.map((note) => ({ ...note, beat: whole.beats + note.beat }))],
  }));

export const repeat = (times, phrase) => chain(...Array(times).fill(phrase));

export const transpose = (semitones, { beats, notes }) => ({
  beats,
  notes: notes.map((note) => ({ ...note, key: note.key + semitones })),
});
