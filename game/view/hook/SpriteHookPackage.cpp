/*
 * Draws the farming bag as one scrolling column and offers to enlarge it, empty it or buy lucky
 * hours. `refresh` throws the old content away and builds all of it again from `HookProxy`,
 * working down from the total height because y grows upwards. The buttons only send commands or
 * open popups; the view changes when one of the three observed notifications arrives. `refresh`
 * must set `mCentreX` before it calls the helpers that add headings and panels.
 */
#include "game/view/hook/SpriteHookPackage.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/net/Checks.h"
#include "game/net/hook/HookCommands.h"
#include "game/view/common/AlertGemsDialog.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/hook/HookLog.h"
#include "game/view/hook/SpriteHook.h"

namespace velmora {

LAYOUT_CLASS(SpriteHookPackage);

namespace {

constexpr float kFontSize = 22, kEmptyFontSize = 24;
constexpr Color kHeadingColor{255, 158, 0}, kLuckyButtonColor{255, 204, 153};
constexpr float kEquipScale = 0.26f, kItemScale = 0.9f, kFrameSize = 100;
// Five columns start at x 10, 130, 250, 370 and 490; with a frame of 100 the last one ends at 590,
// inside the panel's width of 600.
constexpr float kFirstX = 10, kStepX = 120;
constexpr Vec2 kLuckyButtonAt{482, 50}; // x, and below the panel's top
constexpr Size kLuckyButtonSize{150, 52};
constexpr float kLuckyTipGap = 20;

// Ten enlargements are offered for nine times the price of one.
constexpr int kTenEnlargementsPriceFactor = 9;

void enlarge(int times) {
    // At a cost of 20, one enlargement is 20 and ten are 180. Any number but 1 is charged as ten,
    // so call this with 1 or 10 only. The cost is read again at the tap, not taken from the popup.
    const int price = HookProxy::shared().getBagExtendCost() * (times == 1 ? 1 : kTenEnlargementsPriceFactor);
    if (gCheckMoney(price)) hookExtend(times);
}

Ref<Label> label(const std::string& text, float size) {
    return Label::create(text, kDefaultFont, size);
}

} // namespace

void SpriteHookPackage::bind(layout::Binder& b) {
    b.member("mScroll", mScroll);
    b.member("mCapacity", mCapacity).text("Capacity");
    b.member("mBtnExpand", mBtnExpand).text("Expand");
    b.member("mBtnGet", mBtnGet).text("OneKeyGet");
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnExpand", &SpriteHookPackage::onBtnExpand);
    b.action("onBtnGet", &SpriteHookPackage::onBtnGet);
    b.action("onBtnClose", &SpriteHookPackage::onBtnClose);
}

void SpriteHookPackage::onLoaded() {
    observe(this, {"PluginExtend", "PluginPickup", "PluginBuyDrop"}, [this](const NotificationObserver& seen) {
        // Collecting is the one case that gets a message of its own; all three redraw the bag.
        if (seen.getName() == "PluginPickup") showToast(tr("GetSucceed"));
        refresh();
    });
}

void SpriteHookPackage::refresh() {
    Node& container = *mScroll->getContainer();
    container.removeAllChildren();
    // Takes the scroll view's own offset off x 320, since the content is placed inside its
    // container: a view at x 20 gives 300, the middle of a panel 600 wide.
    mCentreX = 320 - mScroll->getPosition().x;
    HookProxy& hook = HookProxy::shared();
    const auto entries = [&](HookBagType bag) {
        // A prop counts as one entry whatever its amount, because it fills one cell: 3 pieces and
        // 4 kinds of prop are 7 entries, in 2 rows.
        return static_cast<int>(hook.getEquips(bag).size() + hook.getProps(bag).size());
    };
    const float lucky = hookPanelHeight(entries(HookBagType::Luck));
    const float normal = hookPanelHeight(entries(HookBagType::Normal));
    // An empty lucky bag and 7 normal entries give 100 + 218 + 260 = 578. The lucky panel's top is
    // then at 519 and its bottom at 419, and the normal panel runs from 260 down to exactly 0.
    // That works because 59 + 159 equals `kHeadingGap`; change one of the three and the others
    // have to follow.
    const float height = lucky + kHeadingGap + normal;

    _addHeading(container, {mCentreX, height - 22}, "LuckyBag");
    _addPanel(container, HookBagType::Luck, height - 59, lucky);
    // The lower edge of the lucky panel, from which the divider, the second heading and the second
    // panel are measured.
    const float y = height - 59 - lucky;
    const auto divider = Sprite::create("vip_jindulan.png");
    divider->setPosition({mCentreX, y - 50});
    container.addChild(divider);
    _addHeading(container, {mCentreX, y - 122}, "NormalBag");
    _addPanel(container, HookBagType::Normal, y - 159, normal);

    mScroll->setContainerSize({kWidth, height});
    // Comes after the size is set, since where the top lies depends on the new height.
    mScroll->scrollToTop();
    mCapacity->setString(formatText("%s: %d/%d", tr("Capacity"), hook.getAllCount(), hook.bagMax));
}

void SpriteHookPackage::_addHeading(Node& container, Vec2 at, const std::string& key) {
    const auto background = Sprite::create("hook_title_bg.png");
    background->setPosition(at);
    container.addChild(background);
    const auto title = label(tr(key), kFontSize);
    title->setColor(kHeadingColor);
    title->setPosition(at);
    // The order of 1 keeps the title above its background, which has the same position.
    container.addChild(title, 1);
}

void SpriteHookPackage::_addPanel(Node& container, HookBagType bag, float top, float height) {
    HookProxy& hook = HookProxy::shared();
    const auto& pieces = hook.getEquips(bag);
    const auto& props = hook.getProps(bag);
    const bool empty = pieces.empty() && props.empty();

    const auto background = NineSlice::create("hook_bag_bg.png");
    // Anchored at the middle of its upper edge, so `top` is where the panel begins and its height
    // reaches downwards.
    background->setAnchorPoint({0.5f, 1});
    background->setContentSize({kWidth, empty ? kHookEmptyPanelHeight : height});
    background->setPosition({mCentreX, top});
    container.addChild(background);
    if (empty) return _addEmptyMessage(container, bag, top);

    int k = 0;
    float x = kFirstX, rowY = top;
    const auto place = [&] {
        // Entries 0, 5, 10 and so on start a new row, the first one included, so `rowY` can begin
        // at the panel's top. With a top of 260 the rows lie at 140 and 20, and the last 20 is the
        // margin that `hookPanelHeight` adds. Pieces and props share `k`, so props go on in the
        // row where the pieces end.
        if (k++ % kHookBagColumns == 0) {
            rowY -= kHookRowHeight;
            x = kFirstX;
        }
        const Vec2 at{x, rowY};
        x += kStepX;
        return at;
    };
    for (int i = 0; i < std::ssize(pieces); ++i) {
        const Vec2 at = place();
        const auto icon = EquipIcon::create();
        // The icon is given the bag and an index instead of the piece, so `i` must be the piece's
        // place in `getEquips(bag)`.
        icon->setInfoByHookPackage(bag, i);
        icon->setScale(kEquipScale);
        icon->setPosition(at);
        container.addChild(icon, 1);
        // The frame is a sunken ground, so it lies under the piece rather than over it.
        const auto frame = NineSlice::create("bg_45.png");
        frame->setAnchorPoint({0, 0});
        frame->setContentSize({kFrameSize, kFrameSize});
        frame->setPosition(at);
        container.addChild(frame, 0);
    }
    for (const PropInfo& prop : props) {
        const Vec2 at = place();
        const auto item = ItemCount::create(prop.id, prop.count, false);
        item->setScale(kItemScale);
        item->setPosition(at);
        item->mIcon->setShowBtns(false);
        container.addChild(item, 2);
    }
}

void SpriteHookPackage::_addEmptyMessage(Node& container, HookBagType bag, float top) {
    // The offer shows only in an empty lucky bag whose hours are over, by the device's clock as in
    // the log. An empty lucky bag with hours still running gets the plain message, like an empty
    // normal bag.
    const bool luckless = bag == HookBagType::Luck && HookProxy::shared().dropEndTime - World::shared().now() <= 0;
    if (!luckless) {
        const auto none = label(tr("NoneBag"), kEmptyFontSize);
        none->setPosition({mCentreX, top - 50});
        container.addChild(none);
        return;
    }
    // The button is made anew with each redraw and is not part of the layout, so its handler is
    // wired here and not in `bind`.
    const auto button = Button::create("anniu_putongduan_up.png", {this, [this](Button&) { onBtnLucky(); }});
    button->setBackground("anniu_putongduan_down.png", Button::State::Highlighted);
    button->setBackground("anniu_putongduan_un.png", Button::State::Disabled);
    button->setGrayWhenDisabled(true); // that face is a linked account's Unbind
    button->setActionName("onBtnLucky");
    button->setPreferredSize(kLuckyButtonSize);
    button->setTitle(tr("OpenLucky"));
    button->setTitleFontSize(kEmptyFontSize);
    button->setTitleColor(kLuckyButtonColor);
    // 50 below the top is the middle of an empty panel, which is 100 high.
    button->setPosition({kLuckyButtonAt.x, top - kLuckyButtonAt.y});
    container.addChild(button);
    const auto tip = label(tr("HookLuckyNotEnable"), kEmptyFontSize);
    tip->setAnchorPoint({1, 0.5f});
    // The tip's right edge is at 482 - 75 - 20 = 387, so a longer translation grows to the left,
    // away from the button.
    tip->setPosition({kLuckyButtonAt.x - kLuckyButtonSize.width / 2 - kLuckyTipGap, top - kLuckyButtonAt.y});
    container.addChild(tip);
}

void SpriteHookPackage::onBtnGet() {
    playClick();
    // With nothing to collect, no command is sent. Otherwise the bag stays as drawn until
    // "PluginPickup" arrives.
    if (HookProxy::shared().getAllCount() > 0)
        hookPickUp();
    else
        showToast(tr("NoneBag"));
}

void SpriteHookPackage::onBtnExpand() {
    playClick();
    // Only for the prices on show: a cost of 20 reads 20 and 180. `enlarge` works them out again
    // with the same factor.
    const int cost = HookProxy::shared().getBagExtendCost();
    Framework::shared().popup("AlertGemsDialog", AlertGemsDialog::Content{.title = " ",
                                                                          .text = tr("hook_extendbag"),
                                                                          .onBtn1 = {this, [] { enlarge(1); }},
                                                                          .label1 = tr("BuyCount", 1),
                                                                          .cost1 = cost,
                                                                          .onBtn2 = {this, [] { enlarge(10); }},
                                                                          .label2 = tr("BuyCount", 10),
                                                                          .cost2 = kTenEnlargementsPriceFactor * cost});
}

void SpriteHookPackage::onBtnLucky() {
    playClick();
    offerLuckyDrop(*this);
}

} // namespace velmora
