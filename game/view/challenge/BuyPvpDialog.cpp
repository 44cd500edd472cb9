/*
 * Sells the end of the arena's cool-down. The remaining wait is recomputed from the proxy's end
 * time and the world clock on each update, so no timer is kept here. Confirming checks the price,
 * sends the reset command and closes without waiting for an answer.
 */
#include "game/view/challenge/BuyPvpDialog.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/DateText.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/net/Checks.h"
#include "game/net/social/ArenaCommands.h"

namespace velmora {

LAYOUT_CLASS(BuyPvpDialog);

namespace {

constexpr std::string_view kSound = "sound/snd_btn_02.mp3";

} // namespace

void BuyPvpDialog::bind(layout::Binder& b) {
    b.member("mDesc", mDesc);
    b.member("mCDTimeTitle", mCDTimeTitle).text("PvpCDTimeTitle");
    b.member("mCDTime", mCDTime);
    b.member("mOkBtn", mOkBtn).text("OK");
    b.member("mCancelBtn", mCancelBtn).text("Cancel");
    b.action("onOkBtnClick", &BuyPvpDialog::onBtnOk);
    b.action("onCancelBtnClick", &BuyPvpDialog::onBtnCancel);
}

void BuyPvpDialog::onLoaded() {
    scheduleUpdate();
    // Fills the countdown label at once, so it does not show the layout's own text until the first
    // scheduled update.
    update(0);
}

void BuyPvpDialog::refresh() {
    mDesc->setString(tr("BuyPvpCDTimeTip", gTQCommaPrint(StaticChallenge::shared().cdresetmoney)));
}

// It stays open at 00:00:00; paying then still ends the cool-down, at no cost on the server.
void BuyPvpDialog::update(float) {
    mCDTime->setString(countdownText(static_cast<double>(ChallengeProxy::shared().pvpCDTime - World::shared().now())));
}

void BuyPvpDialog::onBtnOk() {
    playSound(kSound);
    // A failed money check leaves the dialog open and sends nothing. The price is the same table
    // value that the description shows.
    if (!gCheckMoney(StaticChallenge::shared().cdresetmoney)) return;
    pvpResetCDTime();
    close();
}

void BuyPvpDialog::onBtnCancel() {
    playSound(kSound);
    close();
}

} // namespace velmora
