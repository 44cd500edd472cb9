/*
 * Shows the change between two player snapshots that are held in static members, so they must be
 * set before the dialog opens. popupRise does this itself when the level has grown, then opens the
 * dialog by name. onLoaded places the values beside their titles and plays the sound, while
 * refresh writes the four changes and starts the two firework loops.
 */
#include "game/view/common/LevelUpDialog.h"

#include "engine/action/Actions.h"
#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/platform/Bridge.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticRole.h"
#include "game/net/NetController.h"

namespace velmora {

LAYOUT_CLASS(LevelUpDialog);

namespace {

constexpr const char* kTitlePicture = "font_levelup.png";
constexpr const char* kFirework = "lihua.plist";
constexpr float kFrames = 30; // the waits are counted in thirtieths of a second

int random(int bound) {
    return World::shared().randomBelow(bound);
}

// The first level's row stands for any level below it.
const xmlLevelInfo& levelRow(int level) {
    return StaticRole::shared().getLevelInfo(std::max(level, 1));
}

} // namespace

bool LevelUpDialog::popupRise() {
    UserProxy& player = UserProxy::shared();
    if (player.savedUser.level >= player.user.level) return false;
    initWithLastVo(player.savedUser, player.user);
    // Runs after the copy above, because it brings savedUser up to the current player. In the
    // reverse order both sides would show the new level.
    player.saveUserInfo();
    Framework::shared().popup("LevelUpDialog");
    return true;
}

void LevelUpDialog::bind(layout::Binder& b) {
    b.member("mLevel", mLevel);
    b.member("mAttack", mAttack);
    b.member("mDefense", mDefense);
    b.member("mLife", mLife);
    b.member("mNodeTitle", mNodeTitle);
    b.member("LevelTitle", LevelTitle).text("LevelTitle");
    b.member("BaseAtkTitle", BaseAtkTitle).text("BaseAtkTitle");
    b.member("BaseDefTitle", BaseDefTitle).text("BaseDefTitle");
    b.member("BaseLifeTitle", BaseLifeTitle).text("BaseLifeTitle");
    b.member("mBtnClose", mBtnClose).text("Close");
    b.action("onBtnClose", &LevelUpDialog::onBtnClose);
}

void LevelUpDialog::onLoaded() {
    _showTitle();
    playSound("sound/snd_level_up.mp3");
    const std::pair<Label*, Label*> pairs[] = {
        {LevelTitle, mLevel}, {BaseAtkTitle, mAttack}, {BaseDefTitle, mDefense}, {BaseLifeTitle, mLife}};
    // Each value starts just after its title, whose width depends on the text that bind gave it: a
    // title at x 100 that is 80 wide puts the value at 185.
    for (const auto& [title, value] : pairs)
        value->setPositionX(title->getPosition().x + title->getContentSize().width + kValueGap);
}

void LevelUpDialog::_showTitle() {
    // Both onLoaded and refresh come here, so the old picture is cleared to keep a single one.
    mNodeTitle->removeAllChildren();
    mNodeTitle->addChild(Sprite::create(kTitlePicture));
}

void LevelUpDialog::refresh() {
    _showTitle();
    _fireworksLeft();
    _fireworksRight();
    const xmlLevelInfo &before = levelRow(msLastVo.level), &after = levelRow(msCurVo.level);
    bridge::sendLevelEvent(NetController::shared().sid, after.id);
    const auto change = [](Label* label, int from, int to) { label->setString(formatText("%d --> %d", from, to)); };
    // Attack and defence are shown as twice str and dex, life as four times vit: a row with vit 25
    // reads 100.
    change(mLevel, before.id, after.id);
    change(mAttack, before.str * 2, after.str * 2);
    change(mDefense, before.dex * 2, after.dex * 2);
    change(mLife, before.vit * 4, after.vit * 4);
}

void LevelUpDialog::_burst(float x, float y) {
    const auto firework = ParticleSystem::create(kFirework);
    if (!firework) return;
    // The loops keep adding bursts, so each one must leave the tree by itself.
    firework->setAutoRemoveOnFinish(true);
    firework->setPosition({x, y});
    addChild(firework);
}

void LevelUpDialog::_fireworksLeft() {
    _burst(140 + static_cast<float>(random(100)), 580 + static_cast<float>(random(50)));
    // Gives 30 to 39 thirtieths, 1 to 1.3 seconds. The right side draws from 20 to 39, so the two
    // sides drift apart.
    const float wait = static_cast<float>(30 + random(10)) / kFrames;
    // Schedules one further call rather than a fixed repeat, so each wait is drawn anew.
    runAction(act::after(wait, {this, &LevelUpDialog::_fireworksLeft}));
}

void LevelUpDialog::_fireworksRight() {
    _burst(400 + static_cast<float>(random(100)), 580 + static_cast<float>(random(50)));
    const float wait = static_cast<float>(20 + random(20)) / kFrames;
    runAction(act::after(wait, {this, &LevelUpDialog::_fireworksRight}));
}

void LevelUpDialog::onBtnClose() {
    playClick();
    post("kVCDlgLevelUpClose");
    close();
}

} // namespace velmora
