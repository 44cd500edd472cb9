// The account's dialogs: the signs of sharing, inviting and following, the marks of the sign-in providers and of the
// mail, and the two faces of a binding's button (bind, unbind).
import { buttonFace, icon, medallion, picture } from '../kit/index.mjs';

// A disc with a sign, as on the sex marks of the avatars, but large enough to stand beside a line of text.
const sign = (name, material, size = 88) => [
  medallion(size, material, 'gold'),
  icon(name, 'silver', { size: size * 0.6, x: size / 2, y: size / 2 }),
];

const GREEN = ['#8fe08a', '#3f9c46', '#1c5a24'];

export default [
  picture('icon_share_feed.png', 88, 88, sign('bugle-call', 'ruby')),
  picture('icon_share_invite.png', 88, 88, sign('shaking-hands', 'emerald')),
  picture('icon_share_follow.png', 56, 56, icon('thumb-up', 'gold', { size: 56 })),
  picture('icon_link_fb.png', 88, 88, sign('dove', 'sapphire')),
  picture('icon_link_gp.png', 88, 88, sign('eagle-emblem', 'ruby')),
  picture('icon_link_mail.png', 88, 88, sign('envelope', 'amber')),
  // Not bound: a green slab that invites; bound: a red one that undoes. The bag's quick sale and the lucky bag wear the
  // red one when they cannot be used, drawn in grey (Button::setGrayWhenDisabled), as a disabled button looks.
  picture('anniu_putongduan_up.png', 120, 72, buttonFace(120, 72, GREEN)),
  picture('anniu_putongduan_un.png', 120, 72, buttonFace(120, 72, ['#f0705f', '#c42f36', '#72101f'])),
];
