// Grounds and frames. All but the ribbon keep their ornament in the corners, so that they stretch as nine-slices.
import { INK, TONES, alpha, darken, lighten, tone } from './colors.mjs';
import { blurred, cabochon, diagonal, horizontal, metal, mottled, radial, shaded, shadowed, vertical } from './paint.mjs';
import { at, box, circle, clipped, diamond, inCorners, line, mirrored, path, rect, scaled, stroke } from './shapes.mjs';

/** A shadow (or a light) that falls inwards from the edge of a box. */
export const innerShade = (width, height, margin, radius, color, depth) =>
  clipped(box(width, height, margin, radius, '#000'),
    blurred(depth / 2, box(width, height, margin, radius, 'none', stroke(color, depth * 1.4))));

/** A metal band of `thickness` whose outer edge keeps `margin` from the picture's. */
export function trim(width, height, margin, radius, material = 'bronze', thickness = 4) {
  const [light, middle, dark] = tone(material);
  const band = (offset, paint, size) => box(width, height, margin + offset, radius - offset, 'none', stroke(paint, size));
  return [
    band(thickness / 2, darken(dark, 0.8), thickness + 2),
    band(thickness / 2, diagonal(light, middle, lighten(dark, 0.1), middle, dark), thickness),
    thickness > 3 && band(thickness * 0.3, alpha(light, 0.55), thickness / 5),
  ];
}

/** Gilded scrollwork for a top left corner, 60 units square, set with a stone. */
export function cornerPiece(material = 'gold', stone = 'ruby') {
  const wing = 'M8 3H38Q46 3 58 9Q46 10 42 15Q39 20 33 20Q37 15 32 14Q27 14 26 22L8 22Z';
  const edge = stroke(darken(tone(material)[2], 0.7), 1.4);
  const arm = [path(wing, metal(material), edge), line('M24 7.5H40', alpha('#ffffff', 0.55), 1.2)];
  return shadowed(1.2, arm, `<g transform="matrix(0 1 1 0 0 0)">${arm.join('')}</g>`,
    path('M2 2L21 5L30 30L5 21Z', diagonal(...tone(material)), edge), cabochon(14, 14, 6, stone));
}

export function parchment(width, height, margin = 0, radius = 8) {
  const [light, middle, dark] = TONES.parchment;
  const page = box(width, height, margin, radius, radial([light, middle], { radius: 0.7 }));
  return [
    page,
    mottled(page, dark, 0.2, 0.025),
    innerShade(width, height, margin, radius, alpha('#a0703a', 0.55), Math.min(14, height / 9)),
  ];
}

export function velvet(width, height, margin = 0, radius = 8, material = 'indigo') {
  const [light, middle, dark] = tone(material);
  const cloth = box(width, height, margin, radius, radial([lighten(middle, 0.04), middle, dark], { y: 0.3, radius: 0.95 }));
  return [cloth, mottled(cloth, light, 0.13, 0.025), innerShade(width, height, margin, radius, alpha(INK, 0.7), 12)];
}

/** A dialog's frame around `ground` (`velvet` or `parchment`), with room for its shadow. */
export const ornateFrame = (width, height, ground, stone = 'ruby') => [
  shadowed(2.5, box(width, height, 7, 12, INK)),
  ground(width, height, 12, 8),
  box(width, height, 21, 4, 'none', stroke(alpha(TONES.bronze[1], 0.55), 1.2)),
  trim(width, height, 7, 12, 'bronze', 8),
  inCorners(width, height, at(1, 1, cornerPiece('gold', stone))),
];

/** A raised card or list row. */
export function plate(width, height, material = 'indigo', edge = 'bronze', radius = 12) {
  const [light, middle, dark] = tone(material);
  return [
    shadowed(1.2, box(width, height, 3, radius, dark)),
    box(width, height, 3, radius, vertical([0, light], [0.35, middle], [1, darken(middle, 0.18)])),
    box(width, height, 7, radius - 4, 'none', stroke(vertical('#ffffff38', '#ffffff08'), 1)),
    trim(width, height, 3, radius, edge, 2),
  ];
}

/** A sunken area. */
export const well = (width, height, radius = 10, fill = '#0d0a20b8', edge = '#8d7fd055', shade = '#000000a0') => [
  box(width, height, 1, radius, fill),
  innerShade(width, height, 1, radius, shade, 4),
  box(width, height, 1, radius, 'none', stroke(vertical(alpha(edge, 0.12), edge), 1.5)),
];

/** A swallow-tailed banner; its ends take 84 units each. */
export function ribbon(width, height, material = 'crimson') {
  const [light, middle, dark] = tone(material);
  const [top, bottom] = [5, height - 18];
  const edge = stroke(darken(dark, 0.7), 2);
  const tail = `M4 ${top + 13}H62V${bottom + 11}H4L20 ${(top + bottom) / 2 + 12}Z`;
  const braid = (y) => rect(37, y, width - 74, 4, 1, shaded('gold'), stroke(darken(dark, 0.7), 1));
  return shadowed(1.8,
    mirrored(width, [
      path(tail, vertical(middle, dark), edge),
      line(`M13 ${top + 17.5}H40M13 ${bottom + 6.5}H44`, TONES.gold[1], 1.5),
      path(`M38 ${bottom}H62V${bottom + 11}Z`, darken(dark, 0.5), edge),
    ]),
    rect(38, top, width - 76, bottom - top, 2, vertical([0, light], [0.45, middle], [1, darken(middle, 0.35)]), edge),
    mirrored(width, [
      rect(38, top, 40, bottom - top, 0, horizontal(alpha(dark, 0.7), alpha(dark, 0))),
      diamond(56, (top + bottom) / 2, 6, shaded('gold'), stroke(dark, 1)),
    ]),
    braid(top), braid(bottom - 4));
}

/** A disc in a metal ring, filling a square of `size`. */
export function medallion(size, material = 'indigo', ring = 'gold') {
  const centre = size / 2;
  return [
    shadowed(size / 50, circle(centre, centre, size * 0.44, metal(ring), stroke(INK, 1.5))),
    circle(centre, centre, size * 0.37, radial(tone(material), { y: 0.25, radius: 0.8 }), stroke(alpha(INK, 0.8), 1.5)),
  ];
}

/** A rule that fades towards both ends, with a lozenge in the middle. */
export const divider = (width, height, color) => [
  rect(0, height / 2 - 1, width, 2, 0, horizontal(alpha(color, 0), color, color, alpha(color, 0))),
  diamond(width / 2, height / 2, height / 2 - 1, color),
  mirrored(width, diamond(width / 2 - height, height / 2, height / 4, color)),
];

/** The border of an item or a portrait, open in the middle, with a light of its colour along the inside. */
export const slotFrame = (size, material) =>
  scaled(size / 112,
    innerShade(112, 112, 5, 9, alpha(tone(material)[1], 0.5), 7),
    trim(112, 112, 2, 12, material, 4.5),
    inCorners(112, 112, path('M2 22V9Q2 2 9 2H22L17 8.5H12Q8.5 8.5 8.5 12V17Z', diagonal(...tone(material)), stroke(INK, 1))));
