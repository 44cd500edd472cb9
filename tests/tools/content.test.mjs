import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { errorContent, errorHeader, readErrors } from '../../tools/content/errors.mjs';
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

function errorList(context, lines) {
  const sourceDir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-errors-'));
  context.after(() => fs.rmSync(sourceDir, { recursive: true }));
  fs.writeFileSync(path.join(sourceDir, 'errors.tsv'), ['code\tname\tEnglish\tChinese', ...lines].join('\n'));
  return sourceDir;
}

test('the error list gives the server and the client their codes, and the toasts their texts', (context) => {
  const sourceDir = errorList(context, ['0x00000005\tAuth\t-\t-', '0x2000001A\tBadMail\tNo such mail.\t邮箱无效。']);
  assert.equal(
    errorHeader(sourceDir),
    '// Made by the build from assets/config/errors.tsv.\n' +
      'VELMORA_ERROR(Auth, 0x00000005, false)\nVELMORA_ERROR(BadMail, 0x2000001A, true)\n',
  );
  const [toast] = errorContent({}, sourceDir).texts;
  assert.deepEqual([toast.file, toast.key, toast.zh], ['LocalString', 'NCError2000001a', '邮箱无效。']);
});

test('a bad error code is refused by line', (context) => {
  const cases = [
    [['0x5\tAuth\t-\t-'], /errors.tsv:2: a code is written/],
    [['0x00000005\tAuth\t-\t-', '0x00000005\tAgain\t-\t-'], /errors.tsv:3: 0x00000005 Again repeats errors.tsv:2/],
    [['0x00000005\tAuth\t-\t-', '0x00000006\tAuth\t-\t-'], /errors.tsv:3: .* repeats/],
    [['0x00000005\tAuth\tOnly English\t-'], /needs both languages/],
  ];
  for (const [lines, error] of cases) assert.throws(() => readErrors(errorList(context, lines)), error);
});
