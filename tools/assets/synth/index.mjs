// All that a sound recipe needs; docs/sound.md shows how it fits together.
export { sound } from '../outputs.mjs';
export * from './filters.mjs';
export * from './instruments.mjs';
export { effect } from './master.mjs';
export * from './notation.mjs';
export * from './perform.mjs';
export * from './signal.mjs';
