import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { glossaryFaults, readGlossary } from '../../tools/content/glossary.mjs';
import { generateContent } from '../../tools/content/index.mjs';
import { toTraditional } from '../../tools/content/traditional.mjs';

const SOURCE_DIR = fileURLToPath(new URL('../../assets/config', import.meta.url));

test('every text of the game, in every language, calls each glossary term by its one name', () => {
  assert.deepEqual(glossaryFaults(readGlossary(SOURCE_DIR), generateContent(SOURCE_DIR)), []);
});

test('another name, a whole text refused, and a term no text uses are each found', (context) => {
  const sourceDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-glossary-'));
  context.after(() => fs.rmSync(sourceDir, { recursive: true }));
  fs.writeFileSync(
    path.join(sourceDir, 'glossary.tsv'),
    'en_us\tzh_cn\tzh_tw\trefused_en_us\trefused_zh_cn\trefused_zh_tw\n' +
      'Wickwood\t灯芯林\t燈芯林\tSP\t烛芯林\t-\n' +
      'Wick\t小芯\t小芯\t=Lamp\t灯芯\t-\n' +
      'Defence\t防御\t防禦\tDefense\t-\t-\n',
  );
  const xml = (pairs) => pairs.map(([id, v]) => `<s id="${id}" v="${v}"/>`).join('\n');
  const files = new Map([
    ['config/localize/en_us/LocalString.xml', xml([['a', 'Wick of Wickwood: +2 defense, 10 SPs'], ['b', 'Lamp'], ['c', 'Lamp oil'], ['d', 'Defence']])],
    ['config/localize/zh_cn/LocalString.xml', xml([['a', '小芯在灯芯林，防御'], ['b', '我是灯芯']])],
    ['config/localize/zh_tw/LocalString.xml', xml([['a', '小芯在燈芯林']])],
    ['remote/Event.xml', '<en_us>SP</en_us><zh_cn>烛芯林</zh_cn>'],
  ]);
  assert.deepEqual(glossaryFaults(readGlossary(sourceDir), files), [
    'remote/Event.xml (en_us) says "SP" for "Wickwood": SP',
    'config/localize/en_us/LocalString.xml "b" (en_us) says "=Lamp" for "Wick": Lamp',
    'config/localize/en_us/LocalString.xml "a" (en_us) says "Defense" for "Defence": Wick of Wickwood: +2 defense, 10 SPs',
    'remote/Event.xml (zh_cn) says "烛芯林" for "灯芯林": 烛芯林',
    'config/localize/zh_cn/LocalString.xml "b" (zh_cn) says "灯芯" for "小芯": 我是灯芯',
    'glossary.tsv:4: no zh_tw text says "防禦"',
  ]);
});

test('the Taiwanese conversion keeps the words that its phrases would turn into other things', () => {
  assert.deepEqual(toTraditional(['免费刷新商店', '保存完好的地图', '阿欧拉不在线', '发布', '把门打开吧', '保存设置']), [
    '免費刷新商店', '保存完好的地圖', '阿歐拉不在線', '發佈', '把門打開吧', '儲存設定',
  ]);
});
