// The tower's art sets: each land lends its colour to the floor and the walls of its stages, and two things of its own
// to stand in the way. Set n belongs to map n.
import { CONTENT } from '../families/catalogue.mjs';

/** The tower's grid: 11 × 17 tiles of 56 units, drawn over a 640 × 960 backdrop whose centre is the grid's. */
export const TILE = 56;
export const COLUMNS = 11;
export const ROWS = 17;
export const GRID_LEFT = (640 - COLUMNS * TILE) / 2;
export const GRID_TOP = (960 - ROWS * TILE) / 2;

// What lies scattered on each set's floor: tufts of grass, ore dust, bone, sand, reeds, embers, snow, ink, stardust.
const LITTER = {
  1: ['tuft', '#6aa84a'], 2: ['speck', '#e0a050'], 3: ['speck', '#c8c4d8'], 4: ['speck', '#f0d08a'], 5: ['tuft', '#5aa890'],
  6: ['ember', '#ff7a30'], 7: ['speck', '#e8f4ff'], 8: ['speck', '#6a50c0'], 23: ['ember', '#a080ff'], 24: ['ember', '#ffe8a0'],
};

const OBSTACLES = {
  1: ['pine-tree', 'mushrooms'], 2: ['mine-wagon', 'minerals'], 3: ['tombstone', 'grave-flowers'],
  4: ['cactus', 'desert-skull'], 5: ['lily-pads', 'dead-wood'], 6: ['anvil', 'barrel'], 7: ['ice-cube', 'rock'],
  8: ['bookshelf', 'book-pile'], 23: ['crystal-growth', 'obelisk'], 24: ['ancient-columns', 'crystal-cluster'],
};

export const ART_SETS = Object.entries(OBSTACLES).map(([id, obstacles]) => {
  const map = CONTENT.maps.find((candidate) => candidate.id === Number(id));
  return { id: Number(id), color: map.color, obstacles, litter: LITTER[id], seed: Number(id) * 13 };
});
