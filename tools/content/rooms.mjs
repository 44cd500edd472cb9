// Generates a floor: rooms in bands, joined by gaps that monsters and doors guard, with the boss before the last room.
// Rooms are joined one by one, and a key lies in a room joined before its door, so every floor can be solved.
import { range } from './numbers.mjs';
import { seededRandom } from './random.mjs';

const WIDTH = 11;
const HEIGHT = 17;
/** The rows at the top and at the bottom that the header and the buttons cover. */
const MARGIN = 2;
/** With a wall between each two, these fill the height between the margins, and the width. */
const BAND_HEIGHTS = [[3, 2, 2, 3], [2, 3, 3, 2], [2, 3, 2, 3], [3, 2, 3, 2], [4, 3, 4], [3, 5, 3], [3, 4, 4]];
const ROOM_WIDTHS = [[3, 3, 3], [3, 3, 3], [2, 5, 2], [2, 4, 3], [3, 4, 2], [4, 2, 3], [3, 2, 4], [5, 5], [4, 6]];
const MONSTERS = '112233';
const TREASURE = '+^v$+^v+$';
const STEPS = [[1, 0], [-1, 0], [0, 1], [0, -1]];

/** The [first, last] of each size, laid end to end with one tile between. */
function spans(sizes, first) {
  return sizes.map((size) => {
    first += size + 1;
    return [first - size - 1, first - 2];
  });
}

const layOutRooms = (random) =>
  spans(random.pick(BAND_HEIGHTS), MARGIN).flatMap(([top, bottom]) =>
    spans(random.pick(ROOM_WIDTHS), 0).map(([left, right]) => ({ left, right, top, bottom })));

const tilesOf = ({ left, right, top, bottom }) => range(top, bottom).flatMap((y) => range(left, right).map((x) => ({ x, y })));
const isCorner = (room, { x, y }) => [room.left, room.right].includes(x) && [room.top, room.bottom].includes(y);

/** The wall tiles that have one room on one side and the other on the other. */
function sharedWall(a, b) {
  const overlap = (low, high) => range(Math.max(a[low], b[low]), Math.min(a[high], b[high]));
  if (a.top === b.top && (a.right + 2 === b.left || b.right + 2 === a.left)) {
    return overlap('top', 'bottom').map((y) => ({ x: Math.max(a.left, b.left) - 1, y }));
  }
  if (a.bottom + 2 === b.top || b.bottom + 2 === a.top) {
    return overlap('left', 'right').map((x) => ({ x, y: Math.max(a.top, b.top) - 1 }));
  }
  return [];
}

/** Every pair of neighbours between two lists of rooms, with one tile of their wall as the gap. */
const possibleGaps = (from, to, random) =>
  from.flatMap((parent) =>
    to.flatMap((room) => {
      const wall = sharedWall(parent, room);
      return wall.length > 0 ? { parent, room, gap: wall[(wall.length - random.below(2)) >> 1] } : [];
    }));

/** Joins all rooms to the first as a tree; none if some cannot be joined. */
function joinRooms(first, rooms, random) {
  const joined = [first];
  const links = [];
  while (joined.length < rooms.length) {
    const link = random.pick(possibleGaps(joined, rooms.filter((room) => !joined.includes(room)), random));
    if (!link) return undefined;
    links.push({ ...link, earlier: [...joined] });
    joined.push(link.room);
  }
  return links;
}

const neighbours = ({ x, y }) => STEPS.map(([dx, dy]) => ({ x: x + dx, y: y + dy }));

/**
 * Whether the floor can be solved as the server floods it: from the start, an object next to what is reached is used
 * and becomes floor, a door only once its key is used; boxes are never needed (special stages may lack them), and the
 * chance tile and the exit never open. In the end every tile is reached or borders what is.
 */
function isSolvable(grid, start) {
  const at = ({ x, y }) => grid[y]?.[x] ?? '#';
  const key = (tile) => `${tile.x},${tile.y}`;
  const reached = new Set();
  const keys = new Set();
  const opens = (symbol) =>
    !'#%$?E'.includes(symbol) && (!'ABC'.includes(symbol) || keys.has(symbol.toLowerCase()));
  let open = [start];
  while (open.length > 0) {
    const next = [];
    for (const tile of open) {
      if (reached.has(key(tile))) continue;
      reached.add(key(tile));
      if ('abc'.includes(at(tile))) keys.add(at(tile));
      next.push(...neighbours(tile).filter((other) => !reached.has(key(other)) && opens(at(other))));
    }
    // A door whose key came late may border what is reached.
    open = next.length > 0 ? next : grid.flatMap((line, y) => line.flatMap((symbol, x) => {
      const tile = { x, y };
      return 'ABC'.includes(symbol) && opens(symbol) && !reached.has(key(tile)) &&
        neighbours(tile).some((other) => reached.has(key(other))) ? [tile] : [];
    }));
  }
  const borders = (tile) => reached.has(key(tile)) || neighbours(tile).some((other) => reached.has(key(other)));
  return grid.every((line, y) => line.every((symbol, x) => '#%'.includes(symbol) || borders({ x, y })));
}

function attemptFloor(random) {
  const rooms = layOutRooms(random);
  const first = random.pick(rooms.filter(({ bottom }) => bottom === HEIGHT - MARGIN - 1));
  const last = random.pick(rooms.filter(({ top }) => top === MARGIN));
  const others = rooms.filter((room) => room !== last);
  const links = joinRooms(first, others, random);
  if (!links) return undefined;

  const grid = range(0, HEIGHT - 1).map((y) => Array(WIDTH).fill(y < MARGIN || y >= HEIGHT - MARGIN ? '%' : '#'));
  const put = ({ x, y }, symbol) => (grid[y][x] = symbol);
  const centre = ({ left, right, top, bottom }) => ({ x: (left + right) >> 1, y: (top + bottom) >> 1 });
  // Nothing stands in front of a gap, where it would bar the way.
  const gaps = [];
  const putGap = (tile, symbol) => gaps.push(tile) && put(tile, symbol);
  const beforeGap = (tile) => gaps.some((gap) => Math.abs(gap.x - tile.x) + Math.abs(gap.y - tile.y) === 1);
  const furnish = (room, symbol) => {
    const free = tilesOf(room).filter((tile) => grid[tile.y][tile.x] === '.' && !beforeGap(tile));
    const corners = free.filter((tile) => isCorner(room, tile));
    return free.length > 0 && put(random.pick(corners.length > 0 ? corners : free), symbol);
  };
  rooms.flatMap(tilesOf).forEach((tile) => put(tile, '.'));
  put(centre(first), 'S');
  put(centre(last), 'E');
  putGap(random.pick(possibleGaps(others, [last], random)).gap, '@');

  // The first link is never a door, so that no key needs to lie in the first room.
  const doors = [...'ABC'].slice(0, 2 + random.below(2));
  const guards = random.shuffled([...MONSTERS]);
  const furniture = [];
  for (const link of [...random.shuffled(links.slice(1)), links[0]]) {
    const door = doors.pop();
    putGap(link.gap, door ?? guards.pop() ?? '.');
    if (door) furniture.push([random.pick(link.earlier.slice(1)), door.toLowerCase()]);
  }
  // Monsters that are left over guard short cuts, which trade life for a key.
  const isLinked = (a, b) => links.some(({ parent, room }) => [a, b].includes(parent) && [a, b].includes(room));
  const shortCut = random.pick(possibleGaps(others, others, random).filter(({ parent, room }) => !isLinked(parent, room)));
  if (shortCut && guards.length > 0) putGap(shortCut.gap, guards.pop());

  const stores = random.shuffled(others.filter((room) => room !== first));
  [...TREASURE, '?', ...guards].forEach((symbol, i) => furniture.push([stores[i % stores.length], symbol]));
  rooms.filter((room) => tilesOf(room).length >= 12).forEach((room) => furniture.push([room, '%']));
  const furnished = furniture.every(([room, symbol]) => furnish(room, symbol));
  return furnished && isSolvable(grid, centre(first)) ? grid.map((line) => line.join('')) : undefined;
}

/** The lines of a floor, in the legend of floors.mjs. */
export function generateFloor(seed) {
  const random = seededRandom(seed);
  for (;;) {
    const floor = attemptFloor(random);
    if (floor) return floor;
  }
}
