/*
 * Fills the gem-pack tab and switches it between pack rows and VIP privileges. onLoaded builds the
 * VIP bar and the rows once, then asks for the purchase list; price notifications only raise a
 * counter, and update redraws the rows when that counter has moved. The rows live under mPackNode
 * and the privileges in mScrollView, and _showBenefit shows one and hides the other. The privilege
 * list is built anew each time it is opened.
 */
#include "game/view/shop/BuyMoneyContent.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/platform/Bridge.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/support/Support.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/player/Sync.h"
#include "game/view/shop/BuyMoneyItem.h"
#include "game/view/shop/StoreRules.h"
#include "game/view/shop/VipItem.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(BuyMoneyContent);

namespace {

constexpr const char* kBarPicture = "progress_vip_bar.png";
constexpr float kBarFontSize = 20;
constexpr Color kBarTextColor{138, 67, 255};

} // namespace

Ref<BuyMoneyContent> BuyMoneyContent::create() {
    return layout::create<BuyMoneyContent>();
}

void BuyMoneyContent::bind(layout::Binder& b) {
    b.member("mVIPNode", mVIPNode);
    b.member("mBuyMore", mBuyMore);
    b.member("mSpriteVIPBar", mSpriteVIPBar);
    b.member("mSpriteToVIPLevel", mSpriteToVIPLevel);
    b.member("mProgressNode", mProgressNode);
    b.member("mBtnBenefit", mBtnBenefit).text("ViewBenefit");
    b.member("mScrollView", mScrollView);
    b.member("mContactTip", mContactTip).text("ContactTip");
    b.member("mBtnContact", mBtnContact).text("ContactCS");
    b.member("mBtnFree", mBtnFree).text("FreeGems");
    b.member("mFreeSprite", mFreeSprite);
    b.member("mUpgrade", mUpgrade);
    b.action("onBtnContact", &BuyMoneyContent::onBtnContact);
    b.action("onBtnFree", &BuyMoneyContent::onBtnFree);
    b.action("onBtnBenefit", &BuyMoneyContent::onBtnBenefit);
}

void BuyMoneyContent::onLoaded() {
    // The prices may come several times a frame; the rows are drawn again once, in the next update.
    observe(this, {"UpdateGooglePrice"}, [this] { ++mPricesReceived; });
    _buildVipBar();
    // Creates mPackNode, which update and _showBenefit use without a check, so it must run before
    // updates are scheduled.
    _buildPacks();

    const float contactY = UserProxy::shared().user.pay <= 0 ? kContactYNeverPaid : kContactYPaid;
    mBtnContact->setPositionY(contactY);
    mContactTip->setPositionY(contactY);

    scheduleUpdate();
    // Asked for last, when the price observer is registered and the rows exist to be redrawn.
    getPurchaseItemList();

    // The button and its picture appear only if the offerwall is on and the player's level is at
    // least 10.
    const bool freeGems = GlobalProxy::shared().offerwall && UserProxy::shared().user.level >= kFreeGemsFromLevel;
    mBtnFree->setVisible(freeGems);
    mFreeSprite->setVisible(freeGems);
    mUpgrade->setVisible(false);
    // Matches the initial mBenefitShown of false: the packs are seen first.
    mScrollView->setVisible(false);
}

void BuyMoneyContent::_buildVipBar() {
    const UserProxy& users = UserProxy::shared();
    const std::optional<VipBar> bar = vipBar(users.getVipLevel(), users.user.pay, StaticGlobal::shared().vips);
    // Without a VIP table there are no levels to reach.
    mVIPNode->setVisible(bar.has_value());
    // Leaving here keeps mProgress null, so any later use of it must allow for that.
    if (!bar) return;

    mProgress = mProgressNode->addChild(ProgressText::create(kBarPicture, kDefaultFont, kBarFontSize));
    mProgress->setMode(kValueOfMaximum);
    mProgress->label->setColor(kBarTextColor);
    mProgress->setRange(0, static_cast<float>(bar->maximum));
    mProgress->setPecent(static_cast<float>(bar->value));

    mBuyMore->setString(bar->topLevel ? tr("CurVipLevel") : tr("AgainBuy", gTQCommaPrint(bar->stillToPay)));
    mSpriteToVIPLevel->setTexture(formatText("VIP%d.png", bar->badgeLevel));
    // Anchored at the middle of its left edge, the badge keeps that edge in place when scaled.
    mSpriteToVIPLevel->setAnchorPoint({0, 0.5f});
    mSpriteToVIPLevel->setScale(kBadgeScale);
    // Depends on the text set above, because the label's width changes with it. A label at 100
    // that is 200 wide puts the badge at 305.
    mSpriteToVIPLevel->setPositionX(mBuyMore->getPosition().x + mBuyMore->getContentSize().width + kBadgeGap);
}

void BuyMoneyContent::_buildPacks() {
    mPackNode = addChild(Node::create());
    int k = 0;
    for (const int id : packsOnOffer()) {
        Ref<BuyMoneyItem> row = BuyMoneyItem::create(id);
        // A pack whose row cannot be made is skipped without advancing k, so positions and tags
        // stay contiguous. If the second of three fails, the others get tags 100 and 101. The loop
        // in update relies on this.
        if (!row) continue;
        row->setPosition({0, packRowY(k)});
        row->refresh();
        row->setTag(kFirstRowTag + k);
        mRows.push_back(mPackNode->addChild(row));
        ++k;
    }
}

void BuyMoneyContent::update(float) {
    // The counters differ only when prices have come since the last redraw. If received goes from
    // 2 to 5 within a frame, the rows are redrawn once and drawn becomes 5.
    if (mPricesReceived == mPricesDrawn) return;
    mPricesDrawn = mPricesReceived;
    // Goes through as many tags as mPackNode has children, 100 to 102 for three rows. A child of
    // another kind added to that node would widen the range, and the cast would pass over it.
    for (int tag = kFirstRowTag; tag < kFirstRowTag + static_cast<int>(mPackNode->getChildren().size()); ++tag)
        if (auto* row = dynamic_cast<BuyMoneyItem*>(mPackNode->getChildByTag(tag))) row->refresh();
}

void BuyMoneyContent::onBtnContact() {
    playClick();
    gSendMail(tr("BuyQuestion"));
}

void BuyMoneyContent::onBtnFree() {
    playClick();
    bridge::showOfferwall();
}

void BuyMoneyContent::onBtnBenefit() {
    playClick();
    _showBenefit();
}

void BuyMoneyContent::_showBenefit() {
    Node& list = *mScrollView->getContainer();
    // Emptied on closing as well as on opening, so reopening never adds to an earlier list and
    // uses the VIP level of that moment.
    list.removeAllChildren();
    mBenefitShown = !mBenefitShown;
    mBtnBenefit->setTitle(tr(mBenefitShown ? "Back" : "ViewBenefit"));
    mScrollView->setVisible(mBenefitShown);
    mPackNode->setVisible(!mBenefitShown);
    if (!mBenefitShown) return;

    const int vip = UserProxy::shared().getVipLevel();
    const int levels = static_cast<int>(StaticGlobal::shared().vips.size());
    std::vector<Ref<VipItem>> items;
    float height = 0;
    // Starts at the player's own level, or at 1 for a player without one: level 3 of 10 lists 3 to
    // 10. Levels are taken to run from 1 to the size of the table.
    for (int level = std::max(vip, 1); level <= levels; ++level) {
        Ref<VipItem> item = VipItem::create();
        if (!item) continue;
        item->setLevel(level);
        item->refresh();
        // Read after refresh, so that a size changed by the item's content is counted. The items
        // are held in a vector because none can be placed until the total height is known.
        height += item->getContentSize().height;
        items.push_back(item);
    }
    // The check for an empty list matters because size() is unsigned and 0 - 1 would wrap to a
    // huge number.
    if (!items.empty()) height += kBenefitGap * static_cast<float>(items.size() - 1);

    // Stacked from the top, the first level uppermost.
    float top = height;
    // Two items 120 and 80 high make a total of 210 with the gap; the first is placed at 90 and
    // the second at 0.
    for (const Ref<VipItem>& item : items) {
        top -= item->getContentSize().height;
        item->setPositionY(top);
        list.addChild(item);
        top -= kBenefitGap;
    }
    mScrollView->setContainerSize({kBenefitWidth, height});
    // The container is placed so that its top meets the top of the view, which opens the list at
    // its first level.
    mScrollView->setContentOffset({0, mScrollView->getViewSize().height - height});
}

} // namespace velmora
