// The emblems of the tab bar and of the More menu's buttons, one silhouette for each place they lead to.
import { icon, picture } from '../kit/index.mjs';

const TABS = [
  ['home', 'castle', 'gold'],
  ['equip', 'knapsack', 'bronze'],
  ['pve', 'treasure-map', 'parchment'],
  ['pvp', 'crossed-swords', 'silver'],
  ['shop', 'shop', 'amber'],
  ['more', 'cog', 'iron'],
];

const ENTRIES = [
  ['train', 'muscle-up', 'ember'],
  ['proficiency', 'sword-brandish', 'silver'],
  ['help', 'help', 'sapphire'],
  ['tech', 'spell-book', 'amethyst'],
  ['setting', 'cog', 'iron'],
  ['caption', 'scroll-unfurled', 'parchment'],
  ['message', 'envelope', 'parchment'],
  ['friend', 'three-friends', 'emerald'],
  ['reward', 'present', 'ruby'],
  ['raid', 'dragon-head', 'crimson'],
  ['hero', 'checklist', 'lemon'],
  ['activity', 'party-popper', 'rose'],
  ['invite', 'shaking-hands', 'amber'],
  ['share', 'share', 'teal'],
  ['forum', 'chat-bubble', 'teal'],
  ['support', 'life-buoy', 'ruby'],
  ['cdkey', 'ticket', 'gold'],
  ['identify', 'magnifying-glass', 'teal'],
  ['forge', 'anvil-impact', 'iron'],
  ['reforge', 'hammer-drop', 'bronze'],
  ['merge', 'crystal-growth', 'amethyst'],
];

export default [
  TABS.map(([name, silhouette, material]) => picture(`icon_tab_${name}.png`, 60, 60, icon(silhouette, material, { size: 60 }))),
  ENTRIES.map(([name, silhouette, material]) =>
    picture(`icon_menu_${name}.png`, 76, 76, icon(silhouette, material, { size: 76 }))),
];
