/*
 * Lets the player choose how a stage is mopped up and sends the request. onLoaded takes the saved
 * choices from Settings, refresh fills in the stage, the count and the prices, and both run
 * buttons meet in _start, which checks, saves the choices and then sends the command. The answer
 * comes back through _onNotification, which renews the count and opens the results. mBox carries
 * the chosen box from the radio buttons to the price check and the command.
 */
#include "game/view/stage/MopupSetDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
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
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/dungeon/CleanOutCommands.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/shop/BuyMoneyDialog.h"
#include "game/view/shop/DlgBuyItem.h"
#include "game/view/stage/CellStage.h"
#include "game/widgets/CheckBox.h"

namespace velmora {

LAYOUT_CLASS(MopupSetDialog);

namespace {

constexpr std::string_view kSellBlueKey = "MopupOption1", kSellYellowKey = "MopupOption2";
constexpr std::string_view kBoxKey = "DungeonOpenBoxType";
constexpr float kCheckBoxGap = 25, kCountGap = 5, kBuyGap = 20;

int nodeEnergy(int stage) {
    return StaticDungeon::shared().getNodeInfo(TowerMode::Normal, nodeOfStage(stage)).energy;
}

} // namespace

void MopupSetDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("Mopup");
    b.member("mStageInfo", mStageInfo);
    b.member("mCountTitle", mCountTitle).text("RetainMopupCount");
    b.member("mCount", mCount);
    b.member("mTip1", mTip1).text("AutoSellBlueOption");
    b.member("mTip2", mTip2).text("AutoSellYellowOption");
    b.member("mOpenTitle", mOpenTitle).text("OpenBox");
    b.member("mFree", mFree).text("Free");
    b.member("mCoin", mCoin);
    b.member("mMoney", mMoney);
    // The names count from 1 and the arrays from 0, so mRadio1 is mRadio[0] and stands for
    // MopupBox::Free.
    b.members("mRadio%d", mRadio, 1);
    b.members("mCheck%d", mCheck, 1);
    b.member("mBtnAutoRunOne", mBtnAutoRunOne);
    b.member("mBtnAutoRunMulti", mBtnAutoRunMulti);
    b.member("mBtnBuy", mBtnBuy).text("Purchase");
    b.member("mBtnHelp", mBtnHelp);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnAutoRunOne", &MopupSetDialog::onBtnAutoRunOne);
    b.action("onBtnAutoRunMulti", &MopupSetDialog::onBtnAutoRunMulti);
    b.action("onBtnBuy", &MopupSetDialog::onBtnBuy);
    b.action("onBtnHelp", &MopupSetDialog::onBtnHelp);
    b.action("onBtnClose", &MopupSetDialog::onBtnClose);
    // The three names share one handler, which tells the buttons apart by their address.
    for (const char* radio : {"onRadio1", "onRadio2", "onRadio3"}) b.action(radio, &MopupSetDialog::onRadio);
}

// Every control inherits this dialog's priority, so none takes a touch through a dialog above it.
void MopupSetDialog::onLoaded() {
    observe(this, {"BuyDungeonCleanOutTimes", "DungeonCleanOutByTimes"}, &MopupSetDialog::_onNotification);
    const auto addBox = [this](Label* tip) {
        const auto box = CheckBox::create("checkbox_select.png", "checkbox_normal.png");
        box->setPosition(tip->getPosition() - Vec2{kCheckBoxGap, 0});
        return addChild(box);
    };
    mSellBlue = addBox(mTip1);
    mSellYellow = addBox(mTip2);
    mBtnAutoRunOne->setTitle(tr("MopupCount", kOneRun));
    mBtnAutoRunMulti->setTitle(tr("MopupCount", kTenRuns));
    const Settings& settings = Settings::shared();
    // A stored number outside 0 to 2 would match no radio button, so it is clamped: 7 becomes 2,
    // Money, and -1 becomes 0, Free. With nothing stored the choice is Money. A further MopupBox
    // value needs this upper bound raised.
    mBox = static_cast<MopupBox>(std::clamp(settings.getInt(kBoxKey, static_cast<int>(MopupBox::Money)), 0, 2));
    mSellBlue->select(settings.getBool(kSellBlueKey));
    mSellYellow->select(settings.getBool(kSellYellowKey));
}

void MopupSetDialog::refresh() {
    // Without an int in the user data, the stage of the previous refresh stays.
    if (const int* stage = getUserData().get<int>()) mStage = *stage;
    mStageInfo->setInfo(TowerMode::Normal, mStage);
    mStageInfo->showMopupBtn(false);
    mCount->setString(formatText("%d", DungeonsProxy::shared().clearoutTimes));
    // Each position leans on the one before, and on texts already set. With the title at 100 and
    // 80 wide, the count goes to 100 + 40 + 5 = 145; a count 20 wide and a button 90 wide then put
    // the button at 145 + 20 + 45 + 20 = 230.
    mCount->setPositionX(mCountTitle->getPosition().x + mCountTitle->getContentSize().width / 2 + kCountGap);
    mBtnBuy->setPositionX(mCount->getPosition().x + mCount->getContentSize().width +
                          mBtnBuy->getContentSize().width / 2 + kBuyGap);
    const StaticDungeon& tables = StaticDungeon::shared();
    mCoin->setString(gTQCommaPrint(tables.getDungeonBoxCoin(mStage)));
    mMoney->setString(gTQCommaPrint(tables.getDungeonBoxMoney(mStage)));
    _refreshOpen();
}

void MopupSetDialog::_refreshOpen() {
    for (int t = 0; t < std::ssize(mRadio); ++t) {
        const bool chosen = t == static_cast<int>(mBox);
        // The chosen button is disabled, so it cannot be picked twice.
        mRadio[t]->setEnabled(!chosen);
        mCheck[t]->setImage(chosen ? "denglujiangli_dian01.png" : "denglujiangli_dian02.png");
    }
}

// A tap changes mBox alone; Settings is written in _start, so a choice made without starting a run
// is not saved.
void MopupSetDialog::onRadio(Button& sender) {
    for (int t = 0; t < std::ssize(mRadio); ++t)
        if (&sender == mRadio[t]) mBox = static_cast<MopupBox>(t);
    _refreshOpen();
}

void MopupSetDialog::onBtnAutoRunOne() {
    _start(kOneRun);
}

void MopupSetDialog::onBtnAutoRunMulti() {
    _start(kTenRuns);
}

void MopupSetDialog::_start(int times) {
    playClick();
    // Runs, energy and price are checked first, then the bag; a failure at either point leaves the
    // settings untouched and sends nothing.
    if (!_checkMopup(times)) return;
    // The limit itself still passes: 500 pieces start a mop-up, 501 do not.
    if (EquipProxy::shared().getCount() > kBagLimit) return postNetError("NetError", NetErrorCode::BagFull);
    Settings& settings = Settings::shared();
    settings.setBool(kSellBlueKey, mSellBlue->getIsSelect());
    settings.setBool(kSellYellowKey, mSellYellow->getIsSelect());
    settings.setInt(kBoxKey, static_cast<int>(mBox));
    settings.flush();
    dungeonCleanOutByTimes(mStage, mSellBlue->getIsSelect() ? 1 : 0, mSellYellow->getIsSelect() ? 1 : 0,
                           static_cast<int>(mBox), times);
}

// Ten runs check the price of one box, as the server's refusal would say the rest.
bool MopupSetDialog::_checkMopup(int times) {
    if (DungeonsProxy::shared().clearoutTimes < times) {
        _buyMoreTimes();
        return false;
    }
    // Energy is checked for the whole batch: ten runs of a node that costs 6 need 60.
    if (!gCheckEnergy(times * nodeEnergy(mStage))) return false;
    const StaticDungeon& tables = StaticDungeon::shared();
    if (mBox == MopupBox::Coin) return gCheckCoin(tables.getDungeonBoxCoin(mStage));
    if (mBox == MopupBox::Money) return gCheckMoney(tables.getDungeonBoxMoney(mStage));
    // The free box has no price, so the checks on runs and energy are enough.
    return true;
}

void MopupSetDialog::onBtnBuy() {
    playClick();
    _buyMoreTimes();
}

// Shared by the buy button and by a start with too few runs. The click sound stays in those
// callers, so a start does not play it twice.
void MopupSetDialog::_buyMoreTimes() {
    if (DungeonsProxy::shared().getRetainBuyClearOutTimes() > 0) {
        DlgBuyItem::initWithType(DlgBuyItemType::MopUps, 0, " ");
        Framework::shared().popup("DlgBuyItem");
        return;
    }
    showAlert(
        {.text = tr("NoVipBuyAutoRunTip"), .onOk = {this, &MopupSetDialog::_becomeVIP}, .okLabel = tr("Upgrade")});
}

void MopupSetDialog::_becomeVIP() {
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
    Framework::shared().popup("BuyMoneyDialog");
}

void MopupSetDialog::onBtnHelp() {
    playClick();
    HelpDialog::msHelpID = HelpID::ClearOut;
    Framework::shared().popup("HelpDialog");
}

void MopupSetDialog::_onNotification(const NotificationObserver& note) {
    mCount->setString(formatText("%d", DungeonsProxy::shared().clearoutTimes));
    // A name other than the purchase is taken for a finished mop-up, so a third observed name
    // would need a branch of its own.
    if (note.getName() == "BuyDungeonCleanOutTimes") return showToast(tr("164"));
    Framework::shared().popup("MopupResultDialog");
    LevelUpDialog::popupRise();
}

} // namespace velmora
