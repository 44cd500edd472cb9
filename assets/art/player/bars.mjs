// The experience bar of the own player page and of a cleared stage; it fills the standard trough.
import { barFill, picture } from '../kit/index.mjs';

export default [picture('jichuxinxi_exp.png', 240, 20, barFill(240, 20, 'amethyst'))];
