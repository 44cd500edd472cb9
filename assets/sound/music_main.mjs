// The main theme: an unhurried air in three-time and D minor, with a brighter middle in F.
import {
  accompany, bass, bell, chain, flute, harp, horn, melody, music, sound, strings, transpose,
} from '../../tools/assets/synth/index.mjs';

const BAND = {
  flute: { instrument: flute, gain: 0.5, pan: 0.15 },
  horn: { instrument: horn, gain: 0.5, pan: -0.15 },
  bells: { instrument: bell, gain: 0.26, pan: 0.45 },
  harp: { instrument: harp, gain: 0.33, pan: -0.4 },
  strings: { instrument: strings, gain: 0.17, pan: 0.3 },
  bass: { instrument: bass, gain: 0.45 },
};

const RIPPLE = '1:.5 5 8 10 12 8';
const LILT = '1:1 5:.5 8 10:1';
const WALTZ = '-:1 5+8+10 5+10';

const backing = (chords, figure) => ({ harp: accompany(chords, 'A2', figure), bass: accompany(chords, 'A1', '1:3') });
const pad = (chords) => accompany(chords, 'F3', '1+3+5:3');

function sections() {
  const openingChords = 'Dm C Bb F Gm Dm Bb A';
  const opening = melody(`A4:1 D5:1.5 E5:.5 | G5:1.5 E5:.5 C5:1 | D5:1 F5:1.5 D5:.5 | C5:2 A4:1 |
    Bb4:1 D5 G5 | F5:1.5 E5:.5 D5:1 | F5:1 D5:1.5 F5:.5 | E5:2.5 -:.5`);
  const closingChords = 'Dm C Bb F Gm Bb A Dm';
  const closing = melody(`A4:1 D5:1.5 E5:.5 | G5:1.5 E5:.5 G5:1 | Bb5:1.5 A5:.5 F5:1 | A5:2 F5:1 |
    G5:1.5 F5:.5 D5:1 | F5:1 D5 Bb4 | A4:1 C#5 E5 | D5:2.5 -:.5`);
  const airChords = `${openingChords} ${closingChords}`;
  const air = chain(opening, closing);

  const middleChords = 'F C Dm Am Bb F Gm C F C Dm Bb Gm Dm Asus A';
  const middle = melody(`C4:2 F4:1 | E4:1.5 F4:.5 G4:1 | A4:2 F4:1 | E4:2.5 -:.5 |
    D4:1 F4 Bb4 | A4:1.5 G4:.5 F4:1 | G4:1 Bb4:1.5 A4:.5 | G4:2.5 -:.5 |
    A4:2 C5:1 | C5:1.5 Bb4:.5 G4:1 | A4:1 F4 D4 | F4:2.5 -:.5 |
    G4:1.5 A4:.5 Bb4:1 | A4:1 F4 D4 | E4:2 D4:1 | C#4:2.5 -:.5`);
  const replies = melody(`-:3 | -:3 | -:3 | -:1 A5:.5 C6 E6:1 | -:3 | -:3 | -:3 | -:1 G5:.5 C6 E6:1 |
    -:3 | -:3 | -:3 | -:1 Bb5:.5 D6 F6:1 | -:3 | -:3 | -:3 | -:1 E5:.5 A5 C#6:1`);
  const descant = melody(`F4:3 | E4 | F4:2 G4:1 | A4:2 F4:1 | D4:3 | A3:2 D4:1 | D4:3 | C#4:2.5 -:.5 |
    F4:3 | E4:2 C4:1 | D4:3 | C4:2 A3:1 | Bb3:3 | D4 | E4:2 C#4:1 | F4:2.5 -:.5`);

  const restChords = 'Bb F Gm Dm Bb F Gm Asus';
  const stars = melody('F5:2 D5:1 | C5:3 | D5:2 Bb4:1 | A4:3 | D5:1 F5 Bb5 | A5:2 F5:1 | G5:2 D5:1 | E5:3');

  const preludeChords = 'Dm Bb Dm C';
  return [
    { ...backing(preludeChords, RIPPLE), strings: pad(preludeChords) },
    { ...backing(airChords, LILT), flute: air },
    { ...backing(middleChords, WALTZ), strings: pad(middleChords), horn: middle, bells: replies },
    { ...backing(airChords, RIPPLE), strings: pad(airChords), flute: air, horn: descant },
    { harp: accompany(restChords, 'A2', '1:1 5 10'), strings: pad(restChords), bells: stars },
    { ...backing(closingChords, LILT), horn: transpose(-12, closing) },
  ];
}

export default sound('music_main.mp3', () => music({ tempo: 92, hall: 2.4, band: BAND, sections: sections() }), { bitrate: 128 });
