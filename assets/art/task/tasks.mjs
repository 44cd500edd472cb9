// The task panel's rows, its current-task block and check boxes, and the daily goals' rows and icons.
import {
  INK, QUALITY_TONES, TONES, alpha, at, box, frame, icon, innerShade, medallion, pad, parchment, picture, plate, range,
  sheet, stroke, trim, vertical,
} from '../kit/index.mjs';

/** A row of a list of tasks: indigo at rest, violet and gold when chosen. */
/** A picture without transparency stands on the panel's own velvet at its corners. */
const ground = (width, height) => box(width, height, 0, 0, TONES.indigo[2]);

const taskRow = (width, height, chosen) => [
  ground(width, height),
  plate(width, height, chosen ? ['#7a5cb8', '#4d3790', '#2a1c5c'] : 'indigo', chosen ? 'gold' : 'bronze', 10),
  chosen ? innerShade(width, height, 4, 8, alpha(TONES.gold[1], 0.45), 6) : [],
];

/** The current task's block: stone while it runs, warm gold once it can be collected. */
const taskBlock = (width, height, material, edge) => [
  ground(width, height),
  plate(width, height, material, edge, 14),
  innerShade(width, height, 5, 10, alpha(TONES[edge][0], 0.25), 8),
];

const checkBox = (ticked) => [
  box(48, 48, 4, 10, vertical('#2a2258', '#120d2c'), stroke(TONES.bronze[1], 3)),
  ticked ? icon('check-mark', 'emerald', { size: 40, x: 24, y: 24 }) : [],
];

/** The daily goals: the icon of each goal type, from 1. */
const GOAL_ICONS = [
  ['castle', 'silver'], ['crowned-skull', 'ruby'], ['crossed-swords', 'amethyst'], ['sword-clash', 'sapphire'],
  ['anvil-impact', 'ember'], ['anvil', 'iron'], ['two-coins', 'gold'], ['cut-diamond', 'teal'],
  ['weight-lifting-up', 'emerald'], ['skills', 'lemon'], ['hot-meal', 'amber'], ['roast-chicken', 'crimson'],
  ['teapot', 'rose'],
];

const goalIcon = ([name, material]) => [medallion(80, 'night', 'bronze'), icon(name, material, { size: 56, x: 40, y: 40 })];

const dailyRow = (width, height, ready) =>
  ready
    ? [plate(width, height, ['#8a6a2a', '#5c4216', '#2e1f08'], 'gold', 12), innerShade(width, height, 5, 10, alpha(TONES.gold[0], 0.4), 8)]
    : [parchment(width, height, 3, 12), trim(width, height, 3, 12, 'bronze', 2), box(width, height, 3, 12, alpha(INK, 0.55))];

export default [
  picture('renwu_zhengchang.jpg', 596, 96, taskRow(596, 96, false), { density: 1 }),
  picture('renwu_xuanzhong.jpg', 596, 96, taskRow(596, 96, true), { density: 1 }),
  picture('renwu_lingqu.jpg', 550, 135, taskBlock(550, 135, 'stone', 'bronze'), { density: 1 }),
  picture('renwu_wancheng.jpg', 550, 135, taskBlock(550, 135, ['#9c7a2c', '#6a4c16', '#34240a'], 'gold'), { density: 1 }),
  picture('renwu_xuankuang.png', 48, 48, checkBox(false)),
  picture('renwu_xuankuang_ok.png', 48, 48, checkBox(true)),
  picture('renwu_zhankai.png', 40, 40, icon('scroll-unfurled', QUALITY_TONES[3], { size: 40 })),
  picture('daily_task_bg.png', 612, 121, dailyRow(612, 121, false), { density: 1 }),
  picture('daily_task_reward.png', 612, 121, dailyRow(612, 121, true), { density: 1 }),
  sheet('dailytask.plist', range(1, GOAL_ICONS.length).map((type) => frame(`dtc_${pad(type, 2)}.png`, 80, 80, at(0, 0, goalIcon(GOAL_ICONS[type - 1])))), { density: 2 }),
];
