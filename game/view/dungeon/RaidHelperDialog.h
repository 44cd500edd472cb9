// The call for help after a fight that left a goblin alive: the friends and strangers that the server offers, three
// to a row, each with a tick box, all ticked at first; Invite sends the ticked ones.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/dungeon/Raid.h"

namespace velmora {

class CheckBox;
class UserImage;

class RaidHelperItem : public Node {
public:
    static constexpr Size kSize{130, 130};
    static constexpr Vec2 kCheckAt{24, 23};

    static Ref<RaidHelperItem> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void setHelper(const RaidHelper& helper) { mHelper = helper; }
    const RaidHelper& getHelper() const { return mHelper; }
    void refresh();
    CheckBox* getCheckBox() const { return mCheck; }

    Label *mName = nullptr, *mLevel = nullptr;
    UserImage* mAvatar = nullptr;

private:
    RaidHelper mHelper;
    CheckBox* mCheck = nullptr;
};

class RaidHelperDialog : public Dialog {
public:
    static constexpr int kColumns = 3;
    static constexpr float kColumnStep = 162, kFirstX = 50, kRowGap = 40;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnInvite();

    const std::vector<RaidHelperItem*>& getRows() const { return mRows; }

    Label* mTitle = nullptr;
    Button *mBtnInvite = nullptr, *mBtnCancel = nullptr;
    ScrollView* mScrollView = nullptr;

private:
    void _rebuild();
    void _checkClick();

    std::vector<RaidHelperItem*> mRows;
};

} // namespace velmora
