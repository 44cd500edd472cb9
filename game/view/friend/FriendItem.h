// One friend in the friend list, or the helper on offer after a stage: avatar, name, level, when the friend was last
// seen and the button that wishes the friend well. The row keeps its own copy of the record.
#pragma once

#include "engine/base/Lifetime.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/social/FriendInfo.h"

namespace engine {
class Button;
class Label;
class ScrollView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class UserImage;

class FriendItem : public Node {
public:
    static constexpr float kHeight = 102;
    // Friends absent for longer show this many days.
    static constexpr int kMostDaysShown = 3;

    static Ref<FriendItem> create();

    void bind(layout::Binder& b);
    void setInfo(const FriendInfo& info) { mInfo = info; }
    const FriendInfo& getInfo() const { return mInfo; }
    void setScrollView(ScrollView* view);
    void refresh();
    void refreshWishBtn();
    void showWishBtn(bool shown);
    void showTime(bool shown);

    void onBtnWish();
    // Static, as the alert may answer after a redraw has replaced the row.
    static void _onlyWish(int gid);
    static void _onekeyWish();

    Label *mName = nullptr, *mLevel = nullptr, *mTime = nullptr;
    UserImage* mAvatar = nullptr;
    Button* mBtnWish = nullptr;

private:
    FriendInfo mInfo;
    Weak<ScrollView> mScrollView;
};

// Whether a wish asks first to wish everyone: more friends than those wished today and this one.
bool asksToWishAll(int friends, int wishedToday);

} // namespace velmora
