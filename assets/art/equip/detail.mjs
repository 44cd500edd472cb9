// The work on a piece of equipment: the lock, the recast locks, the evolve arrow and burst, and the ground under a
// refining price.
import {
  BURST, INK, TONES, circle, icon, particles, picture, plate, radial, rect, stroke, turned, well,
} from '../kit/index.mjs';

/** The lock button beside a piece: a bronze plate with the padlock shut or open, sunk a little when pressed. */
function lockPlate(shut, pressed) {
  const size = 64;
  const sink = pressed ? 2 : 0;
  return [
    rect(0, 0, size, size, 0, TONES.indigo[1]),
    plate(size, size, pressed ? 'night' : 'indigo', shut ? 'gold' : 'bronze', 12),
    icon(shut ? 'padlock' : 'padlock-open', shut ? 'gold' : 'silver', { size: 44, x: 32, y: 32 + sink }),
  ];
}

/** A recast lock: a medallion with the padlock. */
const recastLock = (shut) => [
  circle(36, 36, 32, radial([shut ? '#6a3a1c' : '#243052', INK], { radius: 0.7 }), stroke(shut ? TONES.gold[1] : TONES.silver[2], 3)),
  icon(shut ? 'padlock' : 'padlock-open', shut ? 'gold' : 'silver', { size: 46, x: 36, y: 36 }),
];

export default [
  picture('zhuanbei_suo_up.jpg', 64, 64, lockPlate(true, false)),
  picture('zhuanbei_suo_down.jpg', 64, 64, lockPlate(true, true)),
  picture('zhuanbei_kaisuo_up.jpg', 64, 64, lockPlate(false, false)),
  picture('zhuanbei_kaisuo_down.jpg', 64, 64, lockPlate(false, true)),
  picture('recast_lock_close.png', 72, 72, recastLock(true)),
  picture('recast_lock_open.png', 72, 72, recastLock(false)),
  picture('xilian_jiantou.png', 48, 32, turned(-90, 24, 16, icon('plain-arrow', 'gold', { size: 32, x: 24, y: 16 }))),
  picture('choujiang_baoshi_lan.jpg', 130, 44, [rect(0, 0, 130, 44, 0, INK), well(130, 44, 10, '#142048', '#6d8fd855')]),
  particles('shengjie02.plist', {
    ...BURST, maxParticles: 120, duration: 0.4, emissionRate: 300, speed: 220, lifespan: 1.4,
    startColor: '#fff0a0ff', endColor: '#ff803000', positionVarianceX: 60, positionVarianceY: 60,
  }),
];
