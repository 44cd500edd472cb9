// Player.xml, Technology.xml and Vip.xml: how the player grows.
import { attributes, levelExp, MAX_PLAYER_LEVEL, technologyBonus, technologyCost } from './curves.mjs';
import { range } from './numbers.mjs';
import { text } from './texts.mjs';
import { group } from './xml.mjs';

const TECHNOLOGY_OPENS = 5;

/** How each column of vip.tsv reads in the list of privileges; "#" is its number. */
const PRIVILEGES = {
  buyenergy: ['Energy purchases a day +#', '每日购买体力次数+#'],
  buymoney: ['Coin purchases a day +#', '每日购买金币次数+#'],
  dungeonbuylife: ['Life purchases a stage +#', '每关购买生命次数+#'],
  pvptimes: ['Arena fights a day +#', '每日竞技场次数+#'],
  intensify: ['Enhancement chance +#%', '强化成功率+#%'],
  lottery: ['Free spins a day +#', '每日免费抽奖次数+#'],
  elite: ['Elite resets a day +#', '每日精英重置次数+#'],
  clearouttimes: ['Mop-ups a day +#', '每日扫荡次数+#'],
  buyclearouttimes: ['Buy up to # more mop-ups a day', '每日可额外购买#次扫荡'],
  identify: ['Free appraisals a day +#', '每日免费鉴定次数+#'],
  trainGold: ['Gold training', '开启黄金培养'],
  trainCrown: ['Crown training', '开启皇冠培养'],
};

function vipText(row, index) {
  const lines = (language) =>
    Object.entries(PRIVILEGES)
      .filter(([column]) => row[column] > 0)
      .map(([column, wording]) => wording[language].replace('#', row[column]))
      .join('|');
  return text('LocalString', `Vip_${index + 1}`, lines(0), lines(1), row.origin);
}

export function growthContent({ vipLevels }) {
  const levels = range(1, MAX_PLAYER_LEVEL);
  const cost = levels.map(technologyCost);
  const technology = { level: TECHNOLOGY_OPENS, value: levels.map(technologyBonus), atkcost: cost, defcost: cost, lifecost: cost };
  const vipColumns = ['pay', ...Object.keys(PRIVILEGES)].map((column) => [column, vipLevels.map((row) => row[column])]);
  return {
    tables: {
      'config/Player.xml': [group('player', 'P', levels.map((id) => ({ id, v: [levelExp(id), ...attributes(id)] })))],
      'config/Technology.xml': [group('technology', 'Tech', [technology])],
      'config/Vip.xml': [group('vip', 'vip', [Object.fromEntries(vipColumns)])],
    },
    texts: vipLevels.map(vipText),
  };
}
