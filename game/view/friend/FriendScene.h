// The friend list: the friends as rows, the count against the cap, the wish points and the player's own code, with an
// entry that sends a request by code and a button that buys more slots.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class NineSlice;
class ListView;
class TextInput;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class FriendItem;
class MainMenu;
class UserInfo;

class FriendScene : public Layer {
public:
    static constexpr Vec2 kCodeBoxAt{415, 742};
    static constexpr Size kCodeBoxSize{170, 30};
    static constexpr float kListWidth = 640;

    void bind(layout::Binder& b);
    void onLoaded();

    void refresh();
    void onBtnAdd();
    void onBtnBuy();
    void onBtnBack();

    // The row of that friend, while it is built (in view or just ahead); null otherwise.
    FriendItem* rowOf(int friendIndex) const;

    Label *mLimitTitle = nullptr, *mLimit = nullptr, *mPointTitle = nullptr, *mPoint = nullptr, *mIDTitle = nullptr,
          *mFIDTitle = nullptr, *mFID = nullptr, *mNoneTip = nullptr;
    Button *mBtnAdd = nullptr, *mBtnBuy = nullptr, *mBtnBack = nullptr, *mBtnBg = nullptr;
    ListView* mScrollView = nullptr;
    NineSlice* mScrollBg = nullptr;
    Node* mTopNode = nullptr;
    TextInput* mCodeBox = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;

private:
    void _refreshCount();
    void _refreshPoint();
    void _refreshFriend();
    void _refreshWishBtn();
    void _buyFriend();
    void _onWish(int points);
    int _slotPrice() const;
    // The friend that a row of the list shows.
    static int _friendAt(int row);
};

} // namespace velmora
