// How the game's numbers grow with the level. The balance test plays the whole game on them.
import { range, sum, tidy } from './numbers.mjs';

export const MAX_PLAYER_LEVEL = 80;
export const MAX_FOE_LEVEL = 90;
const LAST_STAGE_LEVEL = 72;
const TUTORIAL_EXP = 50;

export const levelExp = (level) => tidy(20 + 60 * level ** 1.7);

/** Strength, dexterity and vitality. */
export function attributes(level) {
  const gained = level - 1;
  const grown = (start, linear, square) => Math.round(start + linear * gained + square * gained ** 2);
  return [grown(10, 4, 0.04), grown(5, 3, 0.04), grown(30, 12, 0.15)];
}

/** The level, with its fraction, of a hero who has cleared the first `cleared` stages once. Early levels come fast. */
const progress = (cleared, stageCount) =>
  1 + (LAST_STAGE_LEVEL - 1) * (Math.max(0, cleared - 1) / (stageCount - 2)) ** 0.75;

function totalExp(cleared, stageCount) {
  if (cleared <= 1) return cleared * TUTORIAL_EXP;
  const reached = progress(cleared, stageCount);
  const level = Math.floor(reached);
  return sum(range(1, level - 1).map(levelExp)) + (reached - level) * levelExp(level);
}

export const stageCoin = (level) => tidy(150 + 60 * (level - 1) ** 1.3);

/** The level and the pay of the stage at `index`. Its experience lifts the hero to the level of the next. */
export function stageCurve(index, stageCount) {
  const level = Math.floor(progress(index, stageCount));
  return {
    level,
    exp: tidy(totalExp(index + 1, stageCount) - totalExp(index, stageCount)),
    coin: stageCoin(level),
    technology: index === 0 ? 0 : 8 + 3 * level,
  };
}

export const technologyBonus = (level) => Math.round(4 * level + 0.12 * level ** 2);
export const technologyCost = (level) => 6 + 4 * level;

/** The tier of equipment that is worn at a level; 0 before the first. */
export const tierOf = (level) => Math.floor(level / 10);

/** The plain hero's values at a level, between the rows of par.tsv. */
export function parAt(rows, level) {
  const next = Math.max(1, rows.findIndex((row) => row.level >= level));
  const [low, high] = [rows[next - 1], rows[next]];
  const between = (key) => low[key] + ((high[key] - low[key]) * (level - low.level)) / (high.level - low.level);
  return { attack: between('attack'), defence: between('defence'), life: between('life') };
}
