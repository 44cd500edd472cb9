/*
 * Lays out one VIP level's privileges and sizes the row to fit them. `setLevel` must come before
 * `refresh`, which rebuilds everything from the level, and the parent can read the finished height
 * from the content size afterwards. The layout runs upwards: privilege lines first, then the title
 * line, then the background.
 */
#include "game/view/shop/VipItem.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/StringUtil.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {

LAYOUT_CLASS(VipItem);

namespace {

constexpr const char *kOwnBackground = "vip_9gong_dangqian.png", *kBackground = "vip_9gong.png";

} // namespace

Ref<VipItem> VipItem::create() {
    return layout::create<VipItem>();
}

void VipItem::bind(layout::Binder& b) {
    b.member("mTitle1", mTitle1);
    b.member("mTitle2", mTitle2);
    b.member("mLevel", mLevel);
    b.member("mBg", mBg);
}

void VipItem::refresh() {
    // The lines of an earlier refresh are taken out first, or they would remain beneath the new
    // ones.
    for (Label* line : mLines)
        if (line->getParent() == this) line->removeFromParent();
    mLines.clear();

    const bool own = mVipLevel == UserProxy::shared().getVipLevel();
    mTitle1->setString(tr(own ? "VipTitle1" : "VipTitle3"));
    mTitle2->setString(tr(own ? "VipTitle2" : "VipTitle4"));
    mBg->setImage(own ? kOwnBackground : kBackground);
    mLevel->setTexture(formatText("VIP%d.png", mVipLevel));

    // The lines are laid from the bottom up, so the last privilege is taken first.
    const std::vector<std::string> privileges = StringUtil::split(trId("Vip_%d", mVipLevel), "|");
    float y = kFirstLineY;
    for (auto line = privileges.rbegin(); line != privileges.rend(); ++line) {
        Label* label = addChild(Label::create(*line, kDefaultFont, kLineFontSize));
        label->setHorizontalAlignment(HAlign::Left);
        label->setAnchorPoint({0, 0});
        label->setPosition({kLineX, y});
        label->setColor(kLineColor);
        mLines.push_back(label);
        y += label->getContentSize().height + kLineGap;
    }

    // The titles and the badge read as one line above the privileges.
    const float titleX = mTitle1->getPosition().x, titleWidth = mTitle1->getContentSize().width;
    // The badge is measured after its texture is set and with its scale, since the content size
    // alone ignores scaling.
    const Size badge{mLevel->getContentSize().width * mLevel->getScaleX(),
                     mLevel->getContentSize().height * mLevel->getScaleY()};
    mTitle1->setPositionY(y);
    mTitle2->setPositionY(y);
    mLevel->setPosition({titleX + titleWidth + kTitleGap + badge.width / 2, y + badge.height / 2 + 2});
    // The first title keeps the x from the layout, and the badge and second title are placed after
    // it, so a longer translation moves them along.
    mTitle2->setPositionX(titleX + titleWidth + kTitleGap + badge.width + kTitleGap);

    const float height = y + mTitle1->getContentSize().height + kBottomPadding;
    mBg->setContentSize({kWidth, height});
    // The background is placed by its centre, hence half the height: it then spans from 0 to the
    // top of the row.
    mBg->setPositionY(height / 2);
    setContentSize({kWidth, height});
}

} // namespace velmora
