/*
 * Fills the card of an opponent and acts on its two choices, for a tower tile or an elite stage.
 * The static msBossType decides which record refresh expects in the user data and which way
 * onBtnFight goes, so it must match the data the card was opened with. For the tower the button
 * only posts a move and closes; for an elite stage it checks energy and the used stages, prepares
 * the shared dungeon and fight state, and sends the request. A used stage leads through an alert
 * to _resetTime instead.
 */
#include "game/view/battle/DlgMonsterInfo.h"

#include <cmath>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Pictures.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticRole.h"
#include "game/data/tables/records/Roles.h"
#include "game/data/tables/records/Stages.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/dungeon/EliteCommands.h"
#include "game/view/battle/DlgFight.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/tower/TowerTile.h"

namespace velmora {

LAYOUT_CLASS(DlgMonsterInfo);

namespace {

constexpr float kValueGap = 5, kLessonLift = 50;

} // namespace

// Some bosses are monsters under a shifted id; taking off kMonsterOffset finds the monster's own
// text. Boss 7 gives "bd0007", and a boss id of kMonsterOffset + 12 gives "md0012".
std::string DlgMonsterInfo::getBossDesc(int id) {
    return xmlBossInfo::isMonster(id) ? trId("md%04d", id - xmlBossInfo::kMonsterOffset) : trId("bd%04d", id);
}

// Only stage ids ending in 10 are raised: 310 is, 309 and 410 + 1 are not. Values that are not
// raised come back as an unchanged copy, so callers need not check the stage first.
xmlMonsterLevelInfo DlgMonsterInfo::raisedOnLastStage(const xmlMonsterLevelInfo& values, int stageId) {
    if (stageId % 100 != 10) return values;
    const int percent = StaticDungeon::shared().bossup;
    const auto raised = [percent](int value) {
        // The increase is rounded up, not the sum: 101 at 15 percent adds 15.15, taken as 16, and
        // gives 117. Working in double keeps the fraction for ceil, which integer division would
        // drop, and keeps the product from overflowing an int.
        return value + static_cast<int>(std::ceil(static_cast<double>(value) * percent / 100));
    };
    xmlMonsterLevelInfo up = values;
    up.atk = raised(values.atk);
    up.def = raised(values.def);
    up.life = raised(values.life);
    return up;
}

void DlgMonsterInfo::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mDetail", mDetail);
    b.member("mAtkTitle", mAtkTitle).text("Attack");
    b.member("mDefTitle", mDefTitle).text("Defense");
    b.member("mLifeTitle", mLifeTitle).text("Life");
    b.member("mAtk", mAtk);
    b.member("mDef", mDef);
    b.member("mLife", mLife);
    b.member("mNodeIcon", mNodeIcon);
    b.member("mBtnFight", mBtnFight).text("Fight");
    b.member("mBtnClose", mBtnClose).text("Close");
    b.action("onBtnFight", &DlgMonsterInfo::onBtnFight);
    b.action("onBtnClose", &DlgMonsterInfo::onBtnClose);
}

void DlgMonsterInfo::onLoaded() {
    // msCanFight is static and holds whatever was set last. refresh replaces it for a tower card
    // but leaves it alone for an elite one, so there it has to be right before the card loads.
    mBtnFight->setEnabled(msCanFight);
    // Title widths change with their text, so each value is placed after measuring: a title at 40
    // that is 60 wide puts its value at 105.
    const std::pair<Label*, Label*> rows[] = {{mAtkTitle, mAtk}, {mDefTitle, mDef}, {mLifeTitle, mLife}};
    for (const auto& [title, value] : rows)
        value->setPositionX(title->getPosition().x + title->getContentSize().width + kValueGap);
    QNPlayerGuide::shared().nextStep();
}

void DlgMonsterInfo::showValues(int level, const std::string& name, const xmlMonsterLevelInfo& values) {
    mName->setString(formatText("Lv %d %s", level, name));
    mAtk->setString(gWKTPrint(values.atk));
    mDef->setString(gWKTPrint(values.def));
    mLife->setString(gWKTPrint(values.life));
}

void DlgMonsterInfo::refresh() {
    StaticRole& roles = StaticRole::shared();
    // The new picture is added on top of what the node holds, so the old one has to go first or a
    // refresh would pile them up.
    const auto picture = [this](const std::string& file) {
        mNodeIcon->removeAllChildren();
        gReplacePic(file, mNodeIcon, ReplacePic::AddOnTop);
    };
    const auto describe = [this](const std::string& text) {
        mDetail->setString(formatText("%s: %s", tr("Detail"), text));
    };
    if (msBossType == kEliteCard) {
        // Without a record the card stays as it is; nothing has been changed at this point.
        const xmlEliteInfo* elite = getUserData().get<xmlEliteInfo>();
        if (!elite) return;
        const int boss = elite->boss.id, level = elite->boss.level;
        playSound(roles.getBossSound(boss));
        showValues(level, xmlBossInfo::getName(boss), roles.getBossLevelInfo(level));
        describe(getBossDesc(boss));
        picture(xmlBossInfo::getBigPic(boss));
        return;
    }
    const TowerTileParam* given = towerTileParam(getUserData());
    if (!given) return;
    msCanFight = given->reachable;
    mBtnFight->setEnabled(msCanFight);
    const TowerTileInfo* tile = &given->tile;
    const int id = tile->param;
    if (tile->type == TowerObjectType::Monster) {
        const xmlMonsterLevelInfo& values = roles.getMonsterLevelInfo(tile->level);
        // A monster's level is shown from the id of its level record, whereas bosses show the
        // level given with them.
        showValues(values.id, trId("m%04d", id), values);
        describe(trId("md%04d", id));
        picture(formatText("m%04d.png", id));
        playSound(roles.getMonsterSound(id));
    } else if (tile->type == TowerObjectType::Boss) {
        // Only tower bosses get the last stage's increase, which depends on the current tower
        // stage; the elite branch shows the table's values unraised.
        const int stage = DungeonsProxy::shared().tower.stageId;
        showValues(tile->level, xmlBossInfo::getName(id),
                   raisedOnLastStage(roles.getBossLevelInfo(tile->level), stage));
        describe(getBossDesc(id));
        picture(xmlBossInfo::getBigPic(id));
        playSound(roles.getBossSound(id));
        if (UserProxy::shared().inLesson()) setPositionY(getPosition().y + kLessonLift);
    }
}

void DlgMonsterInfo::onBtnFight() {
    playClick();
    if (msBossType != kEliteCard) {
        post("kVCTowerMoveTo");
        QNPlayerGuide::shared().exit();
        close();
        return;
    }
    const xmlEliteInfo* elite = getUserData().get<xmlEliteInfo>();
    // Too little energy ends here with the card still open, before any shared state is touched.
    if (!elite || !gCheckEnergy(elite->energy)) return;
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    // A stage already in eliteList cannot be started directly. The alert names the price, and its
    // confirm button runs _resetTime.
    if (std::ranges::find(dungeons.eliteList, elite->id) != dungeons.eliteList.end()) {
        return showAlert({.text = tr("EliteTimeErrorTip", gTQCommaPrint(dungeons.getEliteCost())),
                          .onOk = {this, &DlgMonsterInfo::_resetTime},
                          .okLabel = tr("Clear")});
    }
    // clear has to come before the stage and mode are set, or it would wipe them. Everything is in
    // place before the request goes out.
    dungeons.tower.clear();
    dungeons.tower.stageId = elite->id;
    dungeons.tower.mode = TowerMode::Elite;
    FightProxy::shared().bossId = elite->boss.id;
    DlgFight::readyAhead(DlgFight::boss(FightKind::EliteBoss, elite->boss.id));
    eliteFightBoss(elite->id);
    // elite comes from this card's user data, so closing waits until its last use.
    close();
}

// Money is checked when the alert is confirmed, not when it opens. If no refresh is left, the
// error is posted locally and no request is sent. A reset does not start the fight; the player has
// to press the button again.
void DlgMonsterInfo::_resetTime() {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    if (!gCheckMoney(dungeons.getEliteCost())) return;
    if (dungeons.canEliteRefresh())
        resetEliteTimes();
    else
        postNetError("NetError", NetErrorCode::NoEliteReset);
}

} // namespace velmora
