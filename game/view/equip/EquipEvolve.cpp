/*
 * Shows what one more evolution would do to a piece and sends the order for it, or for a pack of
 * materials. refresh() rebuilds the whole view from the followed piece: both icons, the highest
 * values, the material counters and the pack offer. Drawing also sets the state that the buttons
 * test later (mCoinCost, mMaterialsEnough, mPackId and mPackPrice), so the handlers rely on a
 * refresh having run. The outcome of a command comes back as a notification, which closes the
 * dialog after an evolution and redraws it after a purchase.
 */
#include "game/view/equip/EquipEvolve.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/equip/EquipGrowthCommands.h"
#include "game/net/shop/ShopCommands.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/equip/EquipRules.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(EquipEvolve);

namespace {

constexpr int kLesson = 8; // the lesson that this screen opens

constexpr const char* kFont = "Linux Libertine.ttf";
constexpr float kGap = 5, kMaterialScale = 0.8f;
// The counters stand in one row inside mNodeMats, so the fourth is at x = -242 + 3 * 130 = 148.
constexpr float kFirstMaterialX = -242, kMaterialStep = 130, kMaterialY = -130;
constexpr const char* kValueTitles[] = {"Attack", "Defense", "Life"};

Ref<Label> label(std::string text, float size, Color color, Vec2 anchor, Vec2 at) {
    auto made = Label::create(std::move(text), kFont, size);
    made->setColor(color);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    return made;
}

// The count goes half the scaled name width plus kGap to the right of the name's x, which takes
// the name to be anchored at its centre: a name at x = 100, 80 wide at scale 1, puts it at 100 +
// 40 + 5 = 145. The name's text must be set first, or the width of the previous name would be
// measured.
void drawName(const EquipInfo& piece, Label& name, Label& count) {
    name.setString(piece.getName());
    name.setColor(piece.getNameColor());
    count.setString(formatText("+%d", piece.evolveLevel));
    count.setVisible(piece.evolveLevel != 0);
    count.setPositionX(name.getPosition().x + name.getContentSize().width * name.getScaleX() / 2 + kGap);
}

} // namespace

void EquipEvolve::bind(layout::Binder& b) {
    b.member("mIcon1", mIcon1);
    b.member("mIcon2", mIcon2);
    b.member("mName1", mName1);
    b.member("mName2", mName2);
    b.member("mEvolveCount1", mEvolveCount1);
    b.member("mEvolveCount2", mEvolveCount2);
    b.member("mNodeChange", mNodeChange);
    b.member("mTitleSacrifice", mTitleSacrifice).text("SacrificeEquip");
    b.member("mNodeMats", mNodeMats);
    b.member("mEvolveCost", mEvolveCost);
    b.member("mMatCost", mMatCost);
    b.member("mSale", mSale);
    b.member("mBtnEvolve", mBtnEvolve).text("Evolve");
    b.member("mBtnMat", mBtnMat).text("BuyMatPack");
    b.member("mBtnHelp", mBtnHelp);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnEvolve", &EquipEvolve::onBtnEvolve);
    b.action("onBtnMat", &EquipEvolve::onBtnMat);
    b.action("onBtnHelp", &EquipEvolve::onBtnHelp);
    b.action("onBtnClose", &EquipEvolve::onBtnClose);
}

void EquipEvolve::onLoaded() {
    mEvolveCost->setType(MoneyType::Coin);
    mMatCost->setType(MoneyType::Gem);
    // _onNotification treats whatever is not "EvolveEquipage" as a purchase, so a further name
    // added here needs its own branch there.
    observe(this, {"EvolveEquipage", "BuyLimitItem2"}, &EquipEvolve::_onNotification);
    QNPlayerGuide::startIfDue(kLesson);
}

void EquipEvolve::refresh() {
    // _drawReach and _drawMaterials only add children, so without emptying both nodes each refresh
    // would stack another set of rows and counters.
    mNodeChange->removeAllChildren();
    mNodeMats->removeAllChildren();
    followPiece(mPiece, getUserData());
    _drawPieces(evolvePreview(mPiece));
    _drawReach();
    _drawMaterials();
    _drawPack();
}

void EquipEvolve::_drawPieces(const EquipInfo& preview) {
    // The preview is a temporary made in refresh(). Passing its address works because setInfo
    // copies the piece into the icon.
    mIcon1->setInfo(&mPiece, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
    mIcon2->setInfo(&preview, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
    drawName(mPiece, *mName1, *mEvolveCount1);
    drawName(preview, *mName2, *mEvolveCount2);
}

void EquipEvolve::_drawReach() {
    mNodeChange->addChild(label(tr("EvolveMaxChange"), 28, kCaptionColor, {0.5f, 0.5f}, {0, 0}));
    const EvolveReach reach = evolveReach(mPiece);
    for (std::size_t i = 0; i < 3; ++i) {
        const float y = kRowY[i];
        // The columns run outwards from the arrow at x = 0: values are centred at -70 and 70, the
        // title ends at -130 and the gain starts at 130, so long titles and gains grow away from
        // the values.
        mNodeChange->addChild(label(formatText("%s:", tr(kValueTitles[i])), 20, kTitleColor, {1, 0.5f}, {-130, y}));
        mNodeChange->addChild(label(gWKTPrint(reach.before[i]), 24, {255, 255, 255}, {0.5f, 0.5f}, {-70, y}));
        const auto arrow = Sprite::create("xilian_jiantou.png");
        arrow->setPosition({0, y - 5});
        mNodeChange->addChild(arrow);
        mNodeChange->addChild(label(gWKTPrint(reach.after[i]), 24, {255, 255, 255}, {0.5f, 0.5f}, {70, y}));
        mNodeChange->addChild(label(formatText("( +%s )", gWKTPrint(reach.after[i] - reach.before[i])), 24, kGainColor,
                                    {0, 0.5f}, {130, y}));
    }
}

// Fills mNodeMats and sets mCoinCost, from which hasRecipe() tells whether there is a recipe. The
// mark for none is -1 and not 0, so a recipe that costs no coins still counts as one.
void EquipEvolve::_drawMaterials() {
    const xmlMerge* recipe = StaticItem::shared().getMergeInfo(evolveRecipeId(mPiece));
    // Without a recipe there is nothing to count and nothing to pay: the piece cannot evolve here.
    mCoinCost = recipe ? recipe->coin : -1;
    mEvolveCost->setVisible(recipe != nullptr);
    mBtnEvolve->setEnabled(recipe != nullptr);
    if (!recipe) return;
    mEvolveCost->setCount(recipe->coin);
    const std::vector<EvolveMaterial> materials = evolveMaterials(mPiece);
    for (int j = 0; j < std::ssize(materials); ++j) {
        const EvolveMaterial& material = materials[j];
        const auto counter = ItemCount::create(material.id, material.held, material.isShort());
        counter->setCount(formatText("%d/%d", material.held, material.needed));
        counter->setScale(kMaterialScale);
        counter->setPosition({kFirstMaterialX + kMaterialStep * static_cast<float>(j), kMaterialY});
        mNodeMats->addChild(counter);
        // One short material is enough to block the evolution. The loop only ever lowers the flag;
        // _onNotification raises it again before it redraws.
        if (material.isShort()) mMaterialsEnough = false;
    }
}

void EquipEvolve::_drawPack() {
    const std::optional<int> pack = evolvePackId(mPiece);
    // With no pack the id becomes 0 while mPackPrice keeps its last value, so the price means
    // something only when mPackId is not 0.
    mPackId = pack.value_or(0);
    for (Node* node : {static_cast<Node*>(mMatCost), static_cast<Node*>(mBtnMat)}) node->setVisible(pack.has_value());
    mSale->setVisible(false);
    if (!pack) return;
    const xmlSaleBuyItem& offer = StaticShop::shared().saleItems.at(*pack);
    mPackPrice = offer.cost;
    mMatCost->setCount(offer.cost);
    mSale->setVisible(offer.sale >= 1);
    mSale->setString(tr("Sale", offer.sale));
}

// The order of the checks decides what the player is told: first that the piece can still be
// enhanced, then that materials are short, and last the coins. hasRecipe() stands before
// gCheckCoin so that the -1 of a missing recipe is never checked as a price.
void EquipEvolve::onBtnEvolve() {
    playClick();
    if (mPiece.canContinueEnhance()) {
        AlertDialog::initContent(tr("EvolveNeedEnhance"), false, {this, &EquipEvolve::_goEnhance});
        Framework::shared().popup("AlertDialog");
    } else if (!mMaterialsEnough) {
        showToast(tr("MaterialEnough"));
    } else if (hasRecipe() && gCheckCoin(mCoinCost)) {
        equipEvolve(mPiece.id);
    }
}

void EquipEvolve::_goEnhance() {
    // The piece is copied to a local before close(), so the popup does not depend on a member of a
    // dialog that has just been closed.
    const EquipInfo piece = mPiece;
    close();
    Framework::shared().popup("EquipMergeScene", piece);
}

void EquipEvolve::onBtnMat() {
    playClick();
    if (mPackId == 0 || !gCheckMoney(mPackPrice)) return;
    AlertDialog::initContent(tr("ShopBuyTip"), false, {this, &EquipEvolve::_buyPack});
    Framework::shared().popup("AlertDialog");
}

void EquipEvolve::_buyPack() {
    buyLimitItem2(mPackId);
}

void EquipEvolve::onBtnHelp() {
    playClick();
    HelpDialog::msHelpID = HelpID::Evolve;
    Framework::shared().popup("HelpDialog");
}

void EquipEvolve::onBtnClose() {
    playClick();
    close();
}

void EquipEvolve::_onNotification(const NotificationObserver& note) {
    if (note.getName() == "EvolveEquipage") {
        close();
        // Returning here keeps the purchase branch below from redrawing a dialog that is already
        // closed.
        return;
    }
    showToast(tr("OperationSuccess"));
    // This must come before refresh(), which lowers the flag again if the pack did not cover
    // everything, for example with a material still at 4/5.
    mMaterialsEnough = true;
    refresh();
}

} // namespace velmora
