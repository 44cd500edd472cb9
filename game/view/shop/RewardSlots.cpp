/*
 * Builds the picture of one reward part on a node of its own and later sends such nodes flying to
 * their targets. `hasRewardPart` is the test to make first, because `addRewardSlot` does not
 * repeat it. The nodes belong to the holder, and `flySlots` pairs them with their flights by
 * index, so both arrays must share one order.
 */
#include "game/view/shop/RewardSlots.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/core/text/NumberText.h"
#include "game/data/tables/records/Rewards.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"

namespace velmora {
namespace {

constexpr float kSlotScale = 1.5f, kEquipScale = 0.148f, kItemScale = 0.5f, kTicketScale = 0.7f;
// Measured from the slot node's origin, so that moving the node moves the whole slot.
constexpr Vec2 kIconAt{-28, -28}, kPictureAt{0, 8}, kAmountAt{0, -17};
constexpr float kAmountFontSize = 16;
constexpr Color kAmountColor{254, 251, 0};
constexpr int kTappable = 1;
constexpr float kJumpSeconds = 0.4f, kFlySeconds = 0.4f, kFlyScale = 0.3f;

void addAmount(Node& slot, const char* picture, float scale, int amount) {
    Sprite* icon = slot.addChild(Sprite::create(picture));
    icon->setPosition(kPictureAt);
    icon->setScale(scale);
    Label* label = slot.addChild(Label::create(gTQCommaPrint(amount), kDefaultFont, kAmountFontSize));
    label->setPosition(kAmountAt);
    label->setColor(kAmountColor);
}

} // namespace

bool hasRewardPart(const FirstRecharge& reward, RewardSlot slot) {
    switch (slot) {
    case RewardSlot::Equip: return reward.equip.templateId > 0;
    case RewardSlot::Coins: return reward.coin > 0;
    case RewardSlot::Tickets: return reward.chip > 0;
    case RewardSlot::Item: return !reward.items.empty();
    }
    // Reached only by a value outside the enum.
    return false;
}

// The node is returned even when its icon could not be created; the slot then shows its ground
// alone.
Node* addRewardSlot(Node& holder, const FirstRecharge& reward, RewardSlot slot, int touchPriority) {
    Node* node = holder.addChild(Node::create());
    Sprite* ground = node->addChild(Sprite::create("reward_bg.png"));
    ground->setScale(kSlotScale);
    switch (slot) {
    case RewardSlot::Equip: {
        // The reward is const, so the base info is loaded into a copy.
        EquipInfo piece = reward.equip;
        piece.loadBaseInfo();
        Ref<EquipIcon> icon = EquipIcon::create();
        if (!icon) break;
        icon->setUserData(kTappable);
        icon->setPosition(kIconAt);
        icon->setInfo(&piece, true, EquipDetailType::Info, EquipIconGemShowType::Filled);
        icon->setScale(kEquipScale);
        icon->setBtnPriority(touchPriority);
        node->addChild(icon);
        break;
    }
    case RewardSlot::Coins: addAmount(*node, "icon_coin.png", 1, reward.coin); break;
    case RewardSlot::Tickets: addAmount(*node, "choujiang_xiaochouma.png", kTicketScale, reward.chip); break;
    case RewardSlot::Item: {
        // Only the first item is shown. The list must not be empty, which `hasRewardPart` tells
        // beforehand.
        const ObjectCount& item = reward.items.front();
        Ref<ItemCount> icon = ItemCount::create(item.id, item.count, false);
        if (!icon) break;
        icon->setPosition(kIconAt);
        icon->setScale(kItemScale);
        icon->mIcon->setTouchPriority(touchPriority);
        node->addChild(icon);
        break;
    }
    }
    return node;
}

void flySlots(const std::array<Node*, kRewardSlots>& slots, const SlotFlights& flights, float holderY) {
    for (int i = 0; i < kRewardSlots; ++i) {
        // Parts that the reward lacks may be left null.
        if (!slots[i]) continue;
        const SlotFlight& flight = flights[i];
        // The target moves into the holder's coordinates in height alone: a target y of 600 with
        // the holder at 200 becomes 400.
        const Vec2 target{flight.target.x, flight.target.y - holderY};
        // The jump is relative to where the slot stands, while the move ends at a fixed point. The
        // whole flight takes 0.8 s, and the node is then hidden, not removed.
        slots[i]->runAction(act::sequence(
            act::jumpBy(kJumpSeconds, flight.jump, flight.height),
            act::spawn(act::scaleTo(kFlySeconds, kFlyScale), act::moveTo(kFlySeconds, target)), act::hide()));
    }
}

} // namespace velmora
