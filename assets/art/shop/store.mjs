// The store's own pictures: the VIP bar and privilege panels, the monthly card, the ground of a reward slot, the
// wheel ticket, and the lettering of the first-purchase and open-test offers.
import {
  INK, TONES, alpha, at, barFill, barTrough, box, darken, diagonal, glow, icon, lettering, localized, picture,
  plate, rays, sparkle, stroke, text, trim, vertical,
} from '../kit/index.mjs';

/** A privilege panel: dark velvet in a bronze frame, or lit and gilded for the player's own level. */
const privilegePanel = (own) => [
  plate(96, 96, own ? ['#5a3a9a', '#3a2470', '#1e1240'] : ['#2a2250', '#1c1640', '#100c26'], own ? 'gold' : 'bronze', 16),
  own && glow(48, 20, 40, '#ffd476', 0.35),
  trim(96, 96, 3, 16, own ? 'gold' : 'bronze', own ? 3.5 : 2),
];

/** The card: a gilded seal of the moon on a charter, grey while it does not run. */
function card(running) {
  const ground = running ? ['#fff4d0', '#f0d49a', '#b08040'] : ['#d8d4e0', '#a8a2b8', '#5c566e'];
  const seal = running ? 'gold' : 'silver';
  return [
    running && rays(90, 60, 70, alpha('#ffe08a', 1), 12, 0.45),
    running && glow(90, 60, 70, '#ffd476', 0.5),
    at(20, 14, [box(140, 92, 0, 10, diagonal(...ground), stroke(INK, 2.5)), trim(140, 92, 4, 8, seal, 2)]),
    icon('moon', seal, { size: 62, x: 90, y: 58 }),
    lettering('30', 90, 92, 20, running ? 'ruby' : 'silver'),
    running && sparkle(146, 28, 9, '#fff8d0'),
  ];
}

/** A ticket of the wheel: a notched slip with a star. */
const ticket = [
  at(4, 10, [
    `<path d="M0 4Q0 0 4 0H36Q40 0 40 4V10Q36 14 40 18V24Q40 28 36 28H4Q0 28 0 24V18Q4 14 0 10Z" fill="${INK}"/>`,
  ]),
  at(4, 10, [
    `<path d="M1.5 5Q1.5 1.5 5 1.5H35Q38.5 1.5 38.5 5V10.5Q34.5 14 38.5 17.5V23Q38.5 26.5 35 26.5H5Q1.5 26.5 1.5 23V17.5Q5.5 14 1.5 10.5Z" fill="${diagonal(...TONES.ruby)}"/>`,
  ]),
  icon('star-formation', 'gold', { size: 24, x: 24, y: 24 }),
];

const banner = (words, width, height, size, material) => [
  glow(width / 2, height / 2, height * 0.9, '#ffd476', 0.35),
  lettering(words, width / 2, height / 2, size, material, { fit: width - 20 }),
];

const plain = (words, width, height, size) => [text(words, width / 2, height / 2, size, '#f4e9d0')];

export default [
  // Violet digits run across the bar, so it is pale.
  picture('progress_vip_bar.png', 300, 26, [barTrough(300, 26, '#dcd6ec'), at(3, 3, barFill(294, 20, ['#fffbe0', '#ffe98a', '#f0b73e']))]),
  picture('vip_9gong.png', 96, 96, privilegePanel(false)),
  picture('vip_9gong_dangqian.png', 96, 96, privilegePanel(true)),
  picture('yueka_icon.png', 180, 120, card(true)),
  picture('yueka_icon_b.png', 180, 120, card(false)),
  picture('reward_bg.png', 80, 80, [
    box(80, 80, 2, 14, vertical('#3a2e6e', '#161032'), stroke(darken(TONES.bronze[2], 0.4), 2)),
    trim(80, 80, 2, 14, 'bronze', 2.5), glow(40, 30, 30, '#ffd476', 0.25),
  ]),
  picture('choujiang_xiaochouma.png', 48, 48, ticket),
  localized('first_recharge_text1.png', 520, 80, ['First Purchase Gift', '首充大礼', '首充大禮'], (w) => banner(w, 520, 80, 54, 'gold')),
  localized('first_recharge_text2.png', 520, 56,
    ['Buy any gems once, and all of this is yours', '首次购买任意钻石，即可获得以下奖励', '首次購買任意鑽石，即可獲得以下獎勵'],
    (w) => plain(w, 520, 56, 24)),
  localized('first_recharge_text3.png', 520, 44, ['— and your first gems count twice —', '——首次购买的钻石加倍——', '——首次購買的鑽石加倍——'],
    (w) => [lettering(w, 260, 22, 24, 'ruby', { fit: 500 })]),
  localized('opentest_bg_title.png', 440, 80, ['Open Test Gift', '公测礼包', '公測禮包'], (w) => banner(w, 440, 80, 50, 'gold')),
  localized('opentest_bg_text.png', 440, 56, ['Thank you for testing with us', '感谢您参与公测', '感謝您參與公測'],
    (w) => plain(w, 440, 56, 24)),
];
