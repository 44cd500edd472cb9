// The light of the login card's prize of the day and of the next one, the flames beside its title, and the bags of
// the evolution kits, one for each quality.
import { FLAME, glow, icon, particles, picture, rays, sparkle } from '../kit/index.mjs';

const KIT = 120;
const kit = (quality, material, light) =>
  picture(`buy_icon_s_${quality}.png`, KIT, KIT, [
    glow(KIT / 2, KIT / 2, KIT / 2, light, 0.45),
    icon('swap-bag', material, { size: 96, x: KIT / 2, y: KIT / 2 + 4 }),
    sparkle(88, 30, 9, '#fff8d0'),
  ]);

export default [
  picture('login_light.png', 170, 170, [rays(85, 85, 85, '#ffe08a', 12, 0.7), glow(85, 85, 60, '#ffd476', 0.6)]),
  picture('login_bluelight.png', 150, 150, [glow(75, 75, 75, '#6fb8ff', 0.8), glow(75, 75, 40, '#cfe8ff', 0.5)]),
  particles('fire.plist', FLAME),
  kit(1, 'gold', '#ffe08a'),
  kit(2, 'ember', '#ffb070'),
  kit(3, 'emerald', '#b2f58c'),
];
