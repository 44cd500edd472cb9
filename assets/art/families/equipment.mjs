// "e<template>.png": every piece of equipment, its kind's silhouette in its family's colour, lit by its quality.
import { picture, thing } from '../kit/index.mjs';
import { CONTENT } from './catalogue.mjs';

const SIZE = 150;

export default CONTENT.equipment.map((piece) =>
  picture(`item/${piece.picture}.png`, SIZE, SIZE, thing(piece.icon, piece.color, piece.quality, SIZE, { seed: piece.id })));
