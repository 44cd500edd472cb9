/*
 * Runs the lottery screen: a page for each tab, the prize wheel with its timed list, and the
 * exchange of gems for tickets. A roll starts the spin and sends the draw command; `update` then
 * steps the highlight and watches the shop proxy's `lotteryResult` for the answer. Once the spin
 * rests on that cell, a short delay leads to `_delayFinish`, which announces the prize and frees
 * the wheel. `mRolling` spans the roll from press to announcement, whereas the spin turns idle as
 * soon as the highlight stops, so the guards look at both. A refusal or an unusable reply ends the
 * roll without a prize.
 */
#include "game/view/shop/LotteryScene.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/NetController.h"
#include "game/net/NetErrors.h"
#include "game/net/shop/LotteryCommands.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/Renewal.h"
#include "game/view/common/UserInfo.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/home/MainMenu.h"
#include "game/view/shop/FLotteryContent.h"

namespace velmora {

LAYOUT_CLASS(LotteryScene);
LAYOUT_CLASS(LotteryContent);
LAYOUT_CLASS(BuyChipDialog);

namespace {

constexpr const char* kNormalCell = "choujiang_normal_kuai.jpg";
constexpr const char* kLitCell = "choujiang_gaoliang_kuai.jpg";
constexpr float kAmountFontSize = 24, kAmountRise = 26;

ShopProxy& shop() {
    return ShopProxy::shared();
}

// The picture of a gem or coin prize, by type from 5.
const char* amountPicture(int type) {
    constexpr const char* kPictures[] = {"choujiang_baoshi03.png", "choujiang_baoshi02.png", "choujiang_baoshi01.png",
                                         "choujiang_tongbi03.png", "choujiang_tongbi02.png", "choujiang_tongbi01.png"};
    // Type 5 takes the first picture and type 10 the sixth; for any other type the null makes
    // `_prizeNode` build nothing.
    return type >= 5 && type <= 10 ? kPictures[type - 5] : nullptr;
}

// One draw of the wheel asks before it spends: a new list for gems, or tickets from the exchange.
void askForNewList() {
    // Read once and captured by value, so the price that the alert names is the one that its
    // button checks.
    const int price = StaticShop::shared().lottery.refresh;
    showAlert({.text = formatText(tr("RefreshLotteryTip"), gTQCommaPrint(price)),
               .onOk = {[price] {
                   if (gCheckMoney(price)) refreshLotteryList();
               }},
               .okLabel = tr("Refresh")});
}

void askForTickets() {
    showAlert({.text = tr("TicketsEnoughTip"),
               .onOk = {[] { Framework::shared().popup("BuyChipDialog"); }},
               .okLabel = tr("Exchange")});
}

} // namespace

void LotteryScene::bind(layout::Binder& b) {
    b.member("mContainer", mContainer);
    b.member("mTab1", mTab1).text("Lottery");
    b.member("mTab2", mTab2).text("FriendLottery");
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.member("mTopNode", mTopNode);
    b.member("mRectBg", mRectBg);
    b.member("mHole", mHole);
    b.action("onTab1", &LotteryScene::onTab);
    b.action("onTab2", &LotteryScene::onTab);
}

// The layout pins the header and the tabs to the top, the tab bar to the bottom, and stretches the ground.
void LotteryScene::onLoaded() {
    refresh();
}

void LotteryScene::onCleanup() {
    // The tab is static and outlives the scene; without this reset the next scene would open on
    // the tab left last.
    msCurTab = LotteryTab::Wheel;
    Layer::onCleanup();
}

void LotteryScene::onTab(Button& tab) {
    // Without this check any other sender would count as the friend tab, since the line below
    // tests for `mTab1` alone.
    if (&tab != mTab1 && &tab != mTab2) return;
    playClick();
    changeTab(&tab == mTab1 ? LotteryTab::Wheel : LotteryTab::Friend);
}

void LotteryScene::changeTab(LotteryTab tab) {
    msCurTab = tab;
    refresh();
}

// Rebuilds the page from nothing, so a page keeps no state of its own across a change of tab.
void LotteryScene::refresh() {
    mContainer->removeAllChildren();
    const bool wheel = msCurTab == LotteryTab::Wheel;
    // Both branches are turned into `Ref<Node>` because the conditional needs one common type.
    Ref<Node> content = wheel ? Ref<Node>(LotteryContent::create()) : Ref<Node>(FLotteryContent::create());
    mContent = content ? mContainer->addChild(content) : nullptr;
    mHole->setVisible(wheel);
    // The open tab's button is off, so pressing it again cannot throw away the page and build it
    // anew.
    mTab1->setEnabled(!wheel);
    mTab2->setEnabled(wheel);
}

Ref<LotteryContent> LotteryContent::create() {
    return layout::create<LotteryContent>();
}

void LotteryContent::bind(layout::Binder& b) {
    b.member("mTime", mTime);
    b.member("mTimeTitle", mTimeTitle).text("RefreshSpin");
    b.member("mCost", mCost);
    b.member("mCostTitle", mCostTitle).text("RollCost");
    b.member("mTotalTickets", mTotalTickets);
    b.member("mRefreshCost", mRefreshCost);
    b.member("mFirstContent1", mFirstContent1).text("MoreVipCount");
    b.member("mBtnRefresh", mBtnRefresh).text("Refresh");
    b.member("mBtnRoll", mBtnRoll).text("Roll");
    b.member("mBtnExchange", mBtnExchange).text("Exchange");
    b.members("mItem%d", mItems, 1);
    b.members("mLabel%d", mLabels, 1);
    b.member("mTopNode", mTopNode);
    b.member("mAction1", mAction1);
    b.member("mAction2", mAction2);
    b.action("onBtnRoll", &LotteryContent::onBtnRoll);
    b.action("onBtnRefresh", &LotteryContent::onBtnRefresh);
    b.action("onBtnExchange", &LotteryContent::onBtnExchange);
}

void LotteryContent::onLoaded() {
    observe(this, {"GetLotteryList", "RefreshLotteryList"}, [this] {
        // The centre shows a prize of the old list, so it goes before the ring is rebuilt; the raw
        // pointer is cleared with it.
        if (mCentre) mCentre->removeFromParent();
        mCentre = nullptr;
        refresh();
    });
    observe(this, {"BuylotteryFree"}, [this] {
        _refreshCost();
        showToast(tr("ExchangeSucceed"));
    });
    observe(this, {"BuyMoney", "Async"}, [this] { _refreshCost(); });
    // A reply whose place the wheel does not hold wins nothing that could be shown.
    observe(this, {"DrawLottery"}, [this] {
        // A usable reply needs nothing here, as `update` hands `lotteryResult` to the spin by
        // itself. A result left at -1 would make the spin extend itself without end, and one past
        // the list could never be shown.
        if (mRolling && (shop().lotteryResult < 0 || shop().lotteryResult >= std::ssize(shop().lotteryList)))
            _stopWithoutPrize();
    });
    observe(this, {kNetError}, &LotteryContent::_onDrawRefused);
    for (Label* label : mLabels) label->setString(" ");
    // A wheel shows no earlier roll's result.
    shop().lotteryResult = -1;
    // With an empty or expired list nothing is drawn yet: the `GetLotteryList` notice above calls
    // `refresh` when the new one arrives.
    if (shop().lotteryList.empty() || World::shared().now() >= shop().lotteryRefreshTime)
        _requestExpired();
    else
        refresh();
    mRefreshCost->setString(gTQCommaPrint(StaticShop::shared().lottery.refresh));
    // The request branch does not go through `refresh`, so the cost and the tickets are filled in
    // here for both cases.
    _refreshCost();
    scheduleUpdate();
}

std::vector<bool> LotteryContent::_drawnCells() const {
    // Cells start as drawn, so places that the list does not fill are passed over. With ten
    // undrawn prizes, cells 10 to 15 stay true and the highlight goes from 9 to 0. The size is
    // `kCells` whatever the list holds.
    std::vector<bool> drawn(lottery::kCells, true);
    const std::vector<LotteryInfo>& list = shop().lotteryList;
    for (int i = 0; i < lottery::kCells && i < std::ssize(list); ++i) drawn[i] = list[i].drawn;
    return drawn;
}

// Rebuilds the ring from the shop's list: old prize nodes are removed first, then each place gets
// its picture and amount, and the highlight is painted last.
void LotteryContent::refresh() {
    _refreshCost();
    const std::vector<bool> drawn = _drawnCells();
    // Sixteen prizes left give a step of 0.04 s, four give 0.16 s, so the highlight slows as the
    // wheel empties.
    mInterval = lottery::stepInterval(static_cast<int>(std::ranges::count(drawn, false)));
    for (Sprite* cell : mItems) cell->setImage(kNormalCell);
    // `std::exchange` empties the slot as the node is removed, so a place that gets no new node
    // holds null and not a stale pointer.
    for (Node*& prize : mPrizes)
        if (prize) std::exchange(prize, nullptr)->removeFromParent();
    const std::vector<LotteryInfo>& list = shop().lotteryList;
    for (int i = 0; i < lottery::kCells && i < std::ssize(list); ++i) {
        const LotteryInfo& prize = list[i];
        Ref<Node> node = _prizeNode(prize, i, false);
        const bool amount = prize.getKind() == PrizeKind::Money || prize.getKind() == PrizeKind::Coin;
        // Set before the null check below, so that a prize without a picture does not keep the
        // amount of the previous list.
        mLabels[i]->setString(amount ? gTQCommaPrint(prize.amount) : " ");
        mLabels[i]->setVisible(!prize.drawn);
        if (!node) continue;
        node->setVisible(!prize.drawn);
        // The cell's picture holds its prize, so that the prize draws over it and under the amount.
        mPrizes[i] = addChild(node, mItems[i]->getZOrder());
    }
    // All cells were set to the normal picture above, so the lit one is restored; the spin
    // remembers its cell between rolls and holds -1 until its first step.
    if (mSpin.highlighted() >= 0) mItems[mSpin.highlighted()]->setImage(kLitCell);
}

// Builds the picture of a prize, either small for its ring cell or as the preview in the centre.
// The node comes back without a parent, and null means that there is nothing to show, which
// callers must check.
Ref<Node> LotteryContent::_prizeNode(const LotteryInfo& prize, int cell, bool centre) const {
    const Vec2 at = centre ? lottery::kCentre : lottery::cellPosition(cell);
    switch (prize.getKind()) {
    case PrizeKind::Equip: {
        if (!prize.equip) return nullptr;
        Ref<EquipIcon> icon = EquipIcon::create();
        if (!icon) return nullptr;
        // The prize is a const record of the shop's list, so the base info is loaded into a copy.
        EquipInfo piece = *prize.equip;
        piece.loadBaseInfo();
        icon->setInfo(&piece, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        // A drawn piece is no longer on offer, so it no longer opens.
        if (centre || prize.drawn) icon->setTouch(false);
        icon->setScale(centre ? kCentreEquipScale : kEquipScale);
        icon->setAnchorPoint({0, 0});
        // With the anchor at (0, 0) the position is that of the lower left corner, hence the
        // offset back from the cell's middle. Cell 0 has its middle at (108, 600), so its piece
        // stands at (62, 554).
        icon->setPosition(centre ? kCentreEquipAt : at - kEquipOffset);
        return icon;
    }
    case PrizeKind::Money:
    case PrizeKind::Coin: {
        const char* picture = amountPicture(prize.type);
        if (!picture) return nullptr;
        Ref<Sprite> sprite = Sprite::create(picture);
        sprite->setPosition(at);
        // Ring cells show the amount in `mLabels`; the centre has no such label and carries its
        // own inside the sprite, placed in the sprite's coordinates.
        if (centre) {
            Ref<Label> amount = Label::create(gTQCommaPrint(prize.amount), "Linux Libertine.ttf", kAmountFontSize);
            amount->setPosition({sprite->getContentSize().width * 0.5f, kAmountRise});
            sprite->addChild(amount);
        }
        return sprite;
    }
    case PrizeKind::Prop: {
        // The centre shows the bare item, the ring the item with its count.
        if (centre) {
            Ref<ItemIcon> icon = ItemIcon::create(prize.propId, false);
            if (!icon) return nullptr;
            icon->setTouch(false);
            icon->setScale(kItemScale);
            icon->setAnchorPoint({0, 0});
            icon->setPosition(kCentreItemAt);
            return icon;
        }
        Ref<ItemCount> icon = ItemCount::create(prize.propId, prize.propCount, false);
        if (!icon) return nullptr;
        icon->setCount(formatText(" x%d", prize.propCount));
        if (prize.drawn) icon->mIcon->setTouch(false);
        icon->setScale(kItemScale);
        icon->setAnchorPoint({0, 0});
        icon->setPosition(at - kItemOffset);
        return icon;
    }
    case PrizeKind::Other: return nullptr;
    }
    return nullptr;
}

void LotteryContent::_refreshCost() {
    const ShopProxy& proxy = shop();
    // The same order as in `onBtnRoll`: a free draw comes before tickets, so the label must change
    // together with that test.
    if (proxy.getFreeLotteryCount() > 0)
        mCost->setString(tr("Free"));
    else
        mCost->setString(gTQCommaPrint(lottery::ticketCost(StaticShop::shared().lottery.money, proxy.lotteryTimes)));
    mTotalTickets->setString(gTQCommaPrint(UserProxy::shared().user.lotteryFree));
}

// While a roll runs, no new list is asked for: it would move the prizes under the highlight.
void LotteryContent::_requestExpired() {
    const std::int64_t refreshAt = shop().lotteryRefreshTime;
    // `update` calls this every frame, so the renewal time already asked for is remembered;
    // otherwise each frame would send another request. A list with a new renewal time opens the
    // way again.
    if (mRolling || mRequestedFor == refreshAt) return;
    if (!shop().lotteryList.empty() && World::shared().now() < refreshAt) return;
    mRequestedFor = refreshAt;
    getLotteryList();
}

bool LotteryContent::_renewing() const {
    return World::shared().now() >= shop().lotteryRefreshTime ||
           NetController::shared().isGuarded(ListGuard::LotteryList);
}

void LotteryContent::update(float seconds) {
    // The countdown and the request for a new list run before the idle check, because they are
    // needed while no spin is on.
    showRenewal(*mTime, *mTimeTitle, static_cast<double>(shop().lotteryRefreshTime - World::shared().now()),
                "GetLotteryList");
    _requestExpired();
    if (mSpin.idle()) return;

    // The result is -1 until the reply, which keeps the spin going. With a result known early, it
    // can stop once more than 1.5 of its 2 seconds have passed; without one at 2 seconds the end
    // moves to 3.
    const lottery::Spin::Step step = mSpin.advance(seconds, mInterval, _drawnCells(), shop().lotteryResult);
    if (step.entering >= 0) {
        playSound("sound/snd_lottery.mp3");
        // Darken first, then light: with a single cell left, `leaving` and `entering` are the
        // same, and the other order would leave it dark. `leaving` is -1 on the wheel's first
        // step.
        if (step.leaving >= 0) mItems[step.leaving]->setImage(kNormalCell);
        mItems[step.entering]->setImage(kLitCell);
        _createCurItem(step.entering);
    }
    if (step.stopped) {
        playSound("sound/snd_pve_gem.mp3");
        // The spin is idle from here on, so this is reached once per roll. `mRolling` stays true
        // through the delay and keeps roll and refresh blocked until the prize is announced.
        scheduleOnce("finish", kFinishDelay, {this, [this](float) { _delayFinish(); }});
    }
}

void LotteryContent::_createCurItem(int cell) {
    if (mCentre) mCentre->removeFromParent();
    mCentre = nullptr;
    const std::vector<LotteryInfo>& list = shop().lotteryList;
    if (cell < 0 || cell >= std::ssize(list)) return;
    if (Ref<Node> node = _prizeNode(list[cell], cell, true)) mCentre = addChild(node);
}

void LotteryContent::onBtnRoll() {
    if (!mSpin.idle() || mRolling) return;
    playClick();
    const std::vector<LotteryInfo>& list = shop().lotteryList;
    // A wheel that is not whole yet is not rolled, nor one that is being dealt anew: the server would draw from the
    // new list, and the old cell would announce a prize that was not won.
    if (std::ssize(list) < lottery::kCells || _renewing()) return;
    // Nothing is left to win, so the press offers a new list instead of a draw.
    if (std::ssize(shop().drawnList) >= lottery::kCells ||
        std::ranges::all_of(list, [](const LotteryInfo& prize) { return prize.drawn; }))
        return askForNewList();
    const int price = lottery::ticketCost(StaticShop::shared().lottery.money, shop().lotteryTimes);
    if (shop().getFreeLotteryCount() > 0 || UserProxy::shared().user.lotteryFree >= price) {
        // The order matters: the reply and error handlers ignore a draw unless `mRolling` is set,
        // and `_start` clears the last result, which must not happen after the new one has come.
        mRolling = true;
        _start();
        drawLottery();
        return;
    }
    askForTickets();
}

void LotteryContent::_start() {
    mSpin.start();
    shop().lotteryResult = -1;
    mBtnRoll->setEnabled(false);
}

void LotteryContent::_onDrawRefused(const NotificationObserver& observer) {
    const NetErrorInfo* error = observer.getObject().get<NetErrorInfo>();
    // The notice covers other commands too; their failures leave the spin alone.
    if (error && error->cmd == "DrawLottery" && mRolling) _stopWithoutPrize();
}

void LotteryContent::_stopWithoutPrize() {
    mSpin.cancel();
    // Drops a finish that is already waiting, since it would otherwise complete a roll that has
    // been called off.
    unschedule("finish");
    shop().lotteryResult = -1;
    mBtnRoll->setEnabled(true);
    mRolling = false;
    _refreshCost();
}

void LotteryContent::_delayFinish() {
    _refreshCost();
    const int won = shop().lotteryResult;
    const std::vector<LotteryInfo>& list = shop().lotteryList;
    // Time has passed since the spin stopped, so the place is checked against the list as it is
    // now.
    if (won >= 0 && won < std::ssize(list)) {
        // A copy: the next list replaces the record.
        const LotteryInfo prize = list[won];
        _showResult(prize);
        _refreshItem(won);
    }
    // One prize fewer makes the next spin slower: from 0.04 s a step with sixteen left to 0.05 s
    // with fifteen.
    mInterval = lottery::stepInterval(static_cast<int>(std::ranges::count(_drawnCells(), false)));
    mBtnRoll->setEnabled(true);
    // Cleared last; from the next `update` on, an expired list may be asked for again.
    mRolling = false;
}

void LotteryContent::_showResult(const LotteryInfo& prize) {
    switch (prize.getKind()) {
    case PrizeKind::Equip:
        if (prize.equip) Framework::shared().popup("AwardEquipDialog", *prize.equip);
        break;
    case PrizeKind::Money: showToast(formatText(tr("GetMoneyDesc"), gTQCommaPrint(prize.amount))); break;
    case PrizeKind::Coin: showToast(formatText(tr("GetCoinDesc"), gTQCommaPrint(prize.amount))); break;
    case PrizeKind::Prop: {
        TowerCurAward& award = DungeonsProxy::shared().curAward;
        // The award object is shared, so what an earlier reward left in it is cleared before this
        // prize is filled in.
        award.clear();
        award.propId = prize.propId;
        award.propCount = prize.propCount;
        Framework::shared().popup("RewardDialog");
        break;
    }
    case PrizeKind::Other: break;
    }
}

// Takes the won prize off the ring by hiding it, without rebuilding the other cells; the node
// stays in `mPrizes` until the next `refresh`.
void LotteryContent::_refreshItem(int cell) {
    if (mPrizes[cell]) {
        mPrizes[cell]->setVisible(false);
        if (auto* icon = dynamic_cast<EquipIcon*>(mPrizes[cell])) icon->setTouch(false);
        if (auto* icon = dynamic_cast<ItemCount*>(mPrizes[cell])) icon->mIcon->setTouch(false);
    }
    mLabels[cell]->setVisible(false);
}

void LotteryContent::onBtnRefresh() {
    // The second test covers the delay after the highlight stops, when the spin is idle but the
    // prize is not yet announced.
    if (!mSpin.idle() || mRolling) return;
    playClick();
    if (gCheckMoney(StaticShop::shared().lottery.refresh)) refreshLotteryList();
}

void LotteryContent::onBtnExchange() {
    playClick();
    Framework::shared().popup("BuyChipDialog");
}

void BuyChipDialog::bind(layout::Binder& b) {
    b.members("mBtn%d", mBtns, 1);
    b.member("mBtnClose", mBtnClose);
    b.member("mTitle", mTitle).text("Exchange");
    for (const char* name : {"onBtn1", "onBtn2", "onBtn3", "onBtn4", "onBtn5"}) b.action(name, &BuyChipDialog::onBtn);
    b.action("onBtnClose", &BuyChipDialog::onBtnClose);
}

void BuyChipDialog::onBtn(Button& sender) {
    const auto found = std::ranges::find(mBtns, &sender);
    if (found == mBtns.end()) return;
    playClick();
    // The button's place in `mBtns` picks the amount: the third is at offset 2 and stands for 1000
    // gems. Both arrays must keep the same order.
    const int gems = kAmounts[found - mBtns.begin()];
    if (gCheckMoney(gems)) buylotteryFree(gems);
}

} // namespace velmora
