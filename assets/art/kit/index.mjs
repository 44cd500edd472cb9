// The drawing kit: the one import of a picture recipe. Drawings are SVG strings (or lists of them), with y down.
export { frame, localized, pagedSheet, particles, picture, sheet } from '../../../tools/assets/outputs.mjs';
export * from './backdrops.mjs';
export * from './bars.mjs';
export * from './buttons.mjs';
export * from './colors.mjs';
export * from './effects.mjs';
export * from './icons.mjs';
export * from './lettering.mjs';
export * from './numbers.mjs';
export * from './paint.mjs';
export * from './panels.mjs';
export * from './shapes.mjs';
export * from './figures.mjs';
