// The strip behind a line of a conversation. The heap of coins that a box can hold is the prize picture of the
// rewards (menu/rewards.mjs).
import { picture, plate } from '../kit/index.mjs';

export default [picture('bg_pve_conversation.png', 610, 130, plate(610, 130, 'indigo', 'bronze', 8))];
