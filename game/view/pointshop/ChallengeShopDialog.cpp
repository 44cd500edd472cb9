/*
 * Shows the stock of one of two point shops and keeps it current. Opening fixes the shop,
 * subscribes to the answers of the shop commands and asks for a list if the stored one is empty or
 * out of date. Answers are not read here: the lists, balances and refresh times come from the
 * proxies, and a notification just triggers a redraw from them. The per-frame update runs the
 * countdown and asks again once the refresh time has passed, until a new time arrives or a list
 * request is refused.
 */
#include "game/view/pointshop/ChallengeShopDialog.h"

#include <cmath>

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/shop/ShopCommands.h"
#include "game/net/social/RankCommands.h"
#include "game/view/common/Renewal.h"
#include "game/view/pointshop/ChallengeBuyItem.h"

namespace velmora {

LAYOUT_CLASS(ChallengeShopDialog);

namespace {

constexpr int kPerLine = 3;

std::int64_t now() {
    return World::shared().now();
}

} // namespace

// Card 4 is the second card of the second line: x = 33 + 1 * 192 = 225, y = -2 * 256 = -512.
Vec2 shopCardAt(int n) {
    const int line = n / kPerLine;
    return {ChallengeShopDialog::kFirstX + static_cast<float>(n % kPerLine) * ChallengeShopDialog::kCellWidth,
            -static_cast<float>(line + 1) * ChallengeShopDialog::kLineHeight};
}

float shopListHeight(int count) {
    // Rounds up, so a started line counts in full: 4 cards make 2 lines and a height of 2 * 256 -
    // 2 = 510. No cards give 0, not -2.
    const int lines = (count + kPerLine - 1) / kPerLine;
    return lines == 0 ? 0 : static_cast<float>(lines) * ChallengeShopDialog::kLineHeight - 2;
}

bool isShownOffer(const PvpBuyItemInfo& offer) {
    // The cost type serves as an index into the costs, so an offer whose price list is too short
    // for it is left out.
    return offer.count > 0 && !offer.items.empty() && static_cast<int>(offer.costType) < offer.costs.size();
}

void ChallengeShopDialog::bind(layout::Binder& b) {
    b.member("mScrollView", mScrollView);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnBg1", mBtnBg1);
    b.member("mBtnBg2", mBtnBg2);
    b.member("mTime", mTime);
    b.member("mTimeTitle", mTimeTitle).text("RefreshTime");
    b.member("mNoneTip", mNoneTip).text("NoneItemSell");
    b.member("mNodeIcon", mNodeIcon);
    b.member("mRefreshNode", mRefreshNode);
    b.member("mRefreshCost", mRefreshCost);
    b.member("mBtnRefresh", mBtnRefresh).text("Refresh");
    b.member("mTitle", mTitle).text("AshShop");
    b.member("mAsh", mAsh);
    b.action("onBtnClose", &ChallengeShopDialog::onBtnClose);
    b.action("onBtnBg1", [] {});
    b.action("onBtnBg2", [] {});
    b.action("onBtnRefresh", &ChallengeShopDialog::onBtnRefresh);
}

void ChallengeShopDialog::onLoaded() {
    // Any value other than kBossShop opens the honour shop. The choice is copied, so changing
    // msShopID later does not switch a dialog already open.
    mShop = msShopID == kBossShop ? kBossShop : kHonourShop;
    // A purchase redraws through _refresh() directly, which leaves the player's scroll position
    // alone as long as the number of lines stays the same.
    observe(this, {"PvpBuyItem", "WBBuyItem"}, [this] {
        showToast(tr("164"));
        _refresh();
    });
    observe(this, {"PvpRefreshShop", "GetSelfInfo", "PvpGetShop", "WBGetShop", "WBRefreshShop"},
            &ChallengeShopDialog::_redrawFromTop);
    // A refused list stops the asking of every frame; the next opening asks again.
    observe(this, {kNetError}, [this](const NotificationObserver& seen) {
        // Errors of other commands, such as a failed purchase, leave the asking on.
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        if (error && (error->cmd == "PvpGetShop" || error->cmd == "WBGetShop")) mAsking = false;
    });
    // The cards get a holder of their own, so a redraw can remove them all at once and move them
    // as one.
    mRows_ = mScrollView->getContainer()->addChild(make<Node>());
    const StaticShop& prices = StaticShop::shared();
    mRefreshCost->setString(gTQCommaPrint(mShop == kBossShop ? prices.wbShopRefreshMoney : prices.pvpShopRefreshMoney));
    mNodeIcon->removeAllChildren();
    mNodeIcon->addChild(Sprite::create(mShop == kBossShop ? "icon_wb.png" : "icon_ash.png"));
    // An empty list is asked for here even before its refresh time, because update() looks at the
    // time alone.
    if (now() >= _refreshTime() || _offers().empty()) _askList();
    scheduleUpdate();
}

const std::vector<PvpBuyItemInfo>& ChallengeShopDialog::_offers() const {
    return mShop == kBossShop ? GlobalProxy::shared().wbShop : ChallengeProxy::shared().pvpShop;
}

std::int64_t ChallengeShopDialog::_refreshTime() const {
    return mShop == kBossShop ? GlobalProxy::shared().wbShopRefreshTime : ChallengeProxy::shared().pvpShopRefreshTime;
}

void ChallengeShopDialog::_askList() {
    if (mShop == kBossShop)
        getWBShop();
    else
        pvpGetShop();
}

void ChallengeShopDialog::_redrawFromTop() {
    // Zero differs from the line count of any list with cards, which makes _refresh() scroll to
    // the top.
    mLines = 0;
    mSavedOffset = {};
    _refresh();
}

std::string_view ChallengeShopDialog::_listCmd() const {
    return mShop == kBossShop ? "WBGetShop" : "PvpGetShop";
}

void ChallengeShopDialog::_refresh() {
    // The honour points come with every load; the medals are unknown until an answer tells them.
    const GlobalProxy& global = GlobalProxy::shared();
    const bool pointsKnown = mShop != kBossShop || global.wbCoinKnown;
    mAsh->setVisible(pointsKnown);
    if (pointsKnown)
        mAsh->setString(gTQCommaPrint(mShop == kBossShop ? global.wbCoin : ChallengeProxy::shared().pvpCoin));
    // mRows holds plain pointers to the children of mRows_, so the two are emptied together and
    // getRows() keeps no pointer to a removed card.
    mRows.clear();
    mRows_->removeAllChildren();
    // Read before the container is resized below, so that it is the place the player had scrolled
    // to.
    mSavedOffset = mScrollView->getContentOffset();
    int drawn = 0;
    for (const PvpBuyItemInfo& offer : _offers()) {
        if (!isShownOffer(offer)) continue;
        const Ref<ChallengeBuyItem> row = ChallengeBuyItem::create(offer);
        row->setAnchorPoint({0, 0});
        // Placed by the number drawn, not by the index in the list, so skipped offers leave no
        // holes.
        row->setPosition(shopCardAt(drawn));
        mRows.push_back(mRows_->addChild(row));
        ++drawn;
    }
    const float height = shopListHeight(drawn);
    const int lines = (drawn + 2) / 3;
    // Card positions run downward from 0, so the holder is raised by the list's height. With 4
    // cards the height is 510 and the first line stands at 510 - 256 = 254.
    mRows_->setPosition({0, height});
    mScrollView->setPosition(kViewAt);
    mScrollView->setContainerSize({kListWidth, height});
    mScrollView->setViewSize({kListWidth, kViewHeight});
    if (lines != mLines) {
        mLines = lines;
        // Brings the top of the list to the top of the view: a height of 1022 gives an offset of
        // 770 - 1022 = -252.
        mScrollView->setContentOffset({0, kViewHeight - height});
    } else {
        mScrollView->setContentOffset(mSavedOffset);
    }
    _showNoneTip();
}

// Nothing for sale only by a list that came: one on its way or that could not be had says nothing of it.
void ChallengeShopDialog::_showNoneTip() {
    // Counts cards drawn, not offers received, so a list whose offers are all sold out shows the
    // tip too.
    mNoneTip->setVisible(mRows.empty() && listCame(_listCmd()));
}

void ChallengeShopDialog::update(float) {
    showRenewal(*mTime, *mTimeTitle, static_cast<double>(_refreshTime() - now()), _listCmd());
    // Repeated here because the list's arrival state can change without a redraw.
    _showNoneTip();
    if (mAsking && now() > _refreshTime()) _askList();
}

// Sends the request and draws nothing; the new stock appears when PvpRefreshShop or WBRefreshShop
// is notified.
void ChallengeShopDialog::onBtnRefresh() {
    const StaticShop& prices = StaticShop::shared();
    if (!gCheckMoney(mShop == kBossShop ? prices.wbShopRefreshMoney : prices.pvpShopRefreshMoney)) return;
    if (mShop == kBossShop)
        refreshWBShop();
    else
        pvpRefreshShop();
}

} // namespace velmora
