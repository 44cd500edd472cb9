/** first, first + 1 … last. */
export const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);

export const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

export const padded = (number, digits) => String(number).padStart(digits, '0');

/** Rounded up to a figure that looks chosen: three significant digits at most, and a multiple of 5. */
export function tidy(number) {
  const step = Math.max(5, 10 ** (Math.floor(Math.log10(number)) - 2));
  return Math.ceil(number / step) * step;
}
