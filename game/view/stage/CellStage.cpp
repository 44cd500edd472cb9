#include "game/view/stage/CellStage.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Pictures.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/view/stage/StageRules.h"

namespace velmora {

LAYOUT_CLASS(CellStage);

namespace {

constexpr float kPulseSeconds = 0.8f;
constexpr Vec2 kBossMarkAt{58, 66}, kNewMarkAt{545, 74};
constexpr float kBossMarkRotation = -40;

struct Bonus {
    int event;
    bool (GlobalProxy::*hasStage)(int) const;
    const char* picture;
    float y;
};
constexpr Bonus kBonuses[] = {{14, &GlobalProxy::hasStage14, "EXPX2.png", 37},
                              {15, &GlobalProxy::hasStage15, "SPX2.png", 37},
                              {16, &GlobalProxy::hasStage16, "daojuX2.png", 24}};

void setBoth(Label* first, Label* second, const std::string& text) {
    first->setString(text);
    second->setString(text);
}

} // namespace

Ref<CellStage> CellStage::create() {
    return layout::create<CellStage>();
}

void CellStage::bind(layout::Binder& b) {
    b.member("mNodeBg", mNodeBg);
    b.member("mName", mName);
    b.member("mName1", mName1);
    b.member("mEnergyCost", mEnergyCost);
    b.member("mEnergyCost1", mEnergyCost1);
    b.member("mExp", mExp);
    b.member("mExp1", mExp1);
    b.member("mCoin", mCoin);
    b.member("mCoin1", mCoin1);
    b.member("mTp", mTp);
    b.member("mTp1", mTp1);
    b.member("mClear", mClear);
    b.member("mGoblinBg", mGoblinBg);
    b.member("mGoblin", mGoblin);
    b.member("mBonus", mBonus);
    b.member("mBtnMopUp", mBtnMopUp).text("Mopup");
    b.member("mBtnBg", mBtnBg);
    b.action("onBtnMopUp", &CellStage::onBtnMopUp);
}

void CellStage::setInfo(TowerMode, int stageId) {
    mStageId = stageId;
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    const xmlStageInfo* stage = StaticDungeon::shared().getStage(stageId);
    const xmlStageInfo none;
    const xmlStageInfo& record = stage ? *stage : none;

    mNodeBg->removeAllChildren();
    gReplacePic(fmt::format("sl{:04d}.jpg", stagelist::pictureStage(stageId)), mNodeBg, ReplacePic::AddOnTop);
    _markClear(stageId, dungeons.dungeonMax);

    setBoth(mName, mName1, fmt::format("{}. {}", stageId % 100, DungeonsProxy::getStageName(stageId)));
    setBoth(mEnergyCost, mEnergyCost1, fmt::format("-{}", dungeons.getCurNodeInfo().energy));
    setBoth(mExp, mExp1, fmt::format("{}: {}", tr("Exp"), gTQCommaPrint(record.exp)));
    setBoth(mCoin, mCoin1, gTQCommaPrint(record.coin));
    const bool hasTp = record.technology > 0;
    mTp->setVisible(hasTp);
    mTp1->setVisible(hasTp);
    if (hasTp) setBoth(mTp, mTp1, fmt::format("{}: {}", tr("SkillPoint"), gTQCommaPrint(record.technology)));

    const RaidBoss* raid = dungeons.getRaidBoss(stageId);
    mGoblinBg->setVisible(raid != nullptr);
    mGoblin->setVisible(raid != nullptr);
    if (raid) {
        mGoblin->setImage(raid->type != RaidType::Normal ? "jingying_goblin_adv.png" : "jingying_goblin_normal.png");
        mClear->setVisible(false);
        showMopupBtn(false);
    } else {
        showMopupBtn(stageId < dungeons.dungeonMax);
    }
    _markBonus(stageId);
}

// The boss stage and the newest stage wear a pulsing mark.
void CellStage::_markClear(int stageId, int progress) {
    mClear->stopAllActions();
    const bool boss = stagelist::isBossStage(stageId);
    if (!boss && stageId != progress) {
        mClear->setVisible(false);
        return;
    }
    mClear->setImage(boss ? "boss_title.png" : "saodang_new.png");
    mClear->setVisible(true);
    mClear->setRotation(boss ? kBossMarkRotation : 0);
    mClear->setPosition(boss ? kBossMarkAt : kNewMarkAt);
    mClear->runAction(
        act::repeatForever(act::sequence(act::scaleTo(kPulseSeconds, 1.2f), act::scaleTo(kPulseSeconds, 0.8f))));
}

void CellStage::_markBonus(int stageId) {
    const GlobalProxy& global = GlobalProxy::shared();
    for (const Bonus& bonus : kBonuses) {
        if (!global.hasActivity(bonus.event) || !(global.*bonus.hasStage)(stageId)) continue;
        mBonus->setImage(bonus.picture);
        mBonus->setPositionY(bonus.y);
        mBonus->setVisible(true);
        return;
    }
    mBonus->setVisible(false);
}

void CellStage::showMopupBtn(bool shown) {
    mBtnMopUp->setVisible(shown);
    mBtnMopUp->setEnabled(shown);
    mBtnBg->setEnabled(shown);
}

void CellStage::onBtnMopUp() {
    playClick();
    if (!DungeonsProxy::isClearOutOpen()) {
        showAlert({.text = tr("ClearoutOpenTip", StaticGlobal::shared().clearout.level), .onlyOneButton = true});
    } else if (EquipProxy::shared().getCount() > EquipProxy::shared().maxCount) {
        postNetError("", NetErrorCode::BagFull);
    } else {
        Framework::shared().popup("MopupSetDialog", mStageId);
    }
}

} // namespace velmora
