// The grounds and frames behind the Panel and Sprite styles.
import {
  INK, TONES, alpha, at, box, cabochon, divider, glow, horizontal, inCorners, innerShade, medallion, metal, mottled,
  ornateFrame, parchment, path, picture, plate, radial, rect, ribbon, slotFrame, stroke, trim, velvet, vertical, well,
} from '../kit/index.mjs';

const panel = (name, width, height, draw) => picture(name, width, height, draw(width, height));

const studs = (width, height) => inCorners(width, height, path('M3 20V8Q3 3 8 3H20L14 9H9V14Z', metal('gold'), stroke(INK, 1)));

const rail = (width, y) => [rect(0, y - 1, width, 7, 0, INK), rect(0, y, width, 5, 0, metal('gold'))];

function barGround(width, height) {
  const ground = rect(0, 0, width, height, 0, vertical([0, '#3b3378'], [0.4, TONES.indigo[1]], [1, TONES.indigo[2]]));
  return [ground, mottled(ground, INK, 0.3, 0.04)];
}

// The values lie on the upper 76 units; the strip below them is for the ticker.
const header = (width, height) => [
  rect(0, 76, width, height - 76, 0, vertical([0, '#0b081ce0'], [0.65, '#0b081ca0'], [1, '#0b081c00'])),
  barGround(width, 72),
  rail(width, 71),
];

const tabBar = (width, height) => [
  rect(0, 0, width, 10, 0, vertical('#05030c00', '#05030c90')),
  at(0, 10, barGround(width, height - 10)),
  rail(width, 9),
];

const highlightedRow = (width, height) => [
  plate(width, height, ['#7a5cb8', '#4d3790', '#2a1c5c'], 'gold'),
  innerShade(width, height, 5, 10, alpha(TONES.gold[1], 0.5), 7),
];

const fadingStrip = (color) => horizontal([0, alpha(color, 0)], [0.25, color], [0.75, color], [1, alpha(color, 0)]);

const heading = (width, height) => [
  rect(0, 2, width, height - 4, 0, fadingStrip('#0d0a20c0')),
  [1, height - 2.5].map((y) => rect(0, y, width, 1.5, 0, fadingStrip(TONES.gold[1]))),
];

const field = (width, height) => [well(width, height, 9, '#0d0a20'), trim(width, height, 1, 9, 'bronze', 2)];

const badge = (width, height) => [
  box(width, height, 1.5, height / 2, vertical(...TONES.ruby), stroke(INK, 3)),
  box(width, height, 2.5, height / 2 - 2.5, 'none', stroke(TONES.gold[0], 1.6)),
];

export default [
  panel('ui_dialog.png', 320, 320, (w, h) => ornateFrame(w, h, velvet)),
  panel('ui_dialog_parchment.png', 320, 320, (w, h) => ornateFrame(w, h, parchment, 'sapphire')),
  panel('ui_panel.png', 192, 192, (w, h) => [velvet(w, h, 4, 8, 'night'), trim(w, h, 3, 8), studs(w, h)]),
  panel('ui_parchment.png', 192, 192, (w, h) => [parchment(w, h, 4), trim(w, h, 3, 8), studs(w, h)]),
  panel('ui_banner.png', 400, 80, ribbon),
  panel('ui_banner_blue.png', 400, 80, (w, h) => ribbon(w, h, ['#5a7fdc', '#2f469e', '#171f58'])),
  panel('ui_heading.png', 400, 44, heading),
  panel('ui_inset.png', 64, 64, well),
  panel('bg_45.png', 64, 64, well), // the frame of a piece in a list of spoils
  panel('ui_inset_parchment.png', 64, 64, (w, h) => well(w, h, 10, '#a0703a30', '#fffaf0', '#7a4a2660')),
  panel('ui_card.png', 128, 128, (w, h) => [plate(w, h, 'indigo', 'bronze', 8), studs(w, h)]),
  panel('ui_row.png', 128, 112, plate),
  panel('ui_row_highlighted.png', 128, 112, highlightedRow),
  panel('ui_row_parchment.png', 128, 112, (w, h) => [parchment(w, h, 3, 12), trim(w, h, 3, 12, 'bronze', 2)]),
  panel('ui_pill.png', 80, 40, (w, h) => [well(w, h, 19, '#0d0a20d8'), trim(w, h, 1, 19, 'bronze', 1.5)]),
  panel('bg_21.png', 36, 36, (w, h) => [box(w, h, 1, 10, '#0d0a20ec'), trim(w, h, 1, 10, '#d9a84e', 1.5)]),
  panel('ui_badge.png', 32, 32, badge),
  panel('ui_field.png', 60, 48, field),
  panel('ui_field_parchment.png', 60, 48, (w, h) => [well(w, h, 9, '#fffaea', '#ffffff', '#7a4a2670'), trim(w, h, 1, 9, 'bronze', 2)]),
  panel('ui_header.png', 640, 120, header),
  panel('ui_tab_bar.png', 640, 120, tabBar),
  panel('ui_divider.png', 480, 14, (w, h) => divider(w, h, '#d9a84e')),
  panel('ui_divider_parchment.png', 480, 14, (w, h) => divider(w, h, '#8a5a2c')),
  panel('ui_slot.png', 112, 112, (w, h) => box(w, h, 4, 10, radial(['#463c86', '#1c1640'], { y: 0.42, radius: 0.65 }))),
  panel('ui_portrait_frame.png', 112, 112, (size) => slotFrame(size, 'bronze')),
  panel('ui_medallion.png', 96, 96, (size) => medallion(size)),
  picture('ui_glow.png', 256, 256, glow(128, 128, 128, '#ffffff'), { density: 1 }),
  picture('xinxi_tishi01.png', 28, 28, cabochon(14, 14, 12, 'ruby')),
  picture('greendot.png', 28, 28, cabochon(14, 14, 12, 'emerald')),
  picture('blank.png', 8, 8, '', { density: 1 }),
];
