// The world: its maps, their normal, elite and special stages, and the server's roads and drops for them.
import { MONSTER_AS_BOSS } from './catalogue.mjs';
import { levelExp, parAt, stageCoin, stageCurve, tierOf } from './curves.mjs';
import { specialDrops, stageDrops } from './drops.mjs';
import { wearable } from './equipment.mjs';
import { KEEPERS_SEAL, STARDUST, VESPERS_TEAR } from './items.mjs';
import { padded, range, tidy } from './numbers.mjs';
import { readConversations } from './story.mjs';
import { text } from './texts.mjs';
import { group } from './xml.mjs';

const STAGES_PER_MAP = 10;
const TUTORIAL_BOSS = 1001;
const ELITE_LEVELS_ABOVE = 6;
const ELITE_ENERGY = 10;
const SPECIAL = { energy: 10, times: 2 };
const SPECIAL_EXP = 1;
const SPECIAL_COINS = 2;
/** What one gem or potion gives, as a share of the plain hero's value. */
const PICK_UPS = { attack: 0.04, defence: 0.08, life: 0.15 };

/** The monsters of a map, then those of the map before it. */
function residents(monsters, map) {
  const found = [map, map - 1].flatMap((id) => monsters.filter((monster) => monster.map === id));
  if (found.length === 0) throw new Error(`world/monsters.tsv: map ${map} has no monsters`);
  return found.map(({ id }) => id);
}

/** The foes and pick-ups of a floor. `turn` varies who is met. */
function floorValues({ monsters, par }, { map, level, boss, turn }) {
  const ids = residents(monsters, map);
  const hero = parAt(par, level);
  const pickUp = (key) => Math.ceil(PICK_UPS[key] * hero[key]);
  const foes = [level - 1, level, level].map((foeLevel, i) => [ids[(turn + i) % ids.length], Math.max(1, foeLevel)]);
  return {
    detail: [[boss ?? MONSTER_AS_BOSS + ids[turn % Math.min(2, ids.length)], level], ...foes],
    gem: [pickUp('attack'), pickUp('defence')],
    hp: pickUp('life'),
  };
}

const listStages = (maps) =>
  maps
    .flatMap((map) => range(1, STAGES_PER_MAP).map((number) => ({ id: map.id * 100 + number, map: map.id, number })))
    .map((stage, index, all) => ({ ...stage, index, ...stageCurve(index, all.length) }));

function stageRow(catalogue, conversations, { id, map, number, index, level, exp, coin, technology }) {
  const keeper = number === STAGES_PER_MAP ? map : undefined;
  const boss = index === 0 ? TUTORIAL_BOSS : keeper;
  const dlg = conversations.filter(({ stage }) => stage === id).map((conversation) => conversation.dlg);
  return { id, exp, coin, technology, ...floorValues(catalogue, { map, level, boss, turn: number - 1 }), dlg };
}

function eliteRow({ equipment }, { id, map, level, exp, coin }) {
  const bossLevel = level + ELITE_LEVELS_ABOVE;
  const pieces = wearable(equipment, 4, bossLevel);
  const rarest = tierOf(level) >= 6 ? VESPERS_TEAR : STARDUST;
  return {
    id,
    energy: ELITE_ENERGY,
    exp,
    coin: 2 * coin,
    boss: [map, bossLevel],
    drop1: [[pieces[map % pieces.length].id, 0, 0]],
    itemid: map % 3 === 0 ? rarest : KEEPERS_SEAL,
  };
}

function specialRow(catalogue, { id, level, node, boss, week }) {
  const kind = Math.floor(id / 1000);
  return {
    id,
    level,
    node,
    ...SPECIAL,
    exp: kind === SPECIAL_EXP ? tidy(0.75 * levelExp(level)) : 0,
    coins: kind === SPECIAL_COINS ? 6 * stageCoin(level) : 0,
    week: String(week).split(',').map(Number),
    ...floorValues(catalogue, { map: node, level, boss, turn: id }),
  };
}

function mapTexts({ id, en, zh, captionEn, captionZh, stagesEn, stagesZh, origin }) {
  const [english, chinese] = [stagesEn.split(','), stagesZh.split(',')];
  if (english.length !== STAGES_PER_MAP || chinese.length !== STAGES_PER_MAP) {
    throw new Error(`${origin}: a map names ${STAGES_PER_MAP} stages in each language`);
  }
  return [
    text('StageName', `d${padded(id, 4)}`, en, zh, origin),
    text('Story', `nd${padded(id, 4)}`, captionEn, captionZh, origin),
    ...english.map((name, i) => text('StageName', `s${padded(id * 100 + i + 1, 4)}`, name, chinese[i], origin)),
  ];
}

export function stageContent(catalogue, sourceDir) {
  const { maps, worldBosses, specials } = catalogue;
  const stages = listStages(maps);
  const finals = stages.filter(({ number }) => number === STAGES_PER_MAP);
  const conversations = readConversations(catalogue, sourceDir);
  const points = (places) => places.map(({ id, x, y }) => ({ id, x, y }));
  const mapReward = ({ id, map, coin }) => ({ id, money: 20 + 5 * map, coin: 3 * coin });
  return {
    tables: {
      'config/Map.xml': [group('map', 'Map', points(maps)), group('bossmap', 'Map', points(worldBosses))],
      'config/Dungeon.xml': [
        group('node', 'Node', maps.map(({ id }) => ({ id, energy: 4 + Math.ceil(id / 8) }))),
        group('elite', 'Node', maps.map(({ id }) => ({ id, energy: ELITE_ENERGY }))),
      ],
      'config/Stage.xml': [group('stage', 's', stages.map((stage) => stageRow(catalogue, conversations, stage)))],
      'config/Elite.xml': [group('elite', 'e', finals.map((stage) => eliteRow(catalogue, stage)))],
      'config/Special.xml': [group('special', 'S', specials.map((special) => specialRow(catalogue, special)))],
      'config/Global.xml': [group('dungeonReward', 'Gift', finals.map(mapReward))],
      'server/Drops.xml': [group('stage', 'Stage', stageDrops(catalogue, stages)), group('special', 'Special', specialDrops(catalogue))],
    },
    texts: maps.flatMap(mapTexts),
  };
}
