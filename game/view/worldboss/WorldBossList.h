// The world boss's rankings: this boss's, with the player's own damage, and the last finished one's, with what each
// place earned. A row opens that player's page. Ten rows fit without scrolling.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class WorldBossList : public Dialog {
public:
    enum Tab { kCurrent = 0, kLast = 1 };

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onTab1();
    void onTab2();
    // Without a sound.
    void onBtnClose() { close(); }

    Tab getTab() const { return mCurTab; }

    Button *mBtnClose = nullptr, *mTab1 = nullptr, *mTab2 = nullptr;
    Node *mTitle1 = nullptr, *mTitle2 = nullptr, *mSelfInfo = nullptr, *mListNode = nullptr;
    Label *mRankTitle = nullptr, *mNameTitle = nullptr, *mHurtTitle = nullptr;
    Label *mRankTitleO = nullptr, *mNameTitleO = nullptr, *mHurtTitleO = nullptr, *mRewardTitleO = nullptr;
    Label* mMyHurt = nullptr;

private:
    void _select(Tab tab);

    Tab mCurTab = kCurrent;
};

} // namespace velmora
