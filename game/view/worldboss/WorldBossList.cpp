/*
 * Lists damage rankings under two tabs. A tab's handler plays a sound and calls _select, which
 * switches buttons and titles, stores mCurTab and calls refresh; refresh clears mListNode and
 * builds every row again from GlobalProxy. Since mCurTab decides both the source list and the row
 * measures, it has to be set before refresh runs.
 */
#include "game/view/worldboss/WorldBossList.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/net/social/FriendCommands.h"

namespace velmora {

LAYOUT_CLASS(WorldBossList);

namespace {

constexpr std::string_view kTabSound = "sound/snd_btn_01.mp3";
constexpr float kFontSize = 22, kMedalScale = 0.7f;
constexpr float kButtonX = 320, kRankX = 100, kIconX = 465, kIconGap = 5;
constexpr std::array<const char*, 3> kMedals{"yxb_diyiming.png", "yxb_dierming.png", "yxb_disanming.png"};

// Where a tab's rows go.
struct RowLook {
    // The y values count downwards from mListNode, hence the negative firstY; nameX and hurtX are
    // columns within a row.
    float firstY, stepY, height, nameX, hurtX;
};
constexpr RowLook kCurrentRows{-25, 58, 50, 250, 450}, kLastRows{-30, 66, 60, 210, 360};

Ref<Label> label(const std::string& text) {
    return Label::create(text, kDefaultFont, kFontSize);
}

} // namespace

void WorldBossList::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mTab1", mTab1).text("WBRankTab1");
    b.member("mTab2", mTab2).text("WBRankTab2");
    b.member("mTitle1", mTitle1);
    b.member("mRankTitle", mRankTitle).text("RankTitle");
    b.member("mNameTitle", mNameTitle).text("Name");
    b.member("mHurtTitle", mHurtTitle).text("HurtTitle");
    b.member("mTitle2", mTitle2);
    b.member("mRankTitleO", mRankTitleO).text("RankTitle");
    b.member("mNameTitleO", mNameTitleO).text("Name");
    b.member("mHurtTitleO", mHurtTitleO).text("HurtTitle");
    b.member("mRewardTitleO", mRewardTitleO).text("AwardTitle");
    b.member("mSelfInfo", mSelfInfo);
    b.member("mMyHurt", mMyHurt).text("MyHurt");
    b.member("mListNode", mListNode);
    b.action("onBtnClose", &WorldBossList::onBtnClose);
    b.action("onTab1", &WorldBossList::onTab1);
    b.action("onTab2", &WorldBossList::onTab2);
}

// Sets the starting tab without _select, so no rows are built here; that is left to refresh.
void WorldBossList::onLoaded() {
    mCurTab = kCurrent;
    mTab1->setEnabled(false); // the chosen tab is the disabled one
}

void WorldBossList::onTab1() {
    playSound(kTabSound);
    _select(kCurrent);
}

void WorldBossList::onTab2() {
    playSound(kTabSound);
    _select(kLast);
}

void WorldBossList::_select(Tab tab) {
    // The chosen tab's button is disabled, so it cannot be pressed again, and the other one is
    // enabled.
    mTab1->setEnabled(tab != kCurrent);
    mTab2->setEnabled(tab != kLast);
    mTitle1->setVisible(tab == kCurrent);
    mTitle2->setVisible(tab == kLast);
    mSelfInfo->setVisible(tab == kCurrent);
    mCurTab = tab;
    refresh();
}

void WorldBossList::refresh() {
    mListNode->removeAllChildren();
    const GlobalProxy& global = GlobalProxy::shared();
    const bool last = mCurTab == kLast;
    const auto& rows = last ? global.wbRankOld : global.wbRank;
    const RowLook& look = last ? kLastRows : kCurrentRows;
    // Each row lies stepY below the one before: -25, -83, -141 on the current tab, -30, -96, -162
    // on the last one.
    float y = look.firstY;
    // The rank is the place in the list, not a field of the entry, so the lists must arrive
    // already sorted.
    int rank = 1;
    for (const WorldBossHistory& entry : rows) {
        Node* row = mListNode->addChild(Node::create());
        row->setPosition({0, y});
        // Copied out so that the lambda holds the number by value. A reference to the entry could
        // dangle if GlobalProxy's list were replaced before the row is tapped.
        const int gid = entry.gid;
        const auto button = Button::create("yxb_yiban.png", {this, [gid](Button&) { getInfo(gid); }});
        button->setActionName("onBtnRow");
        button->setTag(gid);
        button->setPreferredSize({550, look.height});
        button->setPositionX(kButtonX);
        row->addChild(button);

        // Ranks 1 to 3 take kMedals[0] to kMedals[2]; from rank 4 on the number is written
        // instead. ssize is signed, as rank is.
        if (rank <= std::ssize(kMedals)) {
            const auto medal = Sprite::create(kMedals[rank - 1]);
            medal->setScale(kMedalScale);
            medal->setPositionX(kRankX);
            row->addChild(medal);
        } else {
            row->addChild(label(gTQCommaPrint(rank)))->setPositionX(kRankX);
        }
        row->addChild(label(entry.name))->setPositionX(look.nameX);
        row->addChild(label(gTQCommaPrint(entry.hurt)))->setPositionX(look.hurtX);
        if (last) {
            const auto icon = Sprite::create("icon_wb.png");
            icon->setPositionX(kIconX);
            const float iconWidth = icon->getContentSize().width;
            row->addChild(icon);
            const auto award = label(gTQCommaPrint(entry.award));
            // Anchored at its left edge, so awards of different lengths all start at the same x
            // beside the icon: with an icon 40 wide, 465 + 20 + 5 = 490.
            award->setAnchorPoint({0, 0.5f});
            award->setPositionX(kIconX + iconWidth / 2 + kIconGap);
            row->addChild(award);
        }
        y -= look.stepY;
        ++rank;
    }
    // Outside the loop, so the player's own damage is written even when the list is empty.
    mMyHurt->setString(formatText("%s: %s", tr("MyHurt"), gTQCommaPrint(global.wbHurt)));
}

} // namespace velmora
