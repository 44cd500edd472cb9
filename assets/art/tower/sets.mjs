// The tower's art sets: each land lends its colour to the floor and the walls of its stages, and two things of its own
// to stand in the way. Set n belongs to map n.
import { CONTENT } from '../families/catalogue.mjs';

/** The tower's grid: 11 × 17 tiles of 56 units, drawn over a 640 × 960 backdrop whose centre is the grid's. */
export const TILE = 56;
export const COLUMNS = 11;
export const ROWS = 17;
export const GRID_LEFT = (640 - COLUMNS * TILE) / 2;
export const GRID_TOP = (960 - ROWS * TILE) / 2;

const OBSTACLES = {
  1: ['pine-tree', 'mushrooms'], 2: ['mine-wagon', 'minerals'], 3: ['tombstone', 'grave-flowers'],
  4: ['cactus', 'desert-skull'], 5: ['lily-pads', 'dead-wood'], 6: ['anvil', 'barrel'], 7: ['ice-cube', 'rock'],
  8: ['bookshelf', 'book-pile'], 23: ['crystal-growth', 'obelisk'], 24: ['ancient-columns', 'crystal-cluster'],
};

export const ART_SETS = Object.entries(OBSTACLES).map(([id, obstacles]) => {
  const map = CONTENT.maps.find((candidate) => candidate.id === Number(id));
  return { id: Number(id), color: map.color, obstacles, seed: Number(id) * 13 };
});
