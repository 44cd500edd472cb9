/*
 * Shows the mastery of the equipment slots and lets the player raise the picked one. mPicked ties
 * it together: onBtnPart changes it, refresh draws the details for it, and onBtnUpgrade sends it
 * to the server. Levels are read from UserProxy each time and not kept here, so the view changes
 * when the UpgradeProficiency notification calls refresh, not at the press itself.
 */
#include "game/view/growth/ProficiencyDialog.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/growth/GrowthCommands.h"
#include "game/view/growth/GrowthRules.h"
#include "game/view/guide/QNPlayerGuide.h"

namespace velmora {

LAYOUT_CLASS(ProficiencyDialog);

namespace {

constexpr int kLesson = 5; // the lesson that this screen opens

// The slots' names in the layout, in slot order; the effect and figure nodes shorten some of them.
constexpr const char* kParts[] = {"Helm", "Necklace", "Weapon", "Cloth", "Ring", "Shoes", "Leg", "OffHand"};
// Has to stay parallel to kParts, because both are read with the same slot index.
constexpr const char* kShortParts[] = {"Helm", "Neck", "Weapon", "Cloth", "Ring", "Shoe", "Leg", "OffHand"};
constexpr float kAnimSeconds = 0.2f, kAnimScale = 1.4f;
constexpr int kAnimOpacity = 10;

const xmlProficiencyInfo& settings() {
    return StaticGlobal::shared().proficiency;
}

int levelOf(int slot) {
    return UserProxy::shared().proficiencyLevels[slot];
}

std::string percentText(int level) {
    return formatText("%d%%", growth::proficiencyPercent(level, settings().start));
}

} // namespace

void ProficiencyDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("Proficiency");
    for (int i = 0; i < kSlots; ++i) {
        // Slot 5 binds mShoesTitle, mShoes and mBtnShoes from the long name, but mParShoe and
        // mNodeShoe from the short one. A changed name here has to match the layout.
        const std::string part = kParts[i], shortPart = kShortParts[i];
        b.member("m" + part + "Title", mTitles[i]).text(part);
        b.member("m" + part, mValues[i]);
        b.member("mBtn" + part, mButtons[i]);
        b.member("mPar" + shortPart, mEffects[i]);
        b.member("mNode" + shortPart, mFigures[i]);
    }
    b.member("mSelect", mSelect);
    b.member("mPart", mPart);
    b.member("mProficiency", mProficiency);
    b.member("mLevel", mLevel);
    b.member("mDesc", mDesc);
    b.member("mEffect", mEffect);
    b.member("mCoin", mCoin);
    b.member("mCurIcon", mCurIcon);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnUpgrade", mBtnUpgrade).text("Upgrade");
    b.action("onBtnPart", &ProficiencyDialog::onBtnPart);
    b.action("onBtnUpgrade", &ProficiencyDialog::onBtnUpgrade);
    b.action("onBtnClose", &ProficiencyDialog::onBtnClose);
}

void ProficiencyDialog::onLoaded() {
    observe(this, {"UpgradeProficiency"}, &ProficiencyDialog::_onUpgraded);
    mPicked = kFirstPicked;
    QNPlayerGuide::startIfDue(kLesson);
}

// Redraws all slots first, then the details of the picked one. It can run at any time after
// binding, since it reads the levels and the price afresh.
void ProficiencyDialog::refresh() {
    for (int i = 0; i < kSlots; ++i) {
        const int level = levelOf(i);
        mValues[i]->setString(percentText(level));
        mEffects[i]->setVisible(level >= 1);
        // The figure grows by 2% a level: level 10 gives a scale of 1.2. Below level 1 the effect
        // is hidden and the scale is left alone.
        if (level >= 1) mFigures[i]->setScale(1 + kScalePerLevel * static_cast<float>(level));
    }
    const int level = levelOf(mPicked);
    const std::string part = tr(kParts[mPicked]);
    mPart->setString(part);
    mProficiency->setString(percentText(level));
    mLevel->setString(formatText("LV. %d", level));
    mDesc->setString(tr("PartTip", part, settings().up));

    const int bonus = settings().start + level * settings().up;
    // The slot index doubles as the EquipType, so the order of the slots has to match that enum.
    // With nothing worn there is no main value to work with, and the text shows just the percent.
    if (const EquipInfo* worn = EquipProxy::shared().getLoadedEquip(static_cast<EquipType>(mPicked))) {
        const auto main = static_cast<float>(worn->getEnhanceMainProperty());
        // Before level 1 a slot gives nothing, so the first level's gain includes the start: with
        // a start of 10 and a main value of 200 at level 0, next is 11% or 22.0, held is 0, and
        // the text says +22.0.
        const float held = level < 1 ? 0 : static_cast<float>(bonus) * main / 100;
        const float next = static_cast<float>(bonus + 1) * main / 100;
        mEffect->setString(tr("%s: %d%%(+%.1f %s)", tr("NextLevel"), bonus + 1, static_cast<double>(next - held),
                              worn->getPropertyTitle()));
    } else {
        mEffect->setString(tr("%s: %d%%", tr("NextLevel"), bonus + 1));
    }
    const std::optional<int> price = growth::proficiencyPrice(settings().value, level);
    // Without a price the coin label is blank and the button disabled, so a broken formula is not
    // shown as a free upgrade.
    mCoin->setString(price ? gTQCommaPrint(*price) : std::string());
    mBtnUpgrade->setEnabled(price.has_value());
    // The sheet is added first, because the frame is looked up by its name.
    SpriteFrameCache::shared().addSheet("equip_part.plist");
    mCurIcon->setFrame(formatText("part_%d.png", mPicked));
    mSelect->setPosition(mEffects[mPicked]->getPosition());
}

void ProficiencyDialog::onBtnPart(Button& sender) {
    playClick();
    // The button's place in mButtons is its slot. A sender that is not among them is ignored,
    // which keeps mPicked a valid index.
    const auto found = std::ranges::find(mButtons, &sender);
    if (found == mButtons.end()) return;
    mPicked = static_cast<int>(found - mButtons.begin());
    refresh();
    QNPlayerGuide::shared().nextStepFrom(sender); // the lesson's pick
}

void ProficiencyDialog::onBtnUpgrade() {
    playClick();
    const int level = levelOf(mPicked);
    // A slot's level may not pass the player's own: at player level 30 a slot at 30 is refused
    // before any coins are checked.
    if (level >= UserProxy::shared().user.level) return showToast(tr("ProficiencyLevelError"));
    // Computed again with the same function as the label, so the coins checked are the coins
    // shown.
    const std::optional<int> price = growth::proficiencyPrice(settings().value, level);
    if (!price || !gCheckCoin(*price)) return;
    upgradeProficiency(mPicked);
}

void ProficiencyDialog::_onUpgraded() {
    _playLevelAnim();
    refresh();
}

void ProficiencyDialog::_playLevelAnim() {
    using namespace engine::act;
    // A second upgrade may arrive during the 0.4 seconds of the first animation. Stopping it keeps
    // the two from running together, and the new one still ends at full opacity and scale 1.
    mLevel->stopAllActions();
    mLevel->runAction(sequence(spawn(fadeTo(kAnimSeconds, kAnimOpacity), scaleTo(kAnimSeconds, kAnimScale)),
                               spawn(fadeTo(kAnimSeconds, 255), scaleTo(kAnimSeconds, 1))));
}

} // namespace velmora
