// The panel of another player's page: name, level, avatar with VIP badge, honour title, the three battle values and
// the pieces he wears. It draws the `OtherDetailInfo` held as its user data; the friend's page embeds it too.
#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class CreditIcon;
class EquipIcon;
class UserImage;

class OtherDetailContent : public Node {
public:
    static constexpr int kSlotCount = 8; // equipment types 0 to 7

    void bind(layout::Binder& b);
    virtual void refresh();

    EquipIcon* getSlotIcon(int type) const { return mIcons.at(type); }

    Label *mName = nullptr, *mLevel = nullptr, *mAttack = nullptr, *mDefense = nullptr, *mLife = nullptr;
    UserImage* mAvatar = nullptr;
    CreditIcon* mCreditIcon = nullptr;
    std::array<EquipIcon*, kSlotCount> mIcons{}; // by equipment type
};

} // namespace velmora
