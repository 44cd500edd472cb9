// Everything in the game that has an id, read from the sources. The tables, the texts and the picture and sound
// families are all made from these lists. Whatever is drawn has an `icon` (of game-icons) and a `color`.
import { equipmentTemplates } from './equipment.mjs';
import { VOICES } from './foes.mjs';
import { itemList } from './items.mjs';
import { readSheet } from './sources.mjs';

/** The boss id under which a monster leads a stage is its own id plus this. */
export const MONSTER_AS_BOSS = 2000;
const BOSS_AS_ROLE = 100;

function withSound(foe) {
  if (!VOICES.includes(foe.voice)) throw new Error(`${foe.origin}: the voices are ${VOICES.join(', ')}`);
  return { ...foe, sound: VOICES.indexOf(foe.voice) + 1 };
}

export function catalogue(sourceDir) {
  const sheet = (name) => readSheet(sourceDir, `${name}.tsv`);
  const maps = sheet('world/maps');
  const monsters = sheet('world/monsters').map(withSound);
  const bosses = sheet('world/bosses').map(withSound);
  const keepers = bosses.filter(({ id }) => id <= maps.length);

  const withBossLook = (special) => {
    const [foes, id] = special.boss > MONSTER_AS_BOSS ? [monsters, special.boss - MONSTER_AS_BOSS] : [bosses, special.boss];
    const foe = foes.find((candidate) => candidate.id === id);
    if (!foe) throw new Error(`${special.origin}: there is no boss ${special.boss}`);
    return { ...special, icon: foe.icon, color: foe.color };
  };

  return {
    maps,
    monsters,
    bosses,
    worldBosses: sheet('world/worldbosses'),
    specials: sheet('world/specials').map(withBossLook),
    roles: [...sheet('world/roles'), ...keepers.map((boss) => ({ ...boss, id: BOSS_AS_ROLE + boss.id, key: `boss${boss.id}` }))],
    /** Each with the file name of its `picture`, which several items may share. */
    items: itemList(sheet('items/items'), sheet('items/gems')),
    /** Each with the name of its `picture`, to which ".png" is added. */
    equipment: equipmentTemplates(sheet('items/equipment'), sheet('items/pieces')),
    voices: VOICES.map((name, i) => ({ id: i + 1, name })),
    vipLevels: sheet('vip'),
    par: sheet('world/par'),
  };
}
