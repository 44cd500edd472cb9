/*
 * Draws the boss, its opening hours and the player's rest from what GlobalProxy holds, and starts
 * the fights. onLoaded subscribes to three notices and then asks for the boss; each notice runs
 * _refreshBoss, which redraws the picture and the life bar. _refreshStatus works out the texts and
 * the fight buttons, both after that and from update on every frame, so the countdowns run on
 * between answers. No copy of the boss's state is kept here: a change reaches the screen by way of
 * GlobalProxy.
 */
#include "game/view/worldboss/WorldBoss.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/DateText.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/raid/WorldBossCommands.h"
#include "game/view/battle/DlgFight.h"
#include "game/view/common/AlertGemsDialog.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/pointshop/ChallengeShopDialog.h"
#include "game/view/worldboss/WorldBossRules.h"
#include "game/widgets/Badges.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(WorldBoss);

namespace {

constexpr Color kOpen{0, 255, 0}, kClosed{255, 0, 0}, kWhite{255, 255, 255};
constexpr Size kLairWindow{560, 420};

// The comparison is strict, so the rest is over in the very second of wbNextFightTime.
bool resting() {
    return World::shared().now() < GlobalProxy::shared().wbNextFightTime;
}

// Runs from the dialog's OK button. The price is checked at that moment, not when the offer was
// shown, and the reset is requested only if gCheckMoney agrees.
void endRest() {
    if (gCheckMoney(StaticGlobal::shared().worldboss.cdcost)) resetWBCDTime();
}

} // namespace

void WorldBoss::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnHelp", mBtnHelp);
    b.member("mBtnAdvFight", mBtnAdvFight).text("AdvFight");
    b.member("mBtnShowList", mBtnShowList).text("ShowList");
    b.member("mBtnTemple", mBtnTemple).text("Temple");
    b.member("mBtnFight", mBtnFight).text("Fight");
    b.member("mMoneyIcon", mMoneyIcon);
    b.member("mShowBoss", mShowBoss);
    b.member("mKillerNode", mKillerNode);
    b.member("mKillerTitle", mKillerTitle).text("KillerTitle");
    b.member("mBeginTime", mBeginTime).text("BeginTimeTitle");
    b.member("mKillerName", mKillerName);
    b.member("mFightTime", mFightTime);
    b.member("mBossName", mBossName);
    // onBtnClose is not declared in this class but inherited from Dialog.
    b.action("onBtnClose", &WorldBoss::onBtnClose);
    b.action("onBtnAdvFight", &WorldBoss::onBtnAdvFight);
    b.action("onBtnShowList", &WorldBoss::onBtnShowList);
    b.action("onBtnTemple", &WorldBoss::onBtnTemple);
    b.action("onBtnHelp", &WorldBoss::onBtnHelp);
    b.action("onBtnFight", &WorldBoss::onBtnFight);
}

void WorldBoss::onLoaded() {
    // One handler serves all three notices because it reads everything afresh from GlobalProxy and
    // needs nothing from the notice itself. Subscribing comes before getWorldBoss below, so its
    // answer finds the handler in place.
    observe(this, {"WBGetBoss", "WBFightBoss", "WBFightBossAdv"}, &WorldBoss::_refreshBoss);
    mMoneyIcon->setType(MoneyType::Gem);
    mMoneyIcon->setCount(StaticGlobal::shared().worldboss.advcost);

    const auto bar = ProgressText::create("worldboss_hp.png", kDefaultFont, kLifeFontSize);
    bar->setMode(kPercent);
    // With a range of 0 to 1, _refreshBoss can pass bossLifePercent in unscaled.
    bar->setRange(0, 1);
    bar->setPecent(0);
    bar->label->setVisible(true);
    bar->label->setColor(kWhite);
    bar->setPosition(kLifeBarAt);
    mLifeBar = addChild(bar);

    mKillerNode->setVisible(false);
    mLifeBar->setVisible(GlobalProxy::shared().boss.type != 0);
    getWorldBoss();
    scheduleUpdate();
    // Fills the labels and buttons at once instead of leaving them as the layout has them until
    // the first frame.
    _refreshStatus();
}

void WorldBoss::_refreshBoss() {
    // This runs again for every notice, so the old pictures must go first or they would pile up on
    // mShowBoss.
    mShowBoss->removeAllChildren();
    const GlobalProxy& global = GlobalProxy::shared();
    // Until an answer tells of the boss, its life is not known: the bar shows no 0 %.
    mLifeBar->setVisible(global.boss.type != 0);
    if (global.boss.type == 0) {
        mLifeBar->setPecent(0);
    } else {
        mLifeBar->setPecent(global.bossLifePercent);
        // Despite the label's name, what goes in is a number, wbHurtCount.
        mKillerName->setString(formatText("%d", global.wbHurtCount));
        // The lair is the fight's backdrop; a window of it lies behind the boss.
        const auto window = ClipNode::create(kLairWindow);
        // Moved back by half its size, to {-280, -210}, so that the window is centred on
        // mShowBoss's origin. The lair sits at {280, 210} inside it, which is that same point.
        window->setPosition({-kLairWindow.width / 2, -kLairWindow.height / 2});
        const auto lair = Sprite::create(formatText("worldboss%02d_bg.jpg", global.boss.type));
        // Scaled to fit the width alone: a picture 1120 wide gets 560 / 1120 = 0.5. Its height
        // follows by the same factor, and what exceeds 420 is clipped.
        lair->setScale(kLairWindow.width / lair->getContentSize().width);
        lair->setPosition({kLairWindow.width / 2, kLairWindow.height / 2});
        window->addChild(lair);
        mShowBoss->addChild(window);
        const std::string picture = global.boss.getBigImage();
        // A boss without life is drawn grey. The explicit Ref<Sprite> gives both branches one
        // type. KVGraySprite::create returns null for a file that does not exist, hence the check
        // before adding.
        Ref<Sprite> boss =
            global.bossLifePercent <= 0 ? Ref<Sprite>(KVGraySprite::create(picture)) : Sprite::create(picture);
        if (boss) mShowBoss->addChild(boss);
    }
    _refreshStatus();
}

void WorldBoss::update(float) {
    _refreshStatus();
}

// Runs every frame, so it must stay cheap and repeatable: it derives each text and flag from
// GlobalProxy and sends no request.
void WorldBoss::_refreshStatus() {
    const GlobalProxy& global = GlobalProxy::shared();
    const bool alive = global.bossLifePercent > 0;
    const std::int64_t now = World::shared().now();

    // A dead boss hides the rest, since there is nothing left to wait for. With wbNextFightTime
    // 1000 and now 940 the label ends in "01:00".
    const bool showRest = now < global.wbNextFightTime && alive;
    mFightTime->setVisible(showRest);
    if (showRest) {
        mFightTime->setFontSize(kCoolDownFontSize);
        mFightTime->setString(formatText("%s %s", tr("WBFightInCD"), minutesSeconds(global.wbNextFightTime - now)));
    }

    // The window is measured against serverTime, the rest above against World's clock; the two are
    // not interchangeable.
    const WorldBossWindow window = worldBossWindow(global.wbOpenTimes, global.wbOpenTimeLen, global.serverTime);
    // Nor is a wake before the openings are told.
    mBeginTime->setVisible(!global.wbOpenTimes.empty());
    const std::string left = countdownText(static_cast<double>(window.secondsLeft));
    // Three cases: open with a living boss counts down to the closing, open with a dead one says
    // so without a time, and closed counts down to the next opening.
    if (window.open && alive)
        mBeginTime->setString(formatText("%s: %s", tr("WBFightAlreadyOpen"), left));
    else if (window.open)
        mBeginTime->setString(tr("WorldBossDead"));
    else
        mBeginTime->setString(formatText("%s: %s", tr("WBFightWaitOpen"), left));
    // The colour follows the window alone, so the text about a dead boss is green too while the
    // window is open.
    mBeginTime->setColor(window.open ? kOpen : kClosed);

    mBossName->setString(global.boss.type > 0 ? trId("WBName_%d", global.boss.type) : std::string());
    const bool canFight = window.open && alive;
    // Only mBtnFight is compared, and both buttons are then set together. They must therefore stay
    // in step: a change made to mBtnAdvFight alone elsewhere would not be noticed here.
    if (mBtnFight->isEnabled() != canFight) {
        mBtnFight->setEnabled(canFight);
        mBtnAdvFight->setEnabled(canFight);
    }
    mKillerNode->setVisible(global.boss.type != 0);
}

// True tells the caller to stop, as the popup has taken over. Agreeing to it ends the rest but
// starts no fight; the player has to press the fight button again.
bool WorldBoss::_offerToEndRest() {
    if (!resting()) return false;
    Framework::shared().popup("AlertGemsDialog",
                              AlertGemsDialog::Content{.text = tr("CDCostTip"),
                                                       .onBtn1 = {this, [] { endRest(); }},
                                                       .label1 = tr("OK"),
                                                       .cost1 = StaticGlobal::shared().worldboss.cdcost});
    return true;
}

void WorldBoss::onBtnFight() {
    playClick();
    if (_offerToEndRest()) return;
    DlgFight::readyAhead(DlgFight::worldBoss());
    fightWroldBoss();
}

// The price of the fight is checked before the rest, so a player who cannot pay for it is not
// offered an end to the rest first.
void WorldBoss::onBtnAdvFight() {
    playClick();
    if (!gCheckMoney(StaticGlobal::shared().worldboss.advcost)) return;
    if (_offerToEndRest()) return;
    // As in onBtnFight, the fight dialog is readied before the request goes out.
    DlgFight::readyAhead(DlgFight::worldBoss());
    fightWorldBossAdv();
}

void WorldBoss::onBtnShowList() {
    playClick();
    Framework::shared().popup("WorldBossList");
}

void WorldBoss::onBtnTemple() {
    playClick();
    // popup receives just a name, so the choice of shop travels in a static member, which has to
    // be set before the call. onBtnHelp hands over its help page in the same way.
    ChallengeShopDialog::msShopID = ChallengeShopDialog::kWorldBossShop;
    Framework::shared().popup("ChallengeShopDialog");
}

void WorldBoss::onBtnHelp() {
    playClick();
    HelpDialog::msHelpID = HelpID::WorldBoss;
    Framework::shared().popup("HelpDialog");
}

} // namespace velmora
