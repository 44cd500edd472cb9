/*
 * Lists the boxes and opens them for wish points. `FLotteryContent` collects and sorts the boxes
 * and hands them to `TableFLottery`, which builds one row for each. A tap travels from the row
 * through its target to the table, which asks how many to open and sends `openBox`. The "OpenBox"
 * notification then reaches the content, which updates the counts and shows the award. The points
 * are read from `FriendProxy` each time and not kept here.
 */
#include "game/view/shop/FLotteryContent.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/reward/RewardCommands.h"

namespace velmora {

LAYOUT_CLASS(CellFLotteryItem);
LAYOUT_CLASS(FLotteryContent);

namespace {

constexpr const char* kBoxSheet = "pallottery.plist";
constexpr int kTableDepth = 100;

int wishPoints() {
    return FriendProxy::shared().wishPoint;
}

} // namespace

// Whole boxes only: 250 points at 100 each buy 2. A price or balance of zero or less gives 0,
// which also keeps the division from meeting a zero.
int affordableBoxes(int points, int price) {
    return price > 0 && points > 0 ? points / price : 0;
}

// With 2500 points at 100 each, 25 boxes are affordable but one tap offers 10. The row itself
// shows the uncapped 25.
int boxesOffered(int points, int price) {
    return std::min(affordableBoxes(points, price), TableFLottery::kMostBoxes);
}

Ref<CellFLotteryItem> CellFLotteryItem::create(const xmlBox& box) {
    Ref<CellFLotteryItem> row = layout::create<CellFLotteryItem>();
    if (row) row->mBox = box;
    return row;
}

void CellFLotteryItem::bind(layout::Binder& b) {
    b.member("mCount", mCount);
    b.member("mCountTitle", mCountTitle).text("NumLotteryTitle");
    b.member("mPoint", mPoint);
    b.member("mPointTitle", mPointTitle).text("WishPointTitle");
    b.member("mBg", mBg);
    b.member("mBtnOpen", mBtnOpen);
    b.action("onBtnOpen", &CellFLotteryItem::onBtnOpen);
}

// The count follows its title, whatever the language makes of that.
void CellFLotteryItem::onLoaded() {
    mCount->setAnchorPoint({0, 0.5f});
    // Half the width is added because the title's position is taken as its middle. A title at 100
    // that is 80 wide puts the count at 145.
    mCount->setPositionX(mCountTitle->getPosition().x + mCountTitle->getContentSize().width * 0.5f + kGap);
}

void CellFLotteryItem::refresh() {
    refreshCount();
    mPoint->setString(gTQCommaPrint(mBox.point));
    mPointTitle->setAnchorPoint({1, 0.5f});
    // The mirror image of the count: the title ends just left of the number. A number at 300 that
    // is 60 wide puts the title's right edge at 265. The number must be set first, since its width
    // is measured.
    mPointTitle->setPositionX(mPoint->getPosition().x - mPoint->getContentSize().width * 0.5f - kGap);
    SpriteFrameCache::shared().addSheet(kBoxSheet);
    mBg->setFrame(formatText("baoxiang%d.png", mBox.id));
}

void CellFLotteryItem::refreshCount() {
    mCount->setString(formatText("%d", affordableBoxes(wishPoints(), mBox.point)));
}

void CellFLotteryItem::onBtnOpen() {
    // The row decides nothing itself; `_build` sets the target before the row can be tapped.
    mTarget(mBox);
}

Ref<TableFLottery> TableFLottery::create(std::vector<xmlBox> boxes) {
    Ref<TableFLottery> table = make<TableFLottery>();
    table->mBoxes = std::move(boxes);
    // Building reads `mBoxes`, so the boxes have to be moved in first.
    table->_build();
    return table;
}

void TableFLottery::_build() {
    Ref<ScrollView> view = ScrollView::create(kViewSize);
    view->setPosition(kAt);
    mView = addChild(view);
    // At least as tall as the view, so a short list still starts at the top. Two rows need 292 but
    // get 438; five rows get 730.
    const float height = std::max(CellFLotteryItem::kHeight * static_cast<float>(mBoxes.size()), kViewSize.height);
    mView->setContainerSize({kViewSize.width, height});
    for (int i = 0; i < std::ssize(mBoxes); ++i) {
        Ref<CellFLotteryItem> row = CellFLotteryItem::create(mBoxes[i]);
        // A row that could not be created leaves its place empty, because positions follow the
        // box's index.
        if (!row) continue;
        row->setAnchorPoint({0, 0});
        // Heights count from the bottom, so the first box gets the highest position: with five
        // rows it sits at 584 and the last at 0. Horizontally the row is centred, at 14.5.
        row->setPosition({(kViewSize.width - CellFLotteryItem::kWidth) * 0.5f,
                          height - CellFLotteryItem::kHeight * static_cast<float>(i + 1)});
        row->setTarget({this, &TableFLottery::onRow});
        row->mBtnOpen->setScrollView(mView);
        row->refresh();
        // The container holds the row; `mRows` keeps plain pointers for updating the counts.
        mRows.push_back(mView->getContainer()->addChild(row));
    }
    mView->scrollToTop();
}

void TableFLottery::refreshCount() {
    for (CellFLotteryItem* row : mRows) row->refreshCount();
}

void TableFLottery::onRow(const xmlBox& box) {
    playClick();
    // The alert's callbacks take no arguments, so the chosen box and count wait in members until a
    // button is pressed.
    mPending = box;
    if (!gCheckWishPoint(box.point)) return;
    mPendingCount = boxesOffered(wishPoints(), box.point);
    // Both buttons of this alert buy: OK opens the larger number and Cancel opens one box. Leaving
    // without a purchase is what the close button is for.
    if (mPendingCount > 1) {
        showAlert({.text = tr("FriendLotteryMore"),
                   .onOk = {this, &TableFLottery::_buyTen},
                   .onCancel = {this, &TableFLottery::_buyOne},
                   .okLabel = formatText(tr("OpenCount"), mPendingCount),
                   .cancelLabel = formatText(tr("OpenCount"), 1),
                   .showClose = true});
    } else {
        showAlert({.text = tr("FriendLotteryMore"),
                   .onlyOneButton = true,
                   .onOk = {this, &TableFLottery::_buyOne},
                   .okLabel = formatText(tr("OpenCount"), 1),
                   .showClose = true});
    }
}

void TableFLottery::_buyTen() {
    // Checked again because the points may have changed while the alert was open. The count is the
    // one offered at the tap, anything from 2 to 10. The product cannot overflow, as it was within
    // the points held then.
    if (gCheckWishPoint(mPending.point * mPendingCount)) openBox(mPending.id, mPendingCount);
}

void TableFLottery::_buyOne() {
    if (gCheckWishPoint(mPending.point)) openBox(mPending.id, 1);
}

Ref<FLotteryContent> FLotteryContent::create() {
    return layout::create<FLotteryContent>();
}

void FLotteryContent::bind(layout::Binder& b) {
    b.member("mPoint", mPoint);
    b.member("mTitle", mTitle).text("FriendLotteryTip1");
    b.member("mPointTitle", mPointTitle).text("WishPointTitle");
    b.member("mTip", mTip).text("FriendLotteryTip");
    b.member("mTopNode", mTopNode);
    b.member("mBottomNode", mBottomNode);
}

void FLotteryContent::onLoaded() {
    observe(this, {"OpenBox"}, &FLotteryContent::_onOpenBox);
    refresh();
}

void FLotteryContent::refresh() {
    std::vector<xmlBox> boxes;
    // A box without a price cannot be bought.
    for (const auto& [id, box] : StaticShop::shared().boxes)
        if (box.point > 0) boxes.push_back(box);
    // The order is by id, highest first, and the price plays no part in it.
    std::ranges::sort(boxes, std::greater{}, &xmlBox::id);
    // The old table goes before the new one is added, or the two would lie on top of each other. A
    // full refresh therefore also returns the list to its top.
    if (mTable) mTable->removeFromParent();
    mTable = addChild(TableFLottery::create(std::move(boxes)), kTableDepth);
    mPoint->setString(gTQCommaPrint(wishPoints()));
}

// Only texts change, so the rows and the scroll position survive an opened box.
void FLotteryContent::refreshCount() {
    if (mTable) mTable->refreshCount();
    mPoint->setString(gTQCommaPrint(wishPoints()));
}

void FLotteryContent::_onOpenBox() {
    refreshCount();
    // A copy: the next reply replaces the result.
    const OpenBoxResult result = ShopProxy::shared().openBox;
    // A single piece of equipment is passed on by itself, several as the whole result. An empty
    // result opens nothing.
    if (result.equips.size() == 1)
        Framework::shared().popup("AwardEquipDialog", result.equips.front());
    else if (result.equips.size() > 1)
        Framework::shared().popup("BoxAwardDialog", result);
}

} // namespace velmora
