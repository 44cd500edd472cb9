// Counting, padding and repeatable chance: a recipe must draw the same picture every time.

/** `first` to `last`, both included. */
export const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

export const pad = (number, digits) => String(number).padStart(digits, '0');

export const round = (number) => Math.round(number * 100) / 100;

/** Returns `next(low = 0, high = 1)`, which gives the same series for the same seed. */
export function random(seed) {
  let state = Math.imul(seed + 1, 2654435761);
  return (low = 0, high = 1) => {
    state = (Math.imul(state, 1664525) + 1013904223) | 0;
    return low + (((state ^ (state >>> 15)) >>> 0) / 2 ** 32) * (high - low);
  };
}

/** The point at `radius` from (x, y), `degrees` clockwise from straight up. */
export function polar(x, y, radius, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [x + radius * Math.sin(angle), y - radius * Math.cos(angle)];
}
