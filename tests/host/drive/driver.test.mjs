// Runs velmora-drive on the small scene of tests/host/fixture, with a server address at which nobody answers.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { after, test } from 'node:test';

const folder = mkdtempSync(`${tmpdir()}/velmora-`);
after(() => rmSync(folder, { recursive: true }));

// A step is a command that must succeed, or [command, what its error must say]. Without the fixture, the game itself
// plays, with its stand-in server.
function play(steps, options = [], fixture = true) {
  const commands = steps.map((step) => [step].flat());
  const run = spawnSync(process.env.DRIVER, [...(fixture ? ['--server', '127.0.0.1:1'] : []), ...options], {
    input: commands.map(([command]) => command).join('\n'),
    env: fixture ? { ...process.env, LD_LIBRARY_PATH: process.env.FIXTURE } : process.env,
    encoding: 'utf8',
  });
  const answers = run.stdout.split('\n').filter(Boolean).map(JSON.parse);
  assert.equal(answers.length, commands.length, run.stderr);
  commands.forEach(([command, error], i) =>
    error ? assert.match(answers[i].error ?? '', error) : assert.ok(answers[i].ok, `${command}: ${answers[i].error}`));
  assert.equal(run.status, commands.some(([, error]) => error) ? 1 : 0, run.stderr);
  return answers;
}

test('plays by touch at every size', () => {
  for (const size of ['640x960', '720x1280', '1536x2048'])
    play(['tap row 2', 'expect-text mStatus "Chose 1"', 'drag 320 50 320 270', 'expect-no "Line 0"', 'tap "Line 3"',
          'expect "ose 3"  # a part will do', 'tap 100 700', 'until FixtureDialog', 'tap onBtnClose', 'until FixtureScene',
          'tap "Write"', 'type "勇者 #1"', 'expect-text mStatus "勇者 #1"', 'check'], ['--size', size]);
});

test('a failure says what was found instead', () => {
  play([['type x', /no field/], 'tap onBtnPopup', ['tap onBtnAsk', /taken by Mask in FixtureDialog/], 'expect-no-sent Ask',
        ['expect "Absent"', /"Ready"/], ['until FixtureScene 1', /dialogs are \["FixtureDialog"\]/],
        ['tap onBtnClose 2', /only 1/], ['wait soon', /number/], ['dance', /no command/], ['expect-disabled onBtnAsk', /enabled/]]);
});

test('holds answers back, and lists requests without their secrets', () => {
  writeFileSync(`${folder}/ask.steps`, '# twice\nrepeat 2 tap onBtnAsk\n');
  const answers = play(['hold', `include ${folder}/ask.steps`, 'expect "Ready"', 'release', 'expect "Answered"',
                        'expect-sent Ask {"sum": "1+1"}', 'expect-sent Ask', 'expect-no-sent Ask', 'sent']);
  assert.deepEqual(answers.at(-1).requests.at(-1), { cmd: 'Ask', params: { sum: '1+1', password: '(hidden)' } });
});

test('a script chooses the host\'s answers, and relaunches', () => {
  play(['outcome gpPurchase {"fail": true}', 'tap onBtnBuy', 'expect-call gpPurchaseFailed',
        'outcome gpPurchase {"silent": true}', 'tap onBtnBuy', 'tap row', 'expect-no-call gpPurchaseSuccess',
        'relaunch', 'expect "Ready"']);
});

test('relaunches as another device, and nowhere else', () => {
  play(['relaunch elsewhere', 'expect "Ready"', ['relaunch there', /nothing, or elsewhere/]]);
  play(['relaunch elsewhere', 'relaunch 1', 'relaunch 2', 'expect "Ready"', ['relaunch 3', /a device that has played/]]);
});

test('check finds what a player would see, and a content error fails the run', () => {
  play(['tap onBtnSpoil', ['check', /no_such_picture[^]*"Too far left".* overflows the screen[^]*onBtnUnder.* taken by .*onBtnOver/]]);
  play(['tap onBtnSpoil', ['check', /(?=[^]*" " of .* is the blank title of a button)(?=[^]*"0" of .* is a badge that counts nothing)/]]);
  play(['tap onBtnSpoil', ['check', /^(?![^]*12345)[^]*"12,200 and 20000" of .* holds the figure 20000 without thousands separators/]]);
  play(['tap onBtnSpoil', 'expect-error no_such_picture']);
  assert.throws(() => play(['tap onBtnSpoil', 'relaunch']), /content error/);
});

test('the back key, the host\'s calls and the registry reach the game', () => {
  const answers = play(['back', 'expect-text mStatus "Back"', 'tap "Write"', 'back', ['type x', /no field/], 'calls',
                        'host {"function":"echo","n":1}', 'calls', ['tile 3 4', /no map/], 'screens',
                        'open AlertDialog', 'until AlertDialog', 'tap onBtnClose', 'until FixtureScene']);
  assert.deepEqual(answers[7].calls[0], { function: 'echo', n: 1 });
  assert.ok(answers[9].dialogs.includes('AlertDialog') && answers[9].states.includes('LoginScene'));
});

test('closes the dialogs named, wherever they lie, or all', () => {
  const answers = play(['tap onBtnPopup', 'until FixtureDialog', 'open AlertDialog', 'until AlertDialog',
                        'close-dialogs FixtureDialog', 'look', 'close-dialogs', 'until FixtureScene']);
  assert.deepEqual(answers[5].dialogs, ['AlertDialog']);
});

test('draws the same frame after a lost context', () => {
  // The first return from the background asks for the player's data, and the dead server's retry alert opens.
  const answers = play(['background', 'foreground', `shot ${folder}/a.png`, 'background', 'lose-context', 'foreground',
                        `shot ${folder}/b.png`, 'stats']);
  assert.ok(readFileSync(`${folder}/a.png`).equals(readFileSync(`${folder}/b.png`)));
  for (const figure of ['frame_us', 'draw_calls', 'nodes', 'texture_bytes', 'rss_bytes']) assert.ok(answers.at(-1)[figure] > 0);
});

test('a sweep holds the lessons\' openings after each screen, not only at its end', () => {
  // The first lesson points at the first land's tower, which the help dialog covers; the world map, swept next, would
  // bring the tower back.
  play(['enter', 'tap onBtnNext', ['sweep HelpDialog BigMapScene', /a lesson's trap: step 2 of lesson 1 .* on HelpDialog/]],
       ['--player', 'new'], false);
});

test('a language that the game does not have is one clear line and exit 1, and its names in any case are taken', () => {
  const refused = spawnSync(process.env.DRIVER, ['--lang', 'xx_yy'], { input: '', encoding: 'utf8' });
  assert.equal(refused.status, 1);
  assert.equal(refused.stderr, "velmora-drive: --lang takes en_us, zh_cn or zh_tw, not 'xx_yy'\n");
  play(['expect "Ready"'], ['--lang', 'ZH-TW']);
});
