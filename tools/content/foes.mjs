// Monster.xml, Boss.xml and Goblin.xml: what foes are worth at each level, and their cries.
import { MAX_FOE_LEVEL, parAt, stageCoin } from './curves.mjs';
import { essenceFor, ROUGH_STONE } from './items.mjs';
import { padded, range } from './numbers.mjs';
import { text } from './texts.mjs';
import { group } from './xml.mjs';

/** Sound n, "sound/ef_monster_00n.mp3", is entry n - 1. */
export const VOICES = [
  'squelch', 'screech', 'cackle', 'rattle', 'wail', 'hiss', 'growl', 'rumble', 'chime', 'clank', 'roar',
];

// Against the plain hero, a foe lasts `blows` blows and takes the share `bite` of his life with each of its own.
// The tutorial's scripted fights fix the life at level 1.
const MONSTER = { blows: 2.5, bite: 0.035, firstLife: 60 };
const BOSS = { blows: 4.6, bite: 0.07, firstLife: 80 };
const ARMOUR = 0.35; // a foe's defence, as a share of the hero's attack

/** Solves the server's blow, attack² / (attack + defence), for the attack. */
const attackFor = (blow, defence) => (blow + Math.sqrt(blow ** 2 + 4 * blow * defence)) / 2;

const levelRows = (par, { blows, bite, firstLife }) =>
  range(1, MAX_FOE_LEVEL).map((level) => {
    const hero = parAt(par, level);
    const life = level === 1 ? firstLife : (blows * hero.attack) / (1 + ARMOUR);
    return { id: level, p: [attackFor(bite * hero.life, hero.defence), ARMOUR * hero.attack, life].map(Math.round) };
  });

const soundRows = (foes) => foes.map(({ id, sound }) => ({ id, i: sound }));

function raidGroups() {
  const rewards = range(1, MAX_FOE_LEVEL / 10 + 1).map((bracket) => {
    const level = bracket * 10;
    const coin = stageCoin(level);
    return { id: level, coin: [2 * coin, 6 * coin], mvp: [[essenceFor(level - 10), 1]], killer: [[ROUGH_STONE, 1]] };
  });
  // Elements 0 to 2 multiply life, 4 the killer's reward and 5 that for the most damage.
  const factors = { id: 1, normal: [5, 5, 5, 1, 2, 2], super: [15, 15, 15, 1, 2, 3] };
  return [group('goblindetail', 'GR', rewards), group('goblin', 'Goblin', [factors])];
}

const foeTexts = (letter, foes) =>
  foes.flatMap(({ id, en, zh, aboutEn, aboutZh, origin }) => [
    text('MonsterName', `${letter}${padded(id, 4)}`, en, zh, origin),
    text('MonsterName', `${letter}d${padded(id, 4)}`, aboutEn, aboutZh, origin),
  ]);

export const foeContent = ({ monsters, bosses, worldBosses, par }) => ({
  tables: {
    'config/Monster.xml': [group('ML', 'ML', levelRows(par, MONSTER)), group('MS', 'MS', soundRows(monsters))],
    'config/Boss.xml': [group('BL', 'BL', levelRows(par, BOSS)), group('BS', 'BS', soundRows(bosses))],
    'config/Goblin.xml': raidGroups(),
  },
  texts: [
    ...foeTexts('m', monsters),
    ...foeTexts('b', bosses),
    ...worldBosses.map(({ id, en, zh, origin }) => text('MonsterName', `WBName_${id}`, en, zh, origin)),
  ],
});
