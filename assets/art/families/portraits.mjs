// Faces: the thirty avatars a player picks from ("avatar_%d.jpg"; 1 to 20 are men, 21 to 30 women) and the speakers of
// conversations ("head_%03d.jpg" by role).
import { pad, picture, portrait } from '../kit/index.mjs';
import { CONTENT } from './catalogue.mjs';

const AVATAR = 120;
const HEAD = 150;

// [silhouette, colour]: a cast of the lamp-lit town, each told apart by shape first and colour second.
const AVATARS = [
  ['viking-head', '#d89858'], ['dwarf-face', '#c07848'], ['wizard-face', '#8890f0'], ['ninja-head', '#6070a0'],
  ['monk-face', '#e0a050'], ['cowled', '#78a868'], ['bandit', '#9060b0'], ['black-knight-helm', '#a0a8c0'],
  ['spartan-helmet', '#e06850'], ['samurai-helmet', '#d04858'], ['overlord-helm', '#7868c8'], ['centurion-helmet', '#e0b048'],
  ['elf-helmet', '#60c0a0'], ['warlord-helmet', '#b08860'], ['barbarian', '#d07040'], ['pirate-captain', '#5898d0'],
  ['doctor-face', '#70b050'], ['executioner-hood', '#a05050'], ['kenku-head', '#5c5c88'], ['old-king', '#f0c058'],
  ['woman-elf-face', '#78d0b0'], ['witch-face', '#a070e0'], ['nun-face', '#d8d0c0'], ['egyptian-profile', '#f0c050'],
  ['swordwoman', '#e07070'], ['female-vampire', '#c04870'], ['carnival-mask', '#6890d8'], ['fairy', '#f098d0'],
  ['mermaid', '#50b8d0'], ['hood', '#d8a8f8'],
];

export default [
  AVATARS.map(([name, color], i) =>
    picture(`avatar/avatar_${i + 1}.jpg`, AVATAR, AVATAR, portrait(name, color, AVATAR, { seed: i + 1 }))),
  CONTENT.roles.map((role) =>
    picture(`head/head_${pad(role.id, 3)}.jpg`, HEAD, HEAD, portrait(role.icon, role.color, HEAD, { seed: role.id, flip: true }))),
];
