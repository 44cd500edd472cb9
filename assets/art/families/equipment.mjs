// "e<template>.png": every piece of equipment, its kind's silhouette in its family's colour, lit by its quality.
import { EQUIPMENT_TONES, picture, thing } from '../kit/index.mjs';
import { CONTENT } from './catalogue.mjs';

const SIZE = 150;
// A piece is lit in the colour of the ground that its quality puts it on ("equip_bg_*.jpg").
const GROUNDS = { 1: 'blue', 2: 'yellow', 3: 'gold', 4: 'orange', 5: 'green', 6: 'purple' };
const lightOf = (quality) => EQUIPMENT_TONES[GROUNDS[quality]][1];

export default CONTENT.equipment.map((piece) =>
  picture(`item/${piece.picture}.png`, SIZE, SIZE, thing(piece.icon, piece.color, piece.quality, SIZE, { seed: piece.id, light: lightOf(piece.quality) })));
