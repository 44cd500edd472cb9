// One companion on offer: avatar, name and level, the wish points that the choice brings and the attack and defence
// that the companion adds. The row is disabled while it is the one chosen.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/social/FriendInfo.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class UserImage;

class HelperItem : public Node {
public:
    static Ref<HelperItem> create(const FriendInfo& helper);

    void bind(layout::Binder& b);
    virtual void refresh();
    void select(bool tappable);
    void setTarget(Callback<HelperItem&> target) { mTarget = std::move(target); }
    void onBtnBg();

    const FriendInfo& getHelper() const { return mHelper; }

    Label *mName = nullptr, *mLevel = nullptr, *mPoint = nullptr, *mPointTitle = nullptr, *mAttack = nullptr,
          *mDefense = nullptr;
    UserImage* mAvatar = nullptr;
    Button* mBtnBg = nullptr;

private:
    FriendInfo mHelper;
    Callback<HelperItem&> mTarget;
};

} // namespace velmora
