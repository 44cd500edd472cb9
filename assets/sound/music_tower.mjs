// The tower: a watchful march in A minor over a lute's ostinato, sparse enough to leave room for the fights.
import {
  accompany, bass, bell, chain, drum, flute, horn, lute, melody, music, repeat, shaker, sound, strings, transpose,
} from '../../tools/assets/synth/index.mjs';

const BAND = {
  horn: { instrument: horn, gain: 0.58, pan: 0.1 },
  flute: { instrument: flute, gain: 0.42, pan: -0.15 },
  bells: { instrument: bell, gain: 0.26, pan: 0.45 },
  lute: { instrument: lute, gain: 0.42, pan: -0.4 },
  strings: { instrument: strings, gain: 0.16, pan: 0.35 },
  bass: { instrument: bass, gain: 0.42 },
  drum: { instrument: drum, gain: 0.4 },
  shaker: { instrument: shaker, gain: 0.07, pan: 0.5 },
};

const STRIDE = '1:.5 5 8 1 5 10 8 5';
const CLIMB = '1:.5 5 8 10 12 10 8 5';
const TIPTOE = '1:1.5 5 8:1';

const backing = (chords, figure) => ({ lute: accompany(chords, 'F2', figure), bass: accompany(chords, 'A1', '1:1.5 1 5:1') });
const pad = (chords) => accompany(chords, 'E3', '1+3+5:4');

function sections() {
  const drums = repeat(2, melody('A2:1.5 A2 E2:1 | A2:1.5 A2:2.5 | A2:1.5 A2 E2:1 | A2:1.5 A2 E2:.5 E2'));
  const rattle = repeat(8, melody('-:.5 A4:1 A4:.5 -:.5 A4 A4 A4'));

  const callChords = 'Am Am F G Am C Dm E';
  const call = melody(`A3:1.5 E4 D4:.5 C4 | E4:3 -:1 | F4:1.5 E4:.5 C4:1 A3 | B3:1.5 D4:2 -:.5 |
    A3:1.5 E4 A4:1 | G4:1.5 E4 C4:1 | D4:1.5 F4 D4:1 | E4:3 -:1`);
  const answerChords = 'Am Am F G F Dm E Am';
  const answer = melody(`A4:1.5 E5 D5:.5 C5 | E5:2 A5:1.5 -:.5 | A5:1.5 G5:.5 F5:1 C5 | D5:1.5 G5:2 -:.5 |
    F5:1.5 E5:.5 C5:1 A4 | D5:1.5 F5 D5:1 | B4:1.5 E5 G#4:1 | A4:3 -:1`);

  const summitChords = 'F G C Am Dm G Esus E';
  const summit = melody(`C5:2 F5:1 A5 | G5:2 D5:1.5 -:.5 | E5:1 G5 E5 D5:.5 C5 | E5:3 -:1 |
    F5:2 A5:1 F5 | G5:1.5 D5 B4:1 | A4:2 B4 | G#4:3 -:1`);
  const summitBelow = melody('A3:4 | B3 | C4:2 G3 | A3:2 C4 | D4:4 | B3:2 D4 | E4:4 | B3:3 -:1');

  const cryptChords = 'Am Bb Am Bb Dm Am F E';
  const drips = melody('E5:1.5 A5:2.5 | F5:1.5 D5:2.5 | E5:1.5 C5:2.5 | D5:1.5 Bb4:2.5 | F5:1.5 A5 D6:1 | C6:1.5 A5:2.5 | A5:1.5 F5 C5:1 | B4:4');

  const gateChords = 'Am Am F G Am Am Dm Em';
  return [
    { ...backing(gateChords, STRIDE), strings: pad(gateChords), drum: drums },
    { ...backing(callChords, STRIDE), horn: call, drum: drums },
    { ...backing(answerChords, STRIDE), strings: pad(answerChords), flute: answer, drum: drums, shaker: rattle },
    { ...backing(summitChords, CLIMB), strings: pad(summitChords), flute: summit, horn: summitBelow, drum: drums, shaker: rattle },
    { lute: accompany(cryptChords, 'F2', TIPTOE), strings: pad(cryptChords), bells: drips },
    {
      ...backing(`${callChords} ${answerChords}`, CLIMB),
      strings: pad(`${callChords} ${answerChords}`),
      horn: chain(melody('-:32'), transpose(-12, answer)),
      flute: chain(transpose(12, call), melody('-:32')),
      drum: repeat(2, drums),
      shaker: repeat(2, rattle),
    },
  ];
}

export default sound('music_pve.mp3', () => music({ tempo: 108, hall: 2, band: BAND, sections: sections() }), { bitrate: 128 });
