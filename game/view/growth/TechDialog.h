// Lore: three technologies (attack, defence, life), each raised a level at a time with lore points. The dialog
// lists them as rows with the points in hand; a row checks its gates and asks the server.
#pragma once

#include <map>

#include "engine/Forward.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Dialog.h"
#include "game/view/growth/GrowthRules.h"

namespace velmora {

class TechDialog;

class TechItem : public Node {
public:
    static constexpr float kHeight = 154;
    static constexpr int kLesson = 4;

    static Ref<TechItem> create(int type, TechDialog* dialog);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh();
    void playLevelAnim();
    void onBtnUpgrade();

    int getType() const { return mType; }
    growth::TechRow getRow() const;

    Sprite* mIcon = nullptr;
    Label *mName = nullptr, *mLevel = nullptr, *mDesc = nullptr, *mNeedTitle = nullptr, *mNeed = nullptr;
    Button* mBtnUpgrade = nullptr;

private:
    void _animFinish();

    int mType = 0;
    TechDialog* mDialog = nullptr;
};

class TechDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void setUpgradeType(int type) { mUpgradeType = type; }
    TechItem* getItem(int type) const;

    Label *mTitle = nullptr, *mCurTP = nullptr, *mName = nullptr;
    Button* mBtnClose = nullptr;
    ScrollView* mScrollView = nullptr;

private:
    void _onUpgraded();

    std::map<int, TechItem*> mItems;
    int mUpgradeType = 0;
};

} // namespace velmora
