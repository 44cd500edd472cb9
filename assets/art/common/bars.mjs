// Progress bars and their troughs.
import { barFill, barTrough, picture } from '../kit/index.mjs';

const FILLS = { red: 'ruby', green: 'emerald', blue: 'sapphire', gold: 'gold', purple: 'amethyst' };

export default [
  Object.entries(FILLS).map(([name, material]) => picture(`bar_${name}.png`, 240, 20, barFill(240, 20, material))),
  picture('bar_trough.png', 248, 28, barTrough(248, 28)),
  // The header writes violet digits across these two, so both are pale.
  picture('progress_energy.png', 130, 24, barFill(130, 24, ['#fffbe0', '#ffe98a', '#f0b73e'])),
  picture('progress_energy_trough.png', 138, 32, barTrough(138, 32, '#dcd6ec')),
];
