// The server's rows for each stage: its road and what it drops. assets/config/server/Drops.xml explains the attributes.
import { tierOf } from './curves.mjs';
import { wearable } from './equipment.mjs';
import { roadOf } from './floors.mjs';
import { essence, KEEPERS_SEAL, ore, ROUGH_STONE } from './items.mjs';

/** The slots in the order in which prizes renew them: weapon, necklace, cloth, ring, helm, legs, off-hand, shoes. */
const PRIZE_SLOTS = [2, 1, 3, 4, 0, 6, 7, 5];
const SPECIAL_ITEMS = 3;

/** The stages of each tier hand out one whole outfit, evenly spread, so that no hero depends on luck. */
function prizes(equipment, stages) {
  const found = new Map();
  const afterTutorial = stages.slice(1);
  for (const tier of new Set(afterTutorial.map(({ level }) => tierOf(level)))) {
    const span = afterTutorial.filter(({ level }) => tierOf(level) === tier);
    const quality = { 0: 2, 7: 4 }[tier] ?? 3;
    PRIZE_SLOTS.forEach((slot, i) => {
      const stage = span[Math.floor((i * span.length) / PRIZE_SLOTS.length)];
      found.set(stage.id, wearable(equipment, quality, stage.level).find((piece) => piece.slot === slot).id);
    });
  }
  return found;
}

export function stageDrops({ equipment }, stages) {
  const prizeOf = prizes(equipment, stages);
  return stages.map(({ id, index, level }) => ({
    id,
    road: roadOf(index),
    prize: prizeOf.get(id),
    items: [[ore(tierOf(level)), 70], [essence(tierOf(level)), 18], [ROUGH_STONE, 12]],
  }));
}

export const specialDrops = ({ specials }) =>
  specials.map(({ id, level }, i) => {
    const tier = tierOf(level);
    const items = [[ore(tier), 10], [essence(tier), 3], [KEEPERS_SEAL, 1]];
    return { id, road: roadOf(10 * (i + 1)), items: Math.floor(id / 1000) === SPECIAL_ITEMS ? items : [] };
  });
