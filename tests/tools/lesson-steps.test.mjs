import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { lessonContent } from '../../tools/content/lessons.mjs';

const { tables, texts } = lessonContent({}, '');
const words = new Map(texts.map((entry) => [entry.key, entry]));

/** Every step of Lesson.xml: its lesson, its attributes and its elements' tags with their attributes. */
function readSteps() {
  const found = [];
  for (const [, part, body] of tables['config/Lesson.xml'][0].matchAll(/<Part id="(\d+)">([\s\S]*?)<\/Part>/g)) {
    for (const [, attributes, content] of body.matchAll(/<Step([^>]*?)(?:\/>|>([\s\S]*?)<\/Step>)/g)) {
      const values = (text) => Object.fromEntries([...text.matchAll(/(\w+)="([^"]*)"/g)].map(([, k, v]) => [k, v]));
      const step = values(attributes);
      const elements = [...(content ?? '').matchAll(/<(\w+)([^>]*)\/>/g)].map(([, kind, list]) => [kind, values(list)]);
      found.push({ part: Number(part), id: Number(step.id), step, elements, en: words.get(`ls_text_${part}_${step.id}_0`)?.en });
    }
  }
  return found;
}
const STEPS = readSteps();
const name = ({ part, id }) => `step ${id} of lesson ${part}`;

test('a step with an opening asks for an action and shows no Next; a step that shows the guide otherwise has Next', () => {
  assert.ok(STEPS.length > 50);
  for (const step of STEPS) {
    const holes = step.elements.filter(([kind]) => kind === 'Mask').length;
    const girl = step.elements.find(([kind]) => kind === 'Girl');
    const next = girl !== undefined && Number(girl[1].btn) > 0;
    assert.equal(step.step.touch === 'true', holes > 0, `${name(step)}: marked touch only when it has an opening`);
    if (holes > 0) assert.ok(!next, `${name(step)} asks for an action, and shows Next`);
    else if (girl) assert.ok(next, `${name(step)} only tells, and has no way on`);
  }
});

test('Next alone finishes only the lessons that merely tell', () => {
  const byNext = new Set();
  for (const part of new Set(STEPS.map((step) => step.part))) {
    const lesson = new Map(STEPS.filter((step) => step.part === part).map((step) => [step.id, step]));
    let step = lesson.get(1);
    const next = ({ elements }) => elements.some(([kind, values]) => kind === 'Girl' && Number(values.btn) > 0);
    while (step && next(step)) step = lesson.get(Number(step.step.next));
    if (!step) byNext.add(part); // walked off the last step
  }
  // The arena, the friends and evolution only show and tell; every other lesson holds at a step that asks.
  assert.deepEqual([...byNext].sort((a, b) => a - b), [2, 6, 8]);
});

// The tutorial's verbs, as the guide says them: an order stands at the start of a sentence or a clause.
const ACTION =
  /(?:^|[.!?:;]\s+)(?:(?:now|yes|so|then|let us),?\s+)?(touch|pick|tick|sell|fight|walk|take|open|wear|close|keep|raise|show|turn|train|send|enhance|evolve|equip|buy|challenge|look|save|upgrade|put|go|try|spend|use|climb)\b/i;

test('every step whose words ask for an action is marked so', () => {
  for (const step of STEPS.filter(({ en }) => en && ACTION.test(en)))
    assert.equal(step.step.touch, 'true', `${name(step)} says "${step.en}" but moves on by Next`);
  // The check knows an order from a plain remark.
  assert.ok(ACTION.test('A potion heals you: walk over to drink it.'));
  assert.ok(!ACTION.test('You can turn it off here again.'));
  // An order for every day or for later is still an order, which a step that moves on by Next cannot follow.
  assert.ok(ACTION.test('These are your friends. Send them wishes every day.'));
  assert.ok(ACTION.test('Stronger already! Enhance your gear whenever a floor is too hard.'));
  assert.ok(ACTION.test('An evolved piece keeps its enhancement. Look out for the materials on the floors.'));
  assert.ok(!ACTION.test('Wish points buy companions\' help and other treasures.'));
});

test('the training lesson names the rows as the training dialog does, in both written languages', () => {
  const sheet = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets/config/texts/LocalString/player.tsv');
  const rows = new Map(
    fs.readFileSync(sheet, 'utf8').split('\n').map((line) => line.split('\t')).map(([key, en, zh]) => [key, { en, zh }]),
  );
  const lesson = words.get('ls_text_3_1_0');
  for (const stat of ['Str', 'Dex', 'Vit']) {
    assert.ok(lesson.en.includes(rows.get(stat).en), `"${lesson.en}" lacks "${rows.get(stat).en}"`);
    assert.ok(lesson.zh.includes(rows.get(stat).zh), `"${lesson.zh}" lacks "${rows.get(stat).zh}"`);
  }
});
