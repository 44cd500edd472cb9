/*
 * Builds one fighter of a team fight and plays its part in each step: striking, dodging, blocking,
 * striking back and losing life. createItem must run first, since the other methods move its
 * holder, picture, bar and texts. attack leaves the damage in the defender's pendingDamage and
 * flies the holder over; on landing, a callback runs the defender's reflect, which shows the
 * number and takes the life. A block in defense turns this round through counterTarget and
 * counterstrike. Both attack and defense report to the dialog's _stepFinish, and the flashes for
 * criticals and blocks are single sprites shared through the dialog.
 */
#include "game/view/battle/FightItemInfo.h"

#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "game/core/Sound.h"
#include "game/core/screen/Shake.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/tables/records/Roles.h"
#include "game/view/battle/ActionSpeed.h"
#include "game/view/battle/DlgFight.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

using namespace team_fight;

namespace {

constexpr const char* kBarImage = "progress_04.png";
constexpr const char* kBarBgImage = "progress_bg_04.png";
constexpr const char* kBarFont = "Linux Libertine.ttf";
constexpr float kBarFontSize = 20;
constexpr Color kDamageColor{255, 255, 0};
// The shake and the flash below skip t(), so they last equally long at any fight speed.
constexpr float kShakeTime = 0.2f, kShakeStrength = 20; // real time
constexpr Color kHitFlash{255, 110, 100};
constexpr float kFlashIn = 0.05f, kFlashOut = 0.2f; // real time
constexpr int kSlashFrames = 23;

// Z-orders inside a slot.
constexpr int kBackSlotZ = 1, kFrontSlotZ = 2;
constexpr int kOverlayZ = 250; // in the dialog: over the slots, under the result
constexpr int kHolderZ = 99, kBarBgZ = 100, kBarZ = 101, kEffectZ = 200, kSlashZ = 1000, kTextZ = 2000;

// The bar stands over an opponent's head and under the hero's feet, lower on a wide screen where height is scarce.
// Its number stands at its outer end, clear of the figure: above an opponent's bar, below the hero's.
constexpr Vec2 kEnemyBar{0, 172}, kEnemyBarWide{0, 158}, kHeroBar{0, -122}, kHeroBarWide{0, -112};
// Half the bar's width and the label's distance from it: the hero's number starts at (-78, -22)
// from the bar's middle, an opponent's ends at (78, 22).
constexpr float kBarHalf = 78, kLabelFromBar = 22;
// The word of the blow over the fighter, its number on the body, the counter's word under it.
constexpr Vec2 kDamageAt{0, 10}, kEffectTextAt{0, 140}, kCounterTextAt{0, -60};
constexpr Vec2 kNumberLift{0, 20}, kNumberDrift{0, 30};
constexpr Vec2 kFigureDodge{50, -80}, kBossDodge{-50, 80};
constexpr Vec2 kFigureJolt{0, -20}, kBossJolt{0, 20};
// Where the block's flare stands on the blocker, and how it is turned.
constexpr Vec2 kOwnFlare{0, 70}, kEnemyFlare{0, -70}, kBossFlare{0, -100};

float t(float units) {
    return units * gActionSpeed;
}

Ref<Action> wait(float units) {
    return act::delay(t(units));
}

Ref<Action> swell() {
    return act::easeExponentialOut(act::scaleTo(t(kSwell), kSwellScale));
}

// A holder rests at the origin of its slot with scale 1, so going home needs no remembered
// starting point.
Ref<Action> comeBack() {
    return act::spawn(act::moveTo(t(kReturn), {}), act::scaleTo(t(kReturn), 1));
}

// Takes a shared effect off wherever it was and puts it on `parent`.
Sprite& moveEffect(const Ref<Sprite>& effect, Node& parent, int z) {
    // Whatever the effect was still playing for the previous fighter must stop, or it would go on
    // beside the new action.
    effect->stopAllActions();
    // A node can have only one parent, so it is detached before being added. The caller's Ref
    // keeps the sprite alive while it has none.
    if (effect->getParent()) effect->removeFromParent(Cleanup::No);
    parent.addChild(effect, z);
    return *effect;
}

} // namespace

// A Sex value above 1 picks the women's frames, and the side picks b for one's own or f for the
// opponent's: value 2 on the own side with frame 3 gives "women_b_a03.png".
std::string FightItemInfo::poseFrame(Sex sex, bool ownSide, int frame) {
    return formatText("%s%s_a%02d.png", static_cast<int>(sex) > 1 ? "women_" : "man_", ownSide ? "b" : "f", frame);
}

// Can be called again for a slot: the old contents are removed and everything is built from the
// unit's data. Sheets are added before any sprite asks for a frame by name, and the dialog must
// already hold its block image.
void FightItemInfo::createItem() {
    const engine::Json& unit = side->units[mUnit];
    life = unit["life"].asInt();
    // Life is kept within 0 and the maximum: 130 of 100 becomes 100, and -5 becomes 0. The inner
    // max is needed because clamp requires its upper bound not to lie below the lower one.
    curLife = std::clamp(unit["lifeCur"].asInt(), 0, std::max(life, 0));
    if (!unit["type"].isNull()) type = unit["type"].asInt();
    // One's own side always fights as figures, whatever type the data names.
    if (isOwnSide) type = kFigureType;

    // This does not reach the old overlay, which normally hangs beside the slot under its parent
    // and is removed separately.
    slot->removeAllChildren();
    // Numbers, words and the slash ride over every fighter, so that an attacker in front never hides them.
    if (mOverlay) mOverlay->removeFromParent();
    const auto overlay = Node::create();
    overlay->setPosition(slot->getPosition());
    mOverlay = slot->getParent() ? slot->getParent()->addChild(overlay, kOverlayZ) : slot->addChild(overlay, kTextZ);
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const char* sheet : kSheets) frames.addSheet(sheet);

    const auto damage = AtlasLabel::create({}, "fight_number.png", {21, 25}, '0');
    damage->setColor(kDamageColor);
    damage->setScale(kPopScale);
    // Anchored at the middle of its lower edge, the number grows upwards and stays centred however
    // many digits it has.
    damage->setAnchorPoint({0.5f, 0});
    mDamage = mOverlay->addChild(damage, kTextZ);
    mEffectText = mOverlay->addChild(Sprite::createWithFrame("fight_criticle.png"), kTextZ);
    mCounterText = mOverlay->addChild(Sprite::createWithFrame("fight_reflect.png"), kTextZ + 1);
    mEffectText->setPosition(kEffectTextAt);
    mCounterText->setPosition(kCounterTextAt);
    for (Node* text : std::initializer_list<Node*>{mDamage, mEffectText, mCounterText}) text->setVisible(false);

    std::vector<std::string> slashFrames;
    for (int i = 1; i <= kSlashFrames; ++i) slashFrames.push_back(formatText("slash%02d.png", i));
    // Built once and run again for each blow, so its speed is the one in force now. It hides the
    // sprite at the end, and whoever plays it must show the sprite first.
    mSlashAction = act::sequence(act::animate(t(kFrame), slashFrames), act::hide());
    const auto slash = Sprite::createWithFrame(slashFrames.front());
    slash->setScale(kSlashScale);
    slash->setVisible(false);
    mSlash = mOverlay->addChild(slash, kSlashZ);

    const bool worldBoss = FightProxy::shared().battle.kind == FightKind::WorldBoss;
    const auto picture = type == kFigureType ? Sprite::createWithFrame(poseFrame(1)) : Sprite::create(side->bigPic);
    // The holder carries movement and scale, the picture inside it carries frames and tint. That
    // way a fighter can fly and play its strike at the same time, each part with its own actions.
    const auto holder = Node::create();
    picture->setTag(kPictureTag);
    mPicture = holder->addChild(picture);
    mHolder = slot->addChild(holder, kHolderZ);
    // Such a boss is a monster's picture used for a boss, so it is scaled by kDoubledBoss. The
    // scale is set before the swell is prepared below, because that calculation starts from it.
    if (!isOwnSide && FightProxy::shared().battle.kind == FightKind::TowerBoss &&
        xmlBossInfo::isMonster(FightProxy::shared().bossId))
        mPicture->setScale(kDoubledBoss);
    // What grows as the fighters strike is placed at its largest before the fight's first frame is over.
    mPicture->readyToGrow(mPicture->getScaleX() * kSwellScale);
    for (const Sprite* text : {mEffectText, mCounterText}) text->readyToGrow(kPopScale);
    slash->readyToGrow(kSlashScale);
    mDialog->mBlockImage->readyToGrow(kFlareScale);
    TextureCache::shared().prepare({{"fight_number.png", kPopScale}});

    // Comes after the picture exists, since a fighter who enters with no life is tinted there.
    placeBar();
    // A world boss's life shows as a bar alone, without numbers.
    if (worldBoss && !isOwnSide) mBar->label->setVisible(false);

    // Only a figure strikes with its frames; a boss's picture lunges whole, and its fight never decodes the figures'
    // sheet of its side.
    mAttackAction = nullptr;
    if (type != kFigureType) return;
    std::vector<std::string> attackFrames;
    attackFrames.reserve(kAttackFrames);
    for (int i = 0; i < kAttackFrames; ++i) attackFrames.push_back(poseFrame(i));
    mAttackAction = act::animate(t(kFrame), attackFrames);
}

// Builds the bar and its background for the fighter's side and for the shape of the screen,
// measured by msBlackSize: wider than high takes the Wide positions.
void FightItemInfo::placeBar() {
    const Size room = VisibleRect::msBlackSize;
    const bool wide = room.width > room.height;
    const auto bar = ProgressText::create(kBarImage, kBarFont, kBarFontSize);
    bar->label->setColor({255, 255, 255});
    const auto background = Sprite::create(kBarBgImage);
    if (isOwnSide) {
        const Vec2 at = wide ? kHeroBarWide : kHeroBar;
        bar->label->setAnchorPoint({0, 0.5f});
        bar->label->setPosition({-kBarHalf, -kLabelFromBar});
        background->setScaleX(-1);
        bar->setPosition(at);
        background->setPosition(at);
    } else {
        const Vec2 at = wide ? kEnemyBarWide : kEnemyBar;
        // Above the bar: the opponent's picture stands under it, and a large one reaches up to the bar.
        bar->label->setAnchorPoint({1, 0.5f});
        bar->label->setPosition({kBarHalf, kLabelFromBar});
        // It drains towards its outer end, as the hero's does.
        bar->setProgressScaleX(-1);
        bar->setPosition(at);
        background->setPosition(at);
    }
    bar->setMode(kValueOfMaximum);
    // The range runs to the full life, so the value set next is life points and not a percentage:
    // 100 of 400 fills a quarter.
    bar->setRange(0, static_cast<float>(life));
    bar->setPecent(static_cast<float>(curLife));
    mBarBg = slot->addChild(background, kBarBgZ);
    mBar = slot->addChild(bar, kBarZ);
    // Someone already fallen before this fight starts out in the dead tint, as updateState would
    // leave them.
    if (curLife == 0) mPicture->setColor(kDeadTint);
}

// The colon follows 9 in ASCII, so in an atlas that starts at 0 it falls in cell 10, right after
// the digits. Damage 45 gives ": 45".
std::string damageDigits(int damage) {
    return formatText(": %d", damage);
}

// The slots may hang under different parents, so the other's position goes through world space
// into this slot's parent. From (100, 100) to (100, 500) under one parent the result is (0, 400),
// which serves directly as the holder's target because the holder rests at the slot's origin.
Vec2 FightItemInfo::deltaTo(const FightItemInfo& other) const {
    const Node* parent = slot->getParent();
    const Vec2 there = other.slot->getParent()->convertToWorldSpace(other.slot->getPosition());
    return (parent ? parent->convertToNodeSpace(there) : there) - slot->getPosition();
}

// The one who strikes stands in front of the one struck.
void FightItemInfo::raise(FightItemInfo& struck) {
    slot->setZOrder(kFrontSlotZ);
    struck.slot->setZOrder(kBackSlotZ);
}

void FightItemInfo::popText(Sprite& text, const std::string& frame, float stay) {
    text.setFrame(frame);
    // The last pop may still be running, and its fade and hide would take the new word away early.
    text.stopAllActions();
    text.setVisible(true);
    text.setScale(0);
    // A finished pop leaves the text at opacity 0, so it has to be made opaque again.
    text.setOpacity(255);
    text.runAction(
        act::sequence(act::scaleTo(t(kPopGrow), kPopScale), wait(stay), act::fadeOut(t(kPopFade)), act::hide()));
}

// Plays a strike as several timelines started together, on the holder for the flight and on the
// picture for the frames. They are matched only by their waits, all counted from the start of the
// step, so changing one length means checking the others. raise puts the attacker in front before
// the flight begins.
void FightItemInfo::attack(FightItemInfo& defender, const FightAttackInfo& step) {
    // Stored now and read by reflect when the blow lands, so the bar and the number change on
    // contact and not at the start.
    defender.pendingDamage = step.damage;
    raise(defender);
    Node& holder = *mHolder;
    const Vec2 delta = deltaTo(defender);
    const auto land = act::call({&defender, [&defender] { defender.reflect(); }});
    const auto finish = act::call({mDialog, [dialog = mDialog] { dialog->_stepFinish(); }});
    if (!step.criticalHit()) {
        playSound("sound/fight_attack.mp3");
        if (!isFigure()) {
            // The blow and the return are two sequences on one holder. kBossStay therefore has to
            // cover the swell and the move, or both would pull the holder at once.
            holder.runAction(act::sequence(swell(), act::moveTo(t(kMove), delta), land, finish));
            holder.runAction(act::sequence(wait(kBossStay), comeBack()));
            return;
        }
        // A figure stays at its target for kStroke before the blow counts, giving its frames time
        // to play. The reports come in this order so that the damage is dealt before the dialog
        // hears that the strike is over.
        holder.runAction(act::sequence(swell(), act::moveTo(t(kMove), delta), wait(kStroke), land, finish));
        holder.runAction(act::sequence(wait(kFigureStay), act::call({this, [this] { resetAvatar(); }}), comeBack()));
        mPicture->runAction(act::sequence(wait(kWindUp), act::call({this, [this] { run(); }})));
        // The frames run on the picture while the holder is still moving; the type is checked
        // because mAttackAction is null for anything but a figure.
        mPicture->runAction(act::sequence(wait(kStroke), act::call({this, [this](Node& picture) {
                                                                        if (type == kFigureType)
                                                                            picture.runAction(mAttackAction);
                                                                    }})));
        return;
    }

    playSound("sound/fight_cri.mp3");
    popText(*mEffectText, "fight_criticle.png", kPopStay);
    Sprite& light = moveEffect(mDialog->mCriticleImage, *slot, kEffectZ);
    light.setPosition({});
    light.runAction(mDialog->mCriticleAction);
    // The burst belongs over the one struck, so it hangs in the dialog and the defender's place is
    // converted to the dialog's coordinates. It stays hidden through the wait that lets the
    // attacker arrive.
    Sprite& burst = moveEffect(mDialog->mCriticleImage1, *mDialog, kEffectZ);
    burst.setPosition(
        mDialog->convertToNodeSpace(defender.slot->getParent()->convertToWorldSpace(defender.slot->getPosition())));
    burst.setVisible(false);
    const float burstAfter = isFigure() ? kBurstForFigure : kBurstForBoss;
    burst.runAction(act::sequence(wait(burstAfter), mDialog->mCriticleAction1));

    if (!isFigure()) {
        // A critical strike is the same course with kCriticalHold between swelling and flying, so
        // the word can be read first. The return waits longer by its own constant.
        holder.runAction(act::sequence(swell(), wait(kCriticalHold), act::moveTo(t(kMove), delta), land, finish));
        holder.runAction(act::sequence(wait(kCriticalBossStay), comeBack()));
        return;
    }
    holder.runAction(
        act::sequence(swell(), wait(kCriticalHold), act::moveTo(t(kMove), delta), wait(kStroke), land, finish));
    holder.runAction(
        act::sequence(wait(kCriticalFigureStay), act::call({this, [this] { resetAvatar(); }}), comeBack()));
    mPicture->runAction(act::sequence(wait(kCriticalStroke), act::call({this, [this](Node& picture) {
                                                                            if (type == kFigureType)
                                                                                picture.runAction(mAttackAction);
                                                                        }})));
    mPicture->runAction(act::sequence(wait(kCriticalWindUp), act::call({this, [this] { run(); }})));
}

// The defender's half of the step, started alongside attack. It does not touch life itself, which
// is left to reflect; it moves the fighter, prepares a counter after a block, and reports when its
// part is over.
void FightItemInfo::defense(FightItemInfo& attacker, const FightAttackInfo& step) {
    Node& holder = *mHolder;
    if (step.missed()) {
        playSound("sound/fight_miss.mp3");
        popText(*mEffectText, "fight_miss.png", kPopStay);
        // Figures and bosses dodge in opposite directions, and the second move takes back exactly
        // the first: (50, -80), then (-50, 80).
        const Vec2 dodge = type == kFigureType ? kFigureDodge : kBossDodge;
        holder.runAction(
            act::sequence(act::easeExponentialOut(act::moveBy(t(kDodge), dodge)), act::moveBy(t(kDodgeBack), -dodge)));
    }
    // How long this part lasts before _stepFinish is told; a block replaces it, to leave room for
    // the strike back.
    float length = kPlainDefence;
    if (!step.blocked()) {
        const Vec2 jolt = type == kFigureType ? kFigureJolt : kBossJolt;
        holder.runAction(act::sequence(act::easeElasticOut(act::moveBy(t(kJolt), jolt)), act::moveTo(t(kJolt), {})));
    } else {
        length = kBlockDefence;
        playSound("sound/fight_block.mp3");
        popText(*mEffectText, "fight_block.png", kPopStay);
        // counterstrike takes no arguments because it runs later from a callback, so its target is
        // kept here. The damage goes into the attacker's own pendingDamage, apart from what this
        // fighter is still due to receive.
        counterTarget = &attacker;
        attacker.pendingDamage = step.counterDamage;
        // A boss's blow lands without the extra kStroke of a figure's, so the wait before striking
        // back depends on who attacked.
        const float before = attacker.type == kBossType ? kBlockWaitForBoss : kBlockWaitForFigure;
        holder.runAction(act::sequence(wait(before), act::call({this, [this] { counterstrike(); }})));

        Sprite& flare = moveEffect(mDialog->mBlockImage, *slot, kEffectZ);
        if (type == kFigureType) {
            // On a figure the flare stands on the side facing the opponent, so position and
            // rotation are mirrored between the two sides.
            flare.setPosition(isOwnSide ? kOwnFlare : kEnemyFlare);
            flare.setRotation(isOwnSide ? -90.0f : 90.0f);
        } else {
            flare.setPosition(kBossFlare);
            flare.setRotation(90);
        }
        flare.setScale(kFlareScale);
        flare.runAction(mDialog->mBlockAction);
    }
    // Against anything but a boss the part is longer by kFigureRest, since a figure takes longer
    // to strike.
    const float rest = attacker.type == kBossType ? length : length + kFigureRest;
    holder.runAction(act::sequence(wait(rest), act::call({mDialog, [dialog = mDialog] { dialog->_stepFinish(); }})));
}

// Mirrors a plain attack with the roles swapped and the start put off by kCounterLead. It sends no
// _stepFinish, because defense has already scheduled the one for this part.
void FightItemInfo::counterstrike() {
    if (!counterTarget) return;
    FightItemInfo& target = *counterTarget;
    raise(target);
    playSound("sound/fight_attack.mp3");
    // Done by hand and not with popText because this text keeps its one frame and stays for its
    // own length, kCounterPopStay.
    mCounterText->stopAllActions();
    mCounterText->setVisible(true);
    mCounterText->setScale(0);
    mCounterText->setOpacity(255);
    mCounterText->runAction(act::sequence(act::scaleTo(t(kPopGrow), kPopScale), wait(kCounterPopStay),
                                          act::fadeOut(t(kPopFade)), act::hide()));
    const Vec2 delta = deltaTo(target);
    const auto land = act::call({&target, [&target] { target.reflect(); }});
    Node& holder = *mHolder;
    if (!isFigure()) {
        // The target's reflect reads the pendingDamage that defense stored, so the blow needs no
        // damage passed to it.
        holder.runAction(act::sequence(wait(kCounterLead), swell(), act::moveTo(t(kMove), delta), land));
        holder.runAction(act::sequence(wait(kCounterBossStay), comeBack()));
        return;
    }
    holder.runAction(act::sequence(wait(kCounterLead), swell(), act::moveTo(t(kMove), delta), wait(kStroke), land));
    holder.runAction(act::sequence(wait(kCounterFigureStay), act::call({this, [this] { resetAvatar(); }}), comeBack()));
    mPicture->runAction(act::sequence(wait(kCounterStroke), act::call({this, [this](Node& picture) {
                                                                           if (type == kFigureType)
                                                                               picture.runAction(mAttackAction);
                                                                       }})));
}

// The moment a blow lands, whether from a strike or a counter. It works only from pendingDamage,
// which must be set before the callback fires.
void FightItemInfo::reflect() {
    mHolder->runAction(Shake::create(kShakeTime, kShakeStrength));
    // A blow that does no damage still shakes the fighter, but shows no number or slash and leaves
    // the bar alone.
    if (pendingDamage == 0) return;
    mDamage->stopAllActions();
    mDamage->setString(damageDigits(pendingDamage));
    mDamage->setVisible(true);
    mDamage->setOpacity(255);
    // The moves below are relative, so each number has to start from the same place: from height
    // 10 it bounces up to 30, then drifts to 60 while fading.
    mDamage->setPosition(kDamageAt);
    mDamage->runAction(
        act::sequence(act::easeBounceOut(act::moveBy(t(kNumberRise), kNumberLift)),
                      act::spawn(act::moveBy(t(kNumberFade), kNumberDrift), act::fadeOut(t(kNumberFade)))));
    playSound("sound/fight_slash.mp3");
    _showSlash(false);
    // The number shows the whole damage even when less life was left: 80 against 30 shows 80 and
    // empties the bar. This runs before the check below, which needs the life after the blow.
    updateState(pendingDamage);
    // The blow reddens whom it leaves standing; the fallen stay grey.
    if (curLife > 0)
        mPicture->runAction(act::sequence(act::tintTo(kFlashIn, kHitFlash), act::tintTo(kFlashOut, {255, 255, 255})));
}

// Life stops at 0: 30 left and 45 damage gives 0, not -15. Negative damage counts as none, so this
// cannot heal.
void FightItemInfo::updateState(int damage) {
    curLife = std::max(0, curLife - std::max(0, damage));
    mBar->setPecent(static_cast<float>(curLife));
    if (curLife == 0) mPicture->setColor(kDeadTint);
}

void FightItemInfo::_showSlash(bool delayed) {
    mSlash->stopAllActions();
    if (!delayed) {
        mSlash->setVisible(true);
        mSlash->runAction(mSlashAction);
        return;
    }
    // The delayed form waits as long as a figure stays at its target, and show has to come before
    // the frames, as the slash is otherwise hidden.
    mSlash->runAction(act::sequence(wait(kFigureStay), act::show(), mSlashAction));
}

// Puts a figure into frame 0, the first of its strike, as it sets off. Bosses have no such frames
// and keep their picture.
void FightItemInfo::run() {
    if (type != kFigureType) return;
    SpriteFrameCache::shared().addSheet("man_b.plist");
    mPicture->setFrame(poseFrame(0));
}

// Returns to frame 1, the pose createItem starts with; without it a figure would fly home in the
// last frame of its strike.
void FightItemInfo::resetAvatar() {
    if (type == kFigureType) mPicture->setFrame(poseFrame(1));
}

} // namespace velmora
