// The rows of the mailbox, one class for each kind of mail: a notice, a friend request, a wish (given, or earned by
// helping in battle) and a reward mail. Each keeps its own copy of its mail, and its alerts carry the mail's index, so
// that none calls back into a row that a redraw has replaced.
#pragma once

#include "engine/base/Lifetime.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/social/Messages.h"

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

class MessageRow : public Node {
public:
    static constexpr float kHeight = 182;

    // Letters of one kind share a kind of row, which a list reuses for any of them.
    static int kindOf(const MessageInfo& message);
    // Null for a kind that has no row.
    static Ref<MessageRow> createOfKind(int kind);

    void setMessage(const MessageInfo& message) { mMessage = message; }
    const MessageInfo& getMessage() const { return mMessage; }
    void setScrollView(ScrollView* view);
    virtual void refresh() = 0;

protected:
    // The avatar, name and level of the sender, for the rows that show them.
    void showSender(UserImage* avatar, Label* name, Label* level) const;
    // True when the touch that ends here dragged the list.
    bool dragged() const;
    static void askToDelete(int index);

    MessageInfo mMessage;
    Weak<ScrollView> mScrollView;
};

class NormalItem : public MessageRow {
public:
    void bind(layout::Binder& b);
    void refresh() override;
    void onBtnView();
    void onBtnDelect();

    Label *mName = nullptr, *mContent = nullptr;
    Button *mBtnView = nullptr, *mBtnDelect = nullptr;
};

class AddFriendItem : public MessageRow {
public:
    void bind(layout::Binder& b);
    void refresh() override;
    void onBtnAccept();
    void onBtnRefuse();

    UserImage* mAvatar = nullptr;
    Label *mName = nullptr, *mLevel = nullptr, *mContent = nullptr;
    Button *mBtnAccept = nullptr, *mBtnRefuse = nullptr;
};

class WishItem : public MessageRow {
public:
    void bind(layout::Binder& b);
    void refresh() override;
    void onBtnAccept();
    void onBtnDelect();
    // Static, as the alert may answer after a redraw has replaced the row.
    static void _onlyCharge(int index);
    static void _onekeyCharge();

    UserImage* mAvatar = nullptr;
    Label *mName = nullptr, *mLevel = nullptr, *mContent = nullptr;
    Button *mBtnAccept = nullptr, *mBtnDelect = nullptr;
};

class ActivityRewardItem : public MessageRow {
public:
    void bind(layout::Binder& b);
    void refresh() override;
    void onBtnReward();

    Label *mName = nullptr, *mContent = nullptr;
    Button* mBtnReward = nullptr;
};

// The other wishes in the box besides that one: a collect then asks whether to take them all.
int otherWishes(const std::vector<MessageInfo>& box, int index);

} // namespace velmora
