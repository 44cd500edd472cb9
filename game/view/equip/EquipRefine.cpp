/*
 * Lists the affixes of a piece, one row each, and spends coins on raising those that can be
 * refined. refresh brings mPiece up to date and rebuilds the rows, whose buttons carry the affix
 * index as their tag. A single level is requested right after the coin check, whereas the button
 * for more levels stores the index and the costs in mAffix and mCosts and opens a dialog whose
 * callbacks read them. The answers lead back to refresh, so a handler never alters the piece
 * itself.
 */
#include "game/view/equip/EquipRefine.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/net/Checks.h"
#include "game/net/equip/EquipGrowthCommands.h"
#include "game/view/common/AlertGemsDialog.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/equip/EquipMergeScene.h"
#include "game/view/equip/EquipRules.h"

namespace velmora {

LAYOUT_CLASS(EquipRefine);

namespace {

constexpr const char* kFont = "Linux Libertine.ttf";
constexpr const char* kButtonFace = "anniu_putongduan_up.png";
constexpr float kGap = 5, kRightEdge = 560;
constexpr Size kRowGround{580, 105}, kButtonSize{120, 50}, kEvolveButtonSize{150, 50};
constexpr float kPriceX = 180;

// Counts the scale and cuts to a whole number: a node at 20 with a width of 130.5 gives 155.5 and
// so 155. It is right only for nodes anchored at their left edge, as the position is taken for
// that edge.
float rightOf(const Node& node) {
    return static_cast<float>(
        static_cast<int>(node.getPosition().x + node.getContentSize().width * node.getScaleX() + kGap));
}

} // namespace

void EquipRefine::bind(layout::Binder& b) {
    b.member("mEquipIcon", mEquipIcon);
    b.member("mNodeAffix", mNodeAffix);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnHelp", mBtnHelp);
    b.action("onBtnClose", &EquipRefine::onBtnClose);
    b.action("onBtnHelp", &EquipRefine::onBtnHelp);
}

void EquipRefine::onLoaded() {
    // The three answers need nothing but a redraw, so refresh itself is the handler.
    observe(this, {"IntensifyEquipageExt", "RefineAll", "Refine10"}, &EquipRefine::refresh);
}

void EquipRefine::refresh() {
    followPiece(mPiece, getUserData());
    mEquipIcon->setInfo(&mPiece, true, EquipDetailType::Info, EquipIconGemShowType::Filled);
    mNodeAffix->removeAllChildren();
    // The rows stand at -70, -180, -290 and so on. The old ones have to be removed before, or each
    // answer would draw another set over them.
    for (int i = 0; i < std::ssize(mPiece.affixes); ++i) _drawRow(i, kFirstRowY - kRowStep * static_cast<float>(i));
}

// The value y is the middle of the row's lower line, with price, buttons and captions; the title
// and the values stand 40 above it. Positions along the upper line depend on the width of the
// label before, so the labels have to be created from left to right.
void EquipRefine::_drawRow(int index, float y) {
    const Affix& affix = mPiece.affixes[index];
    const auto label = [&](std::string text, float size, Color color, Vec2 anchor, Vec2 at) {
        const auto made = Label::create(std::move(text), kFont, size);
        made->setColor(color);
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        return mNodeAffix->addChild(made);
    };
    const auto button = [&](const std::string& title, Callback<Button&> handler, std::string action, Size size,
                            Vec2 anchor, Vec2 at) {
        const auto made = Button::create(kButtonFace, std::move(handler));
        made->setBackground("anniu_putongduan_down.png", Button::State::Highlighted);
        made->setTitle(title);
        made->setTitleFontSize(24);
        made->setTitleColor(kButtonTitle);
        made->setZoomOnTouchDown(false);
        made->setPreferredSize(size);
        made->setAnchorPoint(anchor);
        made->setPosition(at);
        made->setTag(index);
        made->setActionName(std::move(action));
        return mNodeAffix->addChild(made);
    };

    // Added first so that the rest of the row lies on it. It reaches from y + 70 down to y - 35,
    // and the next ground begins at y - 40, which leaves a gap of 5.
    const auto ground = NineSlice::create("bg_21.png");
    ground->setContentSize(kRowGround);
    ground->setAnchorPoint({0, 1});
    ground->setPosition({0, y + 70});
    mNodeAffix->addChild(ground);
    const Color valueColor = affix.flag ? kSpecialColor : kPlainColor;
    Label* title = label(affix.getTitle(), 24, kTitleColor, {0, 0.5f}, {20, y + 40});

    // An affix that cannot be refined gets its value and a caption but no button, so no refine
    // handler is ever given its index from here.
    if (!affix.canRefine()) {
        label(affix.getRefineValueStr(), 24, valueColor, {0, 0.5f}, {rightOf(*title), y + 40});
        label(tr("CantRefine"), 24, kCaptionColor, {1, 0.5f}, {kRightEdge, y});
        return;
    }
    const int cap = mPiece.getMaxRefineLevel();
    // A level above the cap counts as being at it, so such an affix is not offered more refining
    // either.
    const bool atCap = affix.refineLevel >= cap;
    Label* level =
        label(formatText("Lv.[%d/%d]", affix.refineLevel, cap), 22, kPlainColor, {0, 0.5f}, {rightOf(*title), y + 40});
    const int now = affix.getRefineValue();
    // At the cap only the present value is shown, with a plus from 0 upwards and none before a
    // negative number. Below the cap the value of the next level follows the arrow.
    Label* value = label(atCap ? (now < 0 ? "" : "+") + gTQCommaPrint(now)
                               : formatGrouped("+%d  -->  +%d", {now, affix.getNextRefineValue()}),
                         24, valueColor, {0, 0.5f}, {rightOf(*level), y + 40});
    if (!atCap) {
        label(formatGrouped(" (%s: +%d)", {tr("Max"), affix.getMaxRefineValue(mPiece.evolveLevel)}), 24, kMaxColor,
              {0, 0.5f}, {rightOf(*value), y + 40});
        const auto frame = Sprite::create("choujiang_baoshi_lan.jpg");
        frame->setAnchorPoint({0, 0.5f});
        frame->setPosition({kPriceX, y});
        mNodeAffix->addChild(frame);
        const auto coin = Sprite::create("icon_coin.png");
        coin->setPosition({kPriceX, y});
        mNodeAffix->addChild(coin);
        // The coin is centred on kPriceX, so the price starts half its width and the gap further
        // on: a coin 40 wide gives 180 + 20 + 5 = 205.
        label(gTQCommaPrint(mPiece.getRefineCoin(index)), 24, kPlainColor, {0, 0.5f},
              {kPriceX + coin->getContentSize().width / 2 + kGap, y});
        // Placed by the frame and not by the price, so the buttons of all rows line up however
        // long the number is.
        Button* refine = button(tr("Refine"), {this, &EquipRefine::onBtnRefine}, "onBtnRefine", kButtonSize, {0, 0.5f},
                                {rightOf(*frame), y});
        button(tr("Max"), {this, &EquipRefine::onBtnRefineAll}, "onBtnRefineAll", kButtonSize, {0, 0.5f},
               {refine->getPosition().x + kButtonSize.width + 10, y});
        return;
    }
    // At the cap the way on is another evolution, if the piece has one left; otherwise the row
    // just says that it is full.
    if (hasEvolveLeft(mPiece)) {
        Button* evolve = button(tr("GoEvolve"), {this, [this](Button&) { onBtnGoEvolve(); }}, "onBtnGoEvolve",
                                kEvolveButtonSize, {1, 0.5f}, {kRightEdge, y});
        // Button and tip are both anchored at their right edge. The button ends at 560 and is 150
        // wide, so the tip ends at 560 - 150 - 10 = 400.
        label(tr("GoEvolveTips"), 24, kEvolveTipColor, {1, 0.5f},
              {evolve->getPosition().x - kEvolveButtonSize.width - 10, y});
    } else {
        label(tr("RefineFull"), 24, kCaptionColor, {1, 0.5f}, {kRightEdge, y});
    }
}

void EquipRefine::onBtnRefine(Button& sender) {
    playClick();
    const int index = sender.getTag();
    // The price is worked out from the same copy that the row was drawn from. If the check fails,
    // no command is sent.
    if (gCheckCoin(mPiece.getRefineCoin(index))) equipRefine(mPiece.id, index);
}

void EquipRefine::onBtnRefineAll(Button& sender) {
    playClick();
    mAffix = sender.getTag();
    if (mAffix < 0 || mAffix >= std::ssize(mPiece.affixes)) return;
    // Kept in a member, like the index, because the dialog calls back after this handler has
    // returned and the callbacks must charge the very costs that the player was shown.
    mCosts = mPiece.getRefineAllCoin(mAffix);
    const Affix& affix = mPiece.affixes[mAffix];
    const int top = affix.getRefineValueByLevel(mCosts.maxLevel);
    // With exactly ten levels left, ten more is the top: its value is said once.
    const bool tenIsTop = mCosts.maxLevel <= affix.refineLevel + 10;
    const std::string allTip = trGrouped("RefineAllTip", affix.getTitle(), top);
    // Two choices are offered only if ten levels are possible, otherwise just the way to the top.
    // From level 5 with a maxLevel of 23 the text names the values at 15 and at 23; with a
    // maxLevel of 15 both would be the same, and the shorter tip is used.
    if (mCosts.canTen) {
        AlertGemsDialog::initContent(tr("Refine"),
                                     tenIsTop ? allTip
                                              : trGrouped("Refine10Tip", affix.getTitle(),
                                                          affix.getRefineValueByLevel(affix.refineLevel + 10),
                                                          affix.getTitle(), top),
                                     MoneyType::Coin, {this, &EquipRefine::_refine10}, tr("Refine10"), mCosts.tenCost,
                                     {this, &EquipRefine::_refineAll}, tr("Max"), mCosts.allCost);
    } else {
        AlertGemsDialog::initContent(tr("Refine"), allTip, MoneyType::Coin, {this, &EquipRefine::_refineAll},
                                     tr("Refine"), mCosts.allCost);
    }
    Framework::shared().popup("AlertGemsDialog");
}

// The purse is compared when the player answers, not when the dialog opens. If it falls short,
// hasCoinsFor shows the coin offer and nothing is sent.
void EquipRefine::_refine10() {
    if (EquipMergeScene::hasCoinsFor(mCosts.tenCost)) equipRefine10(mPiece.id, mAffix);
}

void EquipRefine::_refineAll() {
    if (EquipMergeScene::hasCoinsFor(mCosts.allCost)) equipRefineAll(mPiece.id, mAffix);
}

void EquipRefine::onBtnGoEvolve() {
    playClick();
    // Copied before close, so that the evolution dialog gets a piece that does not depend on this
    // dialog any more.
    const EquipInfo piece = mPiece;
    close();
    Framework::shared().popup("EquipEvolve", piece);
}

void EquipRefine::onBtnHelp() {
    playClick();
    HelpDialog::msHelpID = HelpID::Refine;
    Framework::shared().popup("HelpDialog");
}

void EquipRefine::onBtnClose() {
    playClick();
    close();
}

} // namespace velmora
