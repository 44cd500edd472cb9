// StageMap.xml. A floor is drawn as lines of characters, top row first, by hand or by rooms.mjs:
//   .  floor    #  wall     %  scenery    S  start       E  exit     @  boss      1 2 3  the stage's monsters
//   $  box      +  potion   ?  chance     ^  attack gem  v  defence gem           a b c  keys of the doors A B C
import { range } from './numbers.mjs';
import { generateFloor } from './rooms.mjs';
import { readText } from './sources.mjs';
import { group } from './xml.mjs';

const BLOCKS = { '#': 1, '%': 11, E: 98, S: 99 };
/** An object's type and value. The values of boxes, potions, gems, keys and doors choose their pictures. */
export const OBJECTS = {
  '@': [0, 0], 1: [1, 1], 2: [1, 2], 3: [1, 3], $: [2, 1], '+': [3, 1], '^': [4, 0], v: [4, 1],
  a: [5, 1], b: [5, 2], c: [5, 3], A: [6, 1], B: [6, 2], C: [6, 3], '?': [7, 0],
};
const FACING_UP = 0;
const TUTORIAL_ROADS = 2;
const GENERATED_ROADS = 119;

/** The road of the stage at `index`. The tutorial's roads serve one stage each; the others take turns. */
export const roadOf = (index) =>
  1 + (index < TUTORIAL_ROADS ? index : TUTORIAL_ROADS + ((index - TUTORIAL_ROADS) % GENERATED_ROADS));

function road(lines, index) {
  const tiles = [...lines].reverse().flatMap((line, y) => [...line].map((symbol, x) => ({ symbol, x, y })));
  const unknown = tiles.find(({ symbol }) => symbol !== '.' && !(symbol in BLOCKS) && !(symbol in OBJECTS));
  if (unknown) throw new Error(`world/floors.txt: floor ${index + 1} has the unknown tile "${unknown.symbol}"`);
  const placed = (legend) => tiles.filter(({ symbol }) => symbol in legend).map(({ symbol, x, y }) => [x, y, legend[symbol]].flat());
  return { id: index + 1, dir1: FACING_UP, dir2: FACING_UP, block: placed(BLOCKS), obj: placed(OBJECTS) };
}

export function floorContent(_catalogue, sourceDir) {
  const [_introduction, ...drawings] = readText(sourceDir, 'world/floors.txt').trim().split(/\n\n+/);
  const drawn = drawings.map((drawing) => drawing.split('\n'));
  const generated = range(drawn.length + 1, TUTORIAL_ROADS + GENERATED_ROADS).map(generateFloor);
  return { tables: { 'config/StageMap.xml': [group('stagemap', 'm', [...drawn, ...generated].map(road))] }, texts: [] };
}
