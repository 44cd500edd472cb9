/*
 * Animates one fighter of a monster fight with timed action sequences on the nodes handed to
 * `setup`, which must run before `createItem`. `attack` moves this fighter up to the other and
 * reports the landing to the dialog through `_stepFinish`. `defense` shows the damage, then either
 * waits out the reel or, on a block, leads into `counterstrike`, which makes the attacker
 * `reflect` the returned damage. Both endings call `_stepFinish` again, so a blow gives two
 * reports. The waits add up to the durations planned from MonsterFightTimeline.h, so the two must
 * change together.
 */
#include "game/view/battle/FightMonsterItem.h"

#include "engine/action/Actions.h"
#include "engine/base/World.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "game/core/Pictures.h"
#include "game/core/Sound.h"
#include "game/core/screen/Shake.h"
#include "game/core/text/Format.h"
#include "game/view/battle/ActionSpeed.h"
#include "game/view/battle/DlgFightMonster.h"
#include "game/view/battle/FightItemInfo.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

using namespace monster_fight;

namespace {

constexpr const char* kBarFont = "Linux Libertine.ttf";
constexpr float kBarFontSize = 20;
constexpr Color kDamageColor{255, 255, 0};
constexpr float kShakeTime = 0.25f, kShakeStrength = 20;
constexpr float kFadeOnDeath = 0.6f;                   // real time
constexpr float kHeroReach = 170, kMonsterReach = 180; // how far in front of the other a mover stops
constexpr int kSlashFrames = 23;
constexpr float kBarDrop = 14; // under the foot of the fighter's picture

// Durations of the record's pace.
float t(float units) {
    // The factor is read when an action is built, so a later change of `gActionSpeed` leaves
    // existing actions at their old pace. At 0.5, a run of 0.15 units lasts 0.075.
    return units * gActionSpeed;
}

Ref<Action> wait(float units) {
    return act::delay(t(units));
}

} // namespace

void FightMonsterItemInfo::createItem(int monsterId) {
    life = side->maxLife;
    curLife = side->life;
    // The sheets are added first because the sprites created below ask for their frames by name.
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheet("fight_block_ani.plist");
    frames.addSheet("fight_eftext.plist");
    frames.addSheet("slash.plist");

    std::vector<std::string> slashFrames;
    for (int i = 1; i <= kSlashFrames; ++i) slashFrames.push_back(formatText("slash%02d.png", i));
    mSlashAction = act::sequence(act::animate(t(0.05f), slashFrames), act::hide());
    mSlash = Sprite::createWithFrame(slashFrames.front());
    mSlash->setScale(kSlashScale);
    mSlash->setVisible(false);
    mParts.base->addChild(mSlash, 1000);

    // A child of the dialog, not of the holder, so the number neither lunges nor shakes with the
    // fighter, and `showNumber` places it in the dialog's coordinates.
    mDamage = mDialog->addChild(AtlasLabel::create({}, "fight_number.png", {21, 25}, '0'));
    mDamage->setColor(kDamageColor);
    mDamage->setVisible(false);
    const float textX = isHero() ? 112 : 514;
    mEffectText = mParts.base->addChild(Sprite::createWithFrame("fight_criticle.png"));
    mEffectText->setPosition({textX, 674});
    mCounterText = mParts.base->addChild(Sprite::createWithFrame("fight_reflect.png"));
    mCounterText->setPosition({textX, 604});
    mEffectText->setVisible(false);
    mCounterText->setVisible(false);

    // Taken before any move: lunges return to this point and `targetPoint` measures from it, so a
    // holder already displaced would shift both.
    mOrigin = mParts.holder->getPosition();
    Sprite& picture = *mParts.picture;
    if (isHero()) {
        resetAvatar();
    } else if (monsterId > 0) {
        gReplacePic(formatText("m%04d.png", monsterId), &picture, ReplacePic::Swap);
    }
    // Both bars ride under the fighter's feet: over the heads rise the blows' numbers and the critical and counter
    // texts, which would hide the life that they take.
    const float barY = picture.getPosition().y - picture.getContentSize().height / 2 - kBarDrop;
    // Must precede the placing of the life bar below, which copies the background's position. A
    // picture at y 300 and 200 high gives 300 - 100 - 14 = 186.
    mParts.barBg->setPositionY(barY);
    mParts.barEffect->setPositionY(barY);

    const auto bar = ProgressText::create(kBarImage, kBarFont, kBarFontSize);
    bar->label->setColor({255, 255, 255});
    // Wholly under the bar, clear of its edge.
    bar->label->setAnchorPoint({0.5f, 1});
    bar->label->setPosition({0, -mParts.barBg->getContentSize().height / 2});
    bar->setPosition(mParts.barBg->getPosition());
    bar->setMode(kValueOfMaximum);
    bar->setRange(0, static_cast<float>(life));
    bar->setPecent(static_cast<float>(curLife));
    mBar = mParts.holder->addChild(bar, 100);
    mParts.barEffect->setZOrder(101);
    mDamage->setZOrder(102);
}

// Measures from the other's resting place, so a shake or lunge under way there does not shift the
// goal. A hero facing a monster at x 500 stops at 320; a monster facing a hero at x 100 stops at
// 270. The mover keeps its own height, so the lunge is level.
Vec2 FightMonsterItemInfo::targetPoint(const FightMonsterItemInfo& other) const {
    const Vec2 to = other.getPicNodeOriPos();
    const float x = other.type == FighterType::Monster ? to.x - kMonsterReach : to.x + kHeroReach;
    return {x, mOrigin.y};
}

// The counter is shared by both fighters, so the latest to move is drawn on top. Stopping the old
// actions keeps an unfinished shake or pose change from competing with the new move.
void FightMonsterItemInfo::raise() {
    mParts.base->setZOrder(DlgFightMonster::msZorder++);
    mParts.picture->stopAllActions();
    mParts.holder->stopAllActions();
}

// Scale and opacity are reset because the previous pop ended faded and hidden. The text takes
// twice `grow` plus `stay`: the critical one lasts 0.15 + 0.6 + 0.15 = 0.9, just the lead before
// the attacker moves.
void FightMonsterItemInfo::popText(Sprite* text, const std::string& frame, float grow, float stay) {
    text->setFrame(frame);
    text->setVisible(true);
    text->setScale(0);
    text->setOpacity(255);
    text->stopAllActions();
    text->runAction(act::sequence(act::scaleTo(t(grow), 1), wait(stay), act::fadeOut(t(grow)), act::hide()));
}

// `moveBy` is relative, so the start must be set anew for each number. From y 616 it bounces to
// 636, then fades while rising to 666.
void FightMonsterItemInfo::showNumber(int damage, float y, float rise, float fade) {
    mDamage->setString(damageDigits(damage));
    mDamage->setOpacity(255);
    mDamage->setVisible(true);
    mDamage->setPosition({isHero() ? 60.0f : 380.0f, y});
    mDamage->stopAllActions();
    mDamage->runAction(act::sequence(act::easeBounceOut(act::moveBy(t(rise), {0, 20})),
                                     act::spawn(act::moveBy(t(fade), {0, 30}), act::fadeOut(t(fade)))));
}

void FightMonsterItemInfo::attack(FightMonsterItemInfo& defender, const MonsterBlow& blow) {
    raise();
    if (blow.step.critical) {
        playSound("sound/fight_cri.mp3");
        popText(mEffectText, "fight_criticle.png", 0.15f, 0.6f);
    } else {
        playSound("sound/fight_attack.mp3");
    }
    const float lead = blow.lead;
    Node& holder = *mParts.holder;
    const Vec2 to = targetPoint(defender);
    if (isHero()) {
        // Holder and picture run separate sequences that agree only through their waits. Without a
        // critical lead the hero arrives at 0.15, stays 0.55 and is home again at 0.85, well
        // before the struck fighter's reel ends.
        holder.runAction(act::sequence(wait(lead), act::call({this, [this] { run(); }}), act::moveTo(t(kRunTime), to),
                                       wait(kRunTime + 8 * kFrameTime), act::moveTo(t(kRunTime), mOrigin)));
        const int stroke = blow.step.critical ? 2 : 1;
        // The stroke starts on arrival, at 0.15 without a lead, and lands three frames later, at
        // `blow.strike` = 0.30. The rest pose returns at 0.60, before the holder starts back at
        // 0.70.
        mParts.picture->runAction(act::sequence(wait(lead + kRunTime), act::call({this, [this, stroke](Node& node) {
                                                                                      node.runAction(getAction(stroke));
                                                                                  }})));
        // The second line of the picture: the blow lands, then the hero stands at rest again.
        mParts.picture->runAction(act::sequence(wait(blow.strike), act::call({mDialog, &DlgFightMonster::_stepFinish}),
                                                wait((8 - 2) * kFrameTime),
                                                act::call({this, [this] { resetAvatar(); }})));
    } else {
        // A monster has no stroke frames here: the blow lands as the run ends, which is why
        // `kMonsterStrike` equals `kRunTime`.
        holder.runAction(act::sequence(wait(lead), act::moveTo(t(kRunTime), to),
                                       act::call({mDialog, &DlgFightMonster::_stepFinish}), wait(0.4f),
                                       act::moveTo(t(kRunTime), mOrigin)));
    }
}

// The waits here count from the moment the blow lands. A damage of 0 shows no number and leaves
// the life alone, but the reel or block and the shake still play.
void FightMonsterItemInfo::defense(FightMonsterItemInfo& attacker, const MonsterBlow& blow) {
    const FightStep& step = blow.step;
    if (step.damage != 0) {
        showNumber(step.damage, 616, 0.5f, 0.3f);
        playSound(step.critical ? "sound/fight_critical.mp3" : "sound/fight_slash.mp3");
        updateState(step.damage);
    }
    if (!step.blocked) {
        // Ends an unblocked blow; a blocked one is ended by the counter-strike instead.
        mParts.picture->runAction(act::after(t(kReel), {mDialog, [this] { mDialog->_stepFinish(); }}));
    } else {
        playSound("sound/fight_block.mp3");
        popText(mEffectText, "fight_block.png", 0.2f, 0.8f);
        // Both must be set before the delayed `counterstrike` runs: it dereferences
        // `counterTarget`, and the attacker's `reflect` takes its damage from `pendingDamage`.
        counterTarget = &attacker;
        attacker.pendingDamage = step.counter;
        const float before = attacker.type == FighterType::Monster ? kBlockWaitForMonster : kBlockWaitForHero;
        mParts.picture->runAction(act::after(t(before), {this, [this] { counterstrike(); }}));
    }
    mParts.holder->runAction(act::sequence(wait(0.2f), Shake::create(t(kShakeTime), kShakeStrength)));
}

// Requires `counterTarget`, set by `defense`. The sequence on the holder is the longer one, so the
// report that ends the blow hangs on its return home.
void FightMonsterItemInfo::counterstrike() {
    raise();
    playSound("sound/fight_attack.mp3");
    mCounterText->setVisible(true);
    mCounterText->setScale(0);
    mCounterText->setOpacity(255);
    mCounterText->runAction(act::sequence(act::scaleTo(t(0.2f), 1), wait(0.4f), act::fadeOut(t(0.2f)), act::hide()));
    FightMonsterItemInfo& target = *counterTarget;
    const Vec2 to = targetPoint(target);
    const auto strikeBack = act::call({&target, [&target] { target.reflect(); }});
    const auto finish = act::call({mDialog, &DlgFightMonster::_stepFinish});
    Node& holder = *mParts.holder;
    if (isHero()) {
        holder.runAction(act::sequence(wait(kHeroCounterLead), act::call({this, [this] { run(); }}),
                                       act::moveTo(t(kRunTime), to), wait(kHeroCounterStay),
                                       act::moveTo(t(kRunTime), mOrigin), finish));
        // The stroke and the opponent's hit fall together at 0.3 + 0.15 + 0.15 = 0.60. The rest
        // pose follows at 0.90, before the holder turns back at 1.00.
        mParts.picture->runAction(act::sequence(wait(kHeroCounterLead + kRunTime + 3 * kFrameTime),
                                                act::call({this, [this](Node& node) { node.runAction(getAction(1)); }}),
                                                strikeBack, wait(0.3f), act::call({this, [this] { resetAvatar(); }})));
    } else {
        holder.runAction(act::sequence(wait(kMonsterCounterLead), act::moveTo(t(kRunTime), to), strikeBack,
                                       wait(kMonsterCounterStay), act::moveTo(t(kRunTime), mOrigin), finish));
    }
}

// With nothing pending, the counter-strike is seen but brings no number, shake or sound. Clearing
// the damage at the end keeps it from being charged twice.
void FightMonsterItemInfo::reflect() {
    if (pendingDamage == 0) return;
    showNumber(pendingDamage, 586, 0.4f, 0.25f);
    mParts.holder->runAction(Shake::create(kShakeTime, kShakeStrength));
    playSound("sound/fight_slash.mp3");
    updateState(pendingDamage);
    pendingDamage = 0;
}

// Negative damage counts as 0 and life stops at 0: 30 less 50 leaves 0, and the picture then fades
// out. `lessened` in the timeline follows the same rule, so both arrive at the same lives.
void FightMonsterItemInfo::updateState(int damage) {
    curLife = std::max(0, curLife - std::max(0, damage));
    mBar->setPecent(static_cast<float>(curLife));
    if (curLife == 0) mParts.picture->runAction(act::fadeOut(kFadeOnDeath));
}

void FightMonsterItemInfo::run() {
    if (isHero()) mParts.picture->runAction(getAction(0));
}

void FightMonsterItemInfo::resetAvatar() {
    if (isHero()) mParts.picture->setFrame(mDialog->restPose());
}

// The dialog's list must hold at least four entries: 0 is the run, 1 and 2 are the plain strokes
// picked at random, 3 is the critical one.
Ref<Tween> FightMonsterItemInfo::getAction(int action) const {
    auto& actions = mDialog->mFightActions;
    if (action == 0) return actions[0];
    if (action == 2) return actions[3];
    return actions[1 + World::shared().randomBelow(2)];
}

} // namespace velmora
