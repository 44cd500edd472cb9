// Lesson.xml, the tutorial's scripts, and the guide's words in NewerString. A step shows the guide, and either a Next
// button or one target: a hole with an arrow and a blinking frame. A step with a target asks for an action, and moves
// on only by that action: it is marked `touch` and shows no Next; a step that merely tells shows Next and no hole. Coordinates are the layouts' (640 × 960); a step
// marked t or b follows the top or the bottom edge of a taller screen, and an element with a side follows the left (-1)
// or the right (1) edge of a wider one.
import { text } from './texts.mjs';
import { element } from './xml.mjs';

const TILE = 56;
const MAP_LEFT = 12;
const MAP_BOTTOM = 4;
const TILE_INSET = 5; // a hole includes its edges, so it stays inside the tile
const FRAME_MARGIN = 6;
const BLINK = 0.6;
// Where the lesson would like the guide: above a low target, or below a high one. The overlay moves her to the nearest
// place that covers nothing that the step or the dialog on top shows.
const HIGH = 740;
const LOW = 420;
const ARROW = { below: 0, above: 1, left: 2, right: 3 }; // where the arrow stands, pointing at the target

const girl = (y, next = false) => ['Girl', { x: 290, y, btn: next ? 1 : undefined }];

/** A hole over the rectangle, an arrow at one side of it and a frame around it. */
function target([x, y, w, h], direct = ARROW.above, inset = 4) {
  return [
    ['Mask', { x: x + inset, y: y + inset, w: w - 2 * inset, h: h - 2 * inset, direct }],
    ['Rect', { x: x - FRAME_MARGIN, y: y - FRAME_MARGIN, w: w + 2 * FRAME_MARGIN, h: h + 2 * FRAME_MARGIN, blink: BLINK }],
  ];
}

/** A frame around something that the guide talks about, with no hole in it. */
const frame = ([x, y, w, h]) => [['Rect', { x, y, w, h, blink: BLINK }]];

const tile = (x, y) => [MAP_LEFT + TILE * x, MAP_BOTTOM + TILE * y, TILE, TILE];
const tileTarget = (x, y) => target(tile(x, y), ARROW.right, TILE_INSET);
/** A button of the given centre and size. */
const button = (x, y, w, h) => [x - w / 2, y - h / 2, w, h];
const tab = (x) => button(x, 70, 86, 86);

// The tutorial stage, road 1: the tiles in walking order.
const ROAD = { monster1: [5, 5], gem: [5, 6], monster2: [5, 7], box: [5, 8], boss: [5, 9], potion: [5, 10], exit: [5, 11] };
const FIGHT = button(440, 262, 200, 72);
const lifted = ([x, y, w, h], by) => [x, y + by, w, h];
/**
 * The bag's slot filters: the overlay puts the hole and the frame at the left edge of the chosen filter, whatever x
 * they carry, so the frame is as wide as the button and only stands out above and below it.
 */
function filterTarget(rect) {
  const [mask, [, frameValues]] = target(rect, ARROW.above, 2);
  return [mask, ['Rect', { ...frameValues, x: rect[0], w: rect[2] }]];
}
/** A target by a side edge of the screen, like the tower's corner buttons: on a wider screen all of it moves out. */
const sideTarget = (rect, direct, side) => target(rect, direct).map(([kind, values]) => [kind, { ...values, side }]);

// Each step: [offset, elements, English, Chinese]. Offsets: '' none, 't' top, 'b' bottom.
const LESSONS = {
  1: [
    ['', [girl(LOW, true)], 'Welcome, apprentice! The twenty-four towers have gone dark. I am Wick, and I will show you how to light them again.', '欢迎你，学徒！二十四座高塔都暗了。我是小芯，我来教你怎样重新点亮它们。'],
    // The world map fills a wider screen from its left edge, so the first land's tower moves left with that edge.
    ['b', [girl(HIGH), ...sideTarget([183, 337, 65, 65], ARROW.above, -1)], 'This is Wickwood, the first land. Touch its tower to see its stages.', '这里是灯芯林，第一片土地。点一下它的高塔，看看有哪些关卡。'],
    ['t', [girl(LOW), ...target([13, 665, 615, 110], ARROW.below)], 'Each stage is one floor of the tower. Touch the first one.', '每个关卡都是塔里的一层。点第一个。'],
    ['t', [girl(LOW), ...target([116, 622, 504, 86], ARROW.below)], 'A friend can walk with you and lend you strength. Take this one.', '朋友可以与你同行，借给你力量。就选这一位吧。'],
    ['', [girl(HIGH), ...tileTarget(...ROAD.monster1)], 'A monster bars the way. Touch it to see how strong it is.', '一只怪物挡住了去路。点它，看看它有多强。'],
    ['', [girl(HIGH), ...target(FIGHT)], 'You are stronger. Fight!', '你比它强。战斗吧！'],
    ['', [girl(HIGH), ...tileTarget(...ROAD.gem)], 'A red gem makes you hit harder. Walk over to pick it up.', '红宝石能让你打得更狠。走过去捡起来。'],
    ['', [girl(HIGH), ...tileTarget(...ROAD.monster2)], 'Another one. Touch it.', '又来一只。点它。'],
    ['', [girl(HIGH), ...target(FIGHT)], 'Fight it, too.', '也打倒它。'],
    ['', [girl(HIGH), ...tileTarget(...ROAD.box)], 'A chest! Touch it to see what it holds.', '一个宝箱！点它看看里面有什么。'],
    ['', [girl(LOW - 200), ...target(lifted(button(500, 380, 136, 60), 180), ARROW.below)], 'The gold lock opens the best chests. Open it: this time it costs you nothing.', '金锁能打开最好的宝箱。打开它：这次不花你一分钱。'],
    ['', [girl(HIGH), ...target(button(320, 420, 200, 72))], 'Well found. Close it and go on.', '找得好。关上它，继续前进。'],
    ['', [girl(LOW), ...tileTarget(...ROAD.boss)], 'The keeper of this floor waits ahead. Touch it.', '这一层的守卫就在前面。点它。'],
    ['', [girl(HIGH), ...target(lifted(FIGHT, 50))], 'It is strong, but so are you. Fight!', '它很强，但你也一样。战斗吧！'],
    ['', [girl(LOW), ...tileTarget(...ROAD.potion)], 'That hurt. A potion heals you: walk over to drink it.', '受伤了。药水能治好你：走过去喝下它。'],
    ['', [girl(LOW), ...tileTarget(...ROAD.exit)], 'The stairs lead out. Take them.', '楼梯通向外面。走上去吧。'],
    ['', [girl(LOW + 120), ...target(button(320, 60, 200, 72))], 'The floor is yours, and so is what you found on it. Let us go back.', '这一层是你的了，找到的东西也都归你。我们回去吧。'],
    ['b', [girl(LOW), ...target(tab(160))], 'Now put on what you found. Open your bag.', '现在把找到的东西穿上。打开你的背包。'],
    ['t', [girl(LOW - 120), ...target([134, 536, 480, 96], ARROW.below)], 'A weapon! Touch it to look at it.', '一把武器！点它看看。'],
    ['', [girl(HIGH), ...target(button(92, 78, 136, 60), ARROW.below)], 'Better than bare hands. Wear it.', '总比赤手空拳强。装备上吧。'],
    ['b', [girl(LOW), ...target(tab(53))], 'Good. Now let us go home.', '很好。现在我们回家。'],
    ['b', [girl(LOW), ...target(tab(267))], 'From here, the world map leads back to the towers. Open it.', '从这里，世界地图带你回到高塔。打开它。'],
    ['', [girl(LOW, true)], 'That is all I can teach you today. A gift waits for you; the next lamp is yours to light.', '今天我能教你的就这些了。有一份礼物等着你；下一盏灯由你自己点亮。'],
  ],
  2: [
    ['', [girl(LOW, true), ...frame([30, 200, 580, 560])], 'This is the arena. Other lamplighters wait here to test you, one duel at a time.', '这里是竞技场。别的掌灯人在这里等着与你一对一较量。'],
    ['', [girl(LOW, true), ...frame([30, 760, 580, 90])], 'Every win raises your rank. The higher you stand, the more honour you earn each day.', '每赢一场，排名就会上升。站得越高，每天得到的荣誉越多。'],
    ['', [girl(LOW, true)], 'Here is something to start with. Good luck in the sand!', '先收下这个作为开始。祝你在沙场上好运！'],
  ],
  3: [
    ['', [girl(LOW, true), ...frame([40, 440, 560, 300])], 'Training makes your hero stronger for good. Each round shifts Strength, Dexterity and Vitality a little.', '训练能让你的英雄永久变强。每一轮都会让力量、敏捷和体质有些变化。'],
    ['', [girl(HIGH), ...target(button(470, 334, 200, 72))], 'The gem training gives the best rounds. Train with gems: this one is on me.', '宝石训练的结果最好。用宝石训练吧：这一次算我的。'],
    ['', [girl(LOW), ...target(button(320, 116, 200, 72))], 'A fine round. Keep it.', '这一轮不错。保存下来。'],
    ['', [girl(LOW, true)], 'Come back whenever you have coins to spare. A stronger hero climbs faster.', '有余钱就回来训练。英雄越强，爬塔越快。'],
  ],
  4: [
    ['', [girl(LOW - 200, true), ...frame([20, 230, 600, 470])], 'Lore uses the points that stages give you. Each level lasts forever.', '科技使用关卡给你的科技点。每一级都永久有效。'],
    ['', [girl(LOW - 120), ...target([448, 560, 136, 60])], 'Raise your attack first. This level is free.', '先提升攻击。这一级免费。'],
    ['', [girl(LOW - 200, true)], 'Come back whenever you have points to spend.', '有了科技点就回来看看。'],
  ],
  5: [
    ['', [girl(LOW - 200), ...target(button(110, 800, 112, 112), ARROW.left)], 'Mastery sharpens each part of your gear. Pick the Head slot to see what it adds.', '精通能强化装备的每个部位。选头部，看看它能带来什么。'],
    ['', [girl(LOW - 200, true)], 'Raising mastery costs coins, and the effect grows with every level.', '提升精通要花金币，效果随等级越来越强。'],
  ],
  6: [
    ['', [girl(LOW, true), ...frame([10, 130, 620, 600])], 'These are your friends. Each day you may wish each of them well, and every wish brings you wish points too.', '这些是你的朋友。每天可以为每位朋友送上一次祝福，每一次你也能得到祝福点。'],
    ['', [girl(LOW, true)], 'Wish points buy companions\' help and other treasures. Friends make the climb lighter.', '祝福点可以换取同伴的帮助和其他宝物。有朋友，攀登会轻松许多。'],
  ],
  7: [
    ['t', [girl(LOW - 120), ...target([134, 536, 480, 96], ARROW.below)], 'Your gear is too weak for that floor. Touch your weapon.', '你的装备太弱，打不过那一层。点你的武器。'],
    ['', [girl(HIGH), ...target(button(92, 158, 136, 60))], 'Enhancing makes a piece stronger. Let us try.', '强化能让装备变强。我们来试试。'],
    ['', [girl(HIGH), ...target(button(320, 196, 172, 72), ARROW.below)], 'Gems make an enhancement certain. Enhance with gems: this one is free.', '用宝石强化一定成功。用宝石强化吧：这一次免费。'],
    ['', []],
    ['', [girl(HIGH, true)], 'Stronger already! Whenever a floor is too hard, enhanced gear is the way up.', '已经更强了！哪一层太难，强化过的装备就能帮你上去。'],
  ],
  8: [
    // The guide stands over the values, clear of the pieces and of the materials that she speaks of.
    ['', [girl(575, true), ...frame([30, 600, 580, 230]), ...frame([40, 200, 560, 190])], 'Evolving turns a piece into a finer one, using another piece and materials.', '进化会用另一件装备和材料，把装备变成更好的一件。'],
    // The guide stands high here, clear of the materials that she speaks of.
    ['', [girl(HIGH, true), ...frame([40, 200, 560, 190])], 'An evolved piece keeps its enhancement. The materials drop on the tower\'s floors.', '进化后的装备会保留强化等级。材料会在塔里掉落。'],
  ],
  9: [
    ['b', [girl(LOW), ...sideTarget([538, 12, 88, 88], ARROW.left, 1)], 'This floor is long. Open the tower\'s tools.', '这一层很长。打开塔里的工具。'],
    ['b', [girl(LOW), ...sideTarget([6, 20, 80, 80], ARROW.right, -1)], 'Quick battle skips the fight scenes. Turn it on.', '快速战斗会跳过战斗画面。打开它。'],
    ['', [girl(LOW, true)], 'Now fights are over in a blink. You can turn it off here again.', '现在战斗一眨眼就结束了。在这里还可以再关掉。'],
  ],
  10: [
    ['t', [girl(LOW), ...filterTarget([15, 709, 62, 66])], 'You carry better gear than you wear. Show that kind of gear.', '你带着比身上更好的装备。只看这一类装备。'],
    ['t', [girl(LOW - 120), ...target([134, 536, 480, 96], ARROW.below)], 'This one is stronger than yours. Touch it.', '这一件比你身上的强。点它。'],
    ['', [girl(HIGH), ...target(button(92, 78, 136, 60), ARROW.below)], 'Wear it.', '装备上。'],
    ['t', [girl(LOW), ...target([488, 646, 136, 56], ARROW.below)], 'Old gear only fills your bag. Touch Sell… to pick what you no longer need.', '旧装备只会塞满背包。点“选择出售”，挑出用不着的。'],
    ['t', [girl(LOW - 120), ...target([532, 556, 60, 60], ARROW.left)], 'Tick the plain piece.', '勾选这件普通的装备。'],
    ['t', [girl(LOW), ...target([488, 646, 136, 56], ARROW.below)], 'Now sell what you ticked.', '现在卖掉勾选的装备。'],
    ['', [girl(LOW - 200), ...target(button(450, 348, 200, 72))], 'Yes, sell it.', '对，卖掉它。'],
    ['', [girl(LOW, true)], 'A tidy bag is a light bag. What you outgrow is worth coins, and the best you find is worth wearing.', '整洁的背包才轻便。用不上的能换金币，找到最好的就穿上。'],
  ],
};

// The steps that tell the server as they show. The first lesson's floor counts as cleared once it is won, so that the
// stage list shows the next stage from then on.
const SYNCED = { 1: [17] };

/** Whether a step asks for an action: it has a target, and no Next. A step has one way on, never both. */
function asksForAction(part, id, elements) {
  const action = elements.some(([kind]) => kind === 'Mask');
  const next = elements.some(([kind, values]) => kind === 'Girl' && values.btn > 0);
  if (action && next) throw new Error(`lessons.mjs: step ${id} of lesson ${part} has both a target and a Next`);
  return action;
}

function steps(part, list) {
  return list.map(([offset, elements], index) => {
    const id = index + 1;
    const next = id === list.length ? -1 : id + 1;
    const attributes = {
      id,
      next,
      touch: asksForAction(part, id, elements) ? 'true' : undefined,
      sync: SYNCED[part]?.includes(id) ? 'true' : undefined,
      offset: { t: 'top', b: 'bottom' }[offset],
    };
    return element('Step', attributes, elements.map(([kind, values]) => element(kind, values)).join(''));
  });
}

export function lessonContent(_catalogue, _sourceDir) {
  const parts = Object.entries(LESSONS).map(([part, list]) =>
    `  ${element('Part', { id: part }, `\n    ${steps(Number(part), list).join('\n    ')}\n  `)}`);
  const group = element('Group', { name: 'part' }, `\n${parts.join('\n')}\n`);
  const texts = Object.entries(LESSONS).flatMap(([part, list]) =>
    list.flatMap(([, , en, zh], index) =>
      en ? [text('NewerString', `ls_text_${part}_${index + 1}_0`, en, zh, 'tools/content/lessons.mjs')] : []));
  return { tables: { 'config/Lesson.xml': [group] }, texts };
}
