// What surrounds an item or a piece of equipment: quality frames, the selection, stars and sockets.
import {
  EQUIPMENT_TONES, INK, QUALITY_TONES, TONES, at, bevelled, box, circle, cornerPiece, darken, glow, glowing, inCorners,
  innerShade, line, medallion, mottled, picture, radial, range, rays, rect, scaled, shaded, slotFrame, star, stroke, trim,
} from '../kit/index.mjs';

const SIZE = 380;
const CENTRE = SIZE / 2;

function equipmentGround(material) {
  const [light, middle, dark] = material;
  const ground = rect(0, 0, SIZE, SIZE, 0, radial([darken(middle, 0.3), darken(dark, 0.2), darken(dark, 0.72)], { radius: 0.7 }));
  return [
    ground,
    mottled(ground, INK, 0.25),
    rays(CENTRE, CENTRE, 230, light, 16, 0.22),
    glow(CENTRE, CENTRE, 150, light, 0.25),
    innerShade(SIZE, SIZE, 14, 4, '#05030cb0', 16),
    trim(SIZE, SIZE, 2, 4, material, 15),
    inCorners(SIZE, SIZE, at(-2, -2, scaled(1.5, cornerPiece(material, material)))),
  ];
}

/** Ten stars, one for each enhancement level, so that a bar's tenths uncover whole stars. */
const starStrip = (name, fill) =>
  picture(name, 300, 32, range(0, 9).map((i) => {
    const shape = (paint, more) => star(15 + 30 * i, 17, 13, 6.4, 5, paint, more);
    return [shape(INK, stroke(INK, 3)), fill ? bevelled(1, shape(fill)) : shape('#3a3458')];
  }));

const selection = glowing(TONES.gold[1], 2,
  box(84, 84, 6, 8, 'none', stroke(TONES.gold[0], 2)),
  inCorners(84, 84, line('M6 22V13Q6 6 13 6H22', '#ffffff', 4)));

export default [
  Object.entries(QUALITY_TONES).map(([quality, material]) =>
    picture(`item_quality_${quality}.png`, 112, 112, slotFrame(112, material))),
  Object.entries(EQUIPMENT_TONES).map(([name, material]) =>
    picture(`equip_bg_${name}.jpg`, SIZE, SIZE, equipmentGround(material), { density: 1 })),
  picture('touxiang_line.png', 84, 84, selection),
  starStrip('img_13.png', shaded('gold')),
  starStrip('img_16.png', shaded(['#fff0d0', '#ff6a4a', '#c01840'])),
  starStrip('img_14.png'),
  picture('xiangqian_b_hole.png', 120, 120, [
    star(60, 60, 59, 44, 4, shaded('gold'), stroke(INK, 1.5)),
    medallion(120, 'night', 'bronze'),
    circle(60, 60, 44, radial([[0.55, '#00000000'], [1, '#000000c0']], { y: 0.56 })),
  ]),
];
