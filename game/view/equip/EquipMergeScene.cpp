/*
 * Shows one piece with its enhancement level, chance and prices, and sends the requests for the
 * next level. refresh brings mPiece up to date and redraws the labels, the bar and the buttons
 * from that copy. The button handlers test the same copy and the player's purse before they send a
 * command, and change nothing themselves. The answer arrives as a notification, which shows a
 * toast where one is due and calls refresh again.
 */
#include "game/view/equip/EquipMergeScene.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/equip/EquipGrowthCommands.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/equip/EquipRules.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/shop/BuyMoneyDialog.h"
#include "game/view/shop/DlgBuyCoin.h"

namespace velmora {

LAYOUT_CLASS(EquipMergeScene);

namespace {

constexpr float kGap = 5;
constexpr Color kWhite{255, 255, 255};

// The two purchases are observed besides the enhancements because the coin price blinks by what
// the purse holds and has to be judged again after buying.
constexpr std::string_view kObserved[] = {"IntensifyEquipage", "IntensifyEquipageByMoney",
                                          "IntensifyEquipageByMoneyByGuide", "BuyCoin", "BuyItem"};

// Takes the title's position as its left edge and counts its scale: a title at 20, 100 wide and
// scaled to 0.5, puts the label at 20 + 50 + 5 = 75. The title needs its final text before the
// call, or the width is that of the old one.
void placeAfter(Label& label, const Label& title) {
    label.setPositionX(title.getPosition().x + title.getContentSize().width * title.getScaleX() + kGap);
}

void atTopAlert() {
    AlertDialog::initContent(tr("238"), true);
    Framework::shared().popup("AlertDialog");
}

// The colour is set both ways, so a button that becomes usable again also loses its grey.
void setUsable(Button& button, bool usable) {
    button.setEnabled(usable);
    button.setColor(usable ? kWhite : EquipMergeScene::kGreyed);
}

} // namespace

void EquipMergeScene::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("EnchanceTitle");
    b.member("mEquipIcon", mEquipIcon);
    b.member("mName", mName);
    b.member("mEvolveCount", mEvolveCount);
    b.member("mLevel", mLevel);
    b.member("mPropertyTitle", mPropertyTitle);
    b.member("mProperty", mProperty);
    b.member("mChanceTitle", mChanceTitle).text("SucceedRate");
    b.member("mChance", mChance);
    b.member("mNeedCoinTitle", mNeedCoinTitle).text("NeedCoinTitle");
    b.member("mNeedCoin", mNeedCoin);
    b.member("mNeedMoneyTitle", mNeedMoneyTitle).text("NeedMoneyTitle");
    b.member("mNeedMoney", mNeedMoney);
    b.member("mEnhanceTip", mEnhanceTip).text("EnchanceTip");
    b.member("mNodeStar", mNodeStar);
    b.member("mBtnEnhance", mBtnEnhance).text("Enhance");
    b.member("mBtnEnhanceByMoney", mBtnEnhanceByMoney).text("PerfectEnhance");
    b.member("mBtnBack", mBtnBack).text("Close");
    b.action("onBtnEnhance", &EquipMergeScene::onBtnEnhance);
    b.action("onBtnEnhanceByMoney", &EquipMergeScene::onBtnEnhanceByMoney);
    b.action("onBtnBack", &EquipMergeScene::onBtnBack);
}

void EquipMergeScene::onLoaded() {
    NotificationCenter::shared().addObserver(this, kObserved, &EquipMergeScene::_onNotification);
}

void EquipMergeScene::refresh() {
    // Has to come first, as all that follows reads mPiece. While the piece has no id it is taken
    // from the dialog's user data; later calls look the id up again and so pick up the level just
    // gained.
    followPiece(mPiece, getUserData());
    const EquipInfo& piece = mPiece;
    const int level = piece.enhanceLevel;

    // One bar, whatever the number of refreshes.
    if (mBar) mBar->removeFromParent();
    // The picture is chosen when the bar is created, so crossing kMaxEnhanceLevel needs a new bar
    // and not just another percentage.
    const auto bar = ProgressBar::create(level >= kMaxEnhanceLevel ? "img_16.png" : "img_13.png");
    bar->setAnchorPoint({0, 0.5f});
    mBar = mNodeStar->addChild(bar);

    mEquipIcon->setInfo(&piece, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
    mName->setString(piece.getName());
    mName->setColor(piece.getNameColor());
    mLevel->setString(formatText("LV. %d", piece.base->l));
    mLevel->setVisible(piece.getQuality() != EquipQuality::Green);
    mPropertyTitle->setString(formatText("%s:", piece.getPropertyTitle()));
    // A level fills ten percent, so level 7 stands at 70.
    mBar->setPercentage(static_cast<float>(level) * 10);

    // The blinking repeats for ever and stops at whatever tint it has reached. Both the action and
    // the colour are reset here, or a price that has become affordable would go on blinking or
    // stay reddish.
    mNeedCoin->stopAllActions();
    mNeedCoin->setColor(kCostColor);
    const EnhanceStep step = enhanceStep(piece);
    if (step.atTop) {
        for (Label* label : {mChance, mNeedCoin, mNeedMoney}) label->setString("N/A");
        setUsable(*mBtnEnhanceByMoney, false);
    } else {
        const int coins = piece.getEnhanceNeedCoin();
        // Too few coins only make the price blink. The button stays usable, since pressing it
        // leads to the coin offer in hasCoinsFor.
        if (UserProxy::shared().user.coin < coins)
            mNeedCoin->runAction(act::repeatForever(
                act::sequence(act::tintTo(kBlinkSeconds, kShortColor), act::tintTo(kBlinkSeconds, kWhite))));
        mNeedCoin->setString(gTQCommaPrint(coins));
        mChance->setString(formatText("%d%%", piece.getEnhanceChance()));
        mNeedMoney->setString(gTQCommaPrint(piece.getEnhanceNeedMoney()));
        setUsable(*mBtnEnhanceByMoney, true);
    }
    mEvolveCount->setString(formatText("+%d", piece.evolveLevel));
    mEvolveCount->setVisible(piece.evolveLevel >= 1);

    if (step.atTop) {
        mProperty->setString(gTQCommaPrint(step.now));
        mNeedCoin->setString("N/A");
        setUsable(*mBtnEnhance, false);
    } else {
        mProperty->setString(formatText(level == 0 ? "%d -> %d" : "%d -> %d ", step.now, step.next));
        setUsable(*mBtnEnhance, true);
    }
    // These three calls stand after the texts are set, because the property title and the name
    // change with the piece and their widths decide where the next label begins.
    placeAfter(*mProperty, *mPropertyTitle);
    placeAfter(*mChance, *mChanceTitle);
    placeAfter(*mEvolveCount, *mName);
    QNPlayerGuide::shared().nextStep();
}

// The top level is tested before the coins, so that a finished piece gets its alert and not an
// offer to buy coins. A false result has already opened a dialog, and the caller only has to stop.
bool EquipMergeScene::_check() const {
    if (!mPiece.canContinueEnhance()) {
        atTopAlert();
        return false;
    }
    return hasCoinsFor(mPiece.getEnhanceNeedCoin());
}

// Exactly the cost is enough. It needs no instance, which lets EquipRefine use the same check and
// the same offer for its own prices.
bool EquipMergeScene::hasCoinsFor(int cost) {
    if (UserProxy::shared().user.coin >= cost) return true;
    DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, tr("CoinLack"), 0);
    Framework::shared().popup("DlgBuyCoin");
    return false;
}

void EquipMergeScene::onBtnEnhance() {
    playClick();
    if (_check()) intensifyEquipage(mPiece.id, 0);
}

// The order of the tests matters: the top level ends it even during the lesson, and the lesson
// comes before the purse, so the guided command is sent without comparing the gems here.
void EquipMergeScene::onBtnEnhanceByMoney() {
    playSound("sound/snd_btn_01.mp3");
    if (!mPiece.canContinueEnhance()) {
        atTopAlert();
    } else if (UserProxy::shared().lessonPart == LessonId::kEnhance) {
        intensifyEquipageByMoneyByGuide(mPiece.id);
    } else if (UserProxy::shared().user.money >= mPiece.getEnhanceNeedMoney()) {
        intensifyEquipageByMoney(mPiece.id);
    } else {
        BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
        Framework::shared().popup("BuyMoneyDialog");
    }
}

void EquipMergeScene::onBtnBack() {
    playClick();
    close();
}

// Only "IntensifyEquipage" can report a failed attempt, by an object other than kSucceeded. The
// two answers for gems show success without looking at the object, and the purchases pass through
// without a toast to the redraw.
void EquipMergeScene::_onNotification(const NotificationObserver& note) {
    const std::string& name = note.getName();
    if (name == "IntensifyEquipage")
        showToast(tr(note.getObject().as<int>() == kSucceeded ? "EnhanceSuccess" : "NCError2000000f"));
    else if (name != "BuyCoin" && name != "BuyItem")
        showToast(tr("EnhanceSuccess"));
    refresh();
    // refresh has already called nextStep at its end, so a guided enhancement calls it a second
    // time.
    if (name == "IntensifyEquipageByMoneyByGuide") QNPlayerGuide::shared().nextStep();
}

} // namespace velmora
