// "i%d.png" and "i%d.jpg": materials, jewels and usable items. A run of usable items shares one picture.
import { at, lettering, medallion, picture, radial, rect, thing } from '../kit/index.mjs';
import { CONTENT } from './catalogue.mjs';

const SIZE = 96;
// A JPEG has no transparency, so it brings the ground of the slot that it is shown in.
const SLOT_GROUND = rect(0, 0, SIZE, SIZE, 0, radial(['#463c86', '#1c1640'], { y: 0.42, radius: 0.65 }));

/** A jewel's level, on a small disc in the lower right corner. */
function levelBadge(level) {
  const metal = level > 6 ? 'gold' : 'silver';
  return at(SIZE - 34, SIZE - 34, medallion(32, 'night', metal), lettering(String(level), 16, 16.5, 20, metal));
}

function draw(item) {
  const quality = item.level ? Math.ceil(item.level / 2) + (item.level === 10 ? 1 : 0) : item.q;
  const emblem = item.level ? levelBadge(item.level) : '';
  // A jewel grows with its level, so that a row of them reads at a glance.
  const scale = item.level ? 0.66 + item.level * 0.034 : 1;
  return [item.picture.endsWith('.jpg') && SLOT_GROUND, thing(item.icon, item.color, quality, SIZE, { emblem, scale, seed: item.id })];
}

export default CONTENT.items
  .filter((item) => item.named)
  .map((item) => picture(`item/${item.picture}`, SIZE, SIZE, draw(item)));
