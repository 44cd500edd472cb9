// The way in: the title screen's sky, logo and motes, the server badges, the loader's rings and the sex marks of the
// new character's avatars.
import {
  MOTES, TONES, alpha, arc, at, circle, glow, icon, landscape, lettering, localized, medallion, particles, picture,
  plate, polar, range, sparkle, stroke, tower, vignette,
} from '../kit/index.mjs';

// Dawn over the tower: warmer than the night backdrop, so that the title reads as a beginning.
const sky = landscape(640, 960, {
  sky: ['#120c36', '#4a2c74', '#d07a5c'], land: '#120a26', seed: 11, night: true, landmark: tower(452, 800, 720),
});

const logo = [
  glow(260, 92, 190, '#ffcf7a', 0.35),
  lettering('Velmora', 260, 88, 118, 'gold', { fit: 500 }),
  sparkle(62, 40, 16), sparkle(468, 130, 12), sparkle(404, 34, 9),
];

// A small plate with a word: "New", "Full" and "Hot" beside a server's name.
const badge = (material) => (words) => [
  plate(84, 34, material, 'gold', 10),
  lettering(words, 42, 17, 20, 'silver', { fit: 70 }),
];

// Two rings that the loader turns against each other.
const ring = (size, width, from, to) => [
  range(0, 29).map((i) => arc(size / 2, size / 2, size / 2 - width, from + (i * (to - from)) / 30, from + ((i + 1) * (to - from)) / 30,
    stroke(alpha(TONES.gold[0], 0.15 + i * 0.028), width * (0.4 + i / 40)))),
  glow(...polar(size / 2, size / 2, size / 2 - width, to), width * 2.2, TONES.gold[0]),
  circle(...polar(size / 2, size / 2, size / 2 - width, to), width * 0.6, '#ffffff'),
];

// A disc with the sign of a sex, worn in an avatar's corner.
const mark = (name, material) => [
  medallion(48, material, 'gold'),
  icon(name, 'silver', { size: 30, x: 24, y: 24 }),
];

export default [
  picture('bg_login.jpg', 640, 960, [sky, vignette(640, 960, 0.35)], { density: 1 }),
  picture('login_logo.png', 520, 180, logo),
  picture('login_crest.png', 120, 120, [glow(60, 60, 60, '#ffcf7a', 0.4), icon('castle', 'gold', { size: 96, x: 60, y: 62 })]),
  localized('denglu_new.png', 84, 34, ['New', '新服', '新服'], badge('emerald')),
  localized('denglu_full.png', 84, 34, ['Full', '爆满', '爆滿'], badge('crimson')),
  localized('denglu_hot.png', 84, 34, ['Hot', '火爆', '火爆'], badge('amber')),
  picture('loader_ring_1.png', 120, 120, ring(120, 6, -80, 200)),
  picture('loader_ring_2.png', 84, 84, ring(84, 5, 100, 330)),
  picture('avatar/yxb_nanxing.png', 48, 48, mark('male', 'sapphire')),
  picture('avatar/yxb_nvxing.png', 48, 48, mark('female', 'crimson')),
  particles('LogoParticle.plist', {
    ...MOTES, maxParticles: 36, positionVarianceX: 230, positionVarianceY: 60, speed: 18, startSize: 22,
    startColor: '#ffe6a8ff', endColor: '#ff9a4000',
  }),
];
