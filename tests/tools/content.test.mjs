import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { localize, readTexts } from '../../tools/content/texts.mjs';

function merge(context, topics) {
  const sourceDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-texts-'));
  context.after(() => fs.rmSync(sourceDir, { recursive: true }));
  for (const [topic, lines] of Object.entries(topics)) {
    const file = path.join(sourceDir, 'texts', topic);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, lines);
  }
  return new Map(localize(readTexts(sourceDir)));
}

test('topics are merged, escaped and converted', (context) => {
  const files = merge(context, {
    'LocalString/a.tsv': '# a comment\nQuit now?\t"A" & <B>\\n%d%%\t 网络\\n%d%%\\n\n',
    'LocalString/b.tsv': 'Gold\t10% sure\t金币\n',
    'HelpString/help.tsv': 'help3\tArena\t竞技场\nhelp3.1\tFight.\t战斗。\n',
  });
  const file = (name) => files.get(`config/localize/${name}.xml`);
  assert.match(file('en_us/LocalString'), /<s id="Quit now\?" v="&quot;A&quot; &amp; &lt;B&gt;&#10;%d%%"\/>/);
  assert.match(file('zh_tw/LocalString'), /v=" 網路&#10;%d%%&#10;"\/>\n<s id="Gold" v="金幣"/);
  assert.match(file('zh_tw/HelpString'), /<Item id="3" title="競技場"><Content>戰鬥。<\/Content><\/Item>/);
});

test('a bad line is refused by file and line', (context) => {
  const cases = [
    [{ 'Intro/a.tsv': 'k\tA\t甲', 'Story/b.tsv': '\nk\tB\t乙' }, /Story\/b.tsv:2: .*already defined at texts\/Intro\/a.tsv:1/],
    [{ 'Story/a.tsv': 'k\t%s has %d\t%d属于%s' }, /a.tsv:1: .*\[sd\] in English but \[ds\]/],
    [{ 'Story/a.tsv': 'k\tEnglish only' }, /a.tsv:1: expected a key/],
    [{ 'Stories/a.tsv': 'k\tA\t甲' }, /Stories: the text files are/],
    [{ 'HelpString/a.tsv': 'help1.1\tA\t甲' }, /a.tsv:1: a help topic/],
  ];
  for (const [topics, error] of cases) assert.throws(() => merge(context, topics), error);
});
