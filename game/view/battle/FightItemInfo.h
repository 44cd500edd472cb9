// One fighter of a team fight, in its slot of the dialog: its picture in a holder that lunges and shakes, its life
// bar, its numbers and words, and the moves of an attack, a defence, a counter-strike and a hit.
#pragma once

#include "engine/Forward.h"
#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "game/core/Engine.h"
#include "game/view/battle/TeamFightTimeline.h"

namespace engine {
class AtlasLabel;
}

namespace velmora {

class DlgFight;
class ProgressText;

// A blow's number in the digits of "fight_number.png", whose ":" is the minus, and a blank between them: ": 22".
std::string damageDigits(int damage);

class FightItemInfo : public Lifetime {
public:
    static constexpr int kPictureTag = 10010; // of the picture in its holder
    static constexpr Color kDeadTint{166, 166, 166};

    explicit FightItemInfo(DlgFight* dialog) : mDialog(dialog) {}

    // A figure's frame: "man_" or "women_" (a sex above the first is a woman's), then the view from behind (the
    // player's own side) or from the front.
    static std::string poseFrame(Sex sex, bool ownSide, int frame);

    // Before `createItem`: where it stands, whose it is, and which of its side's units.
    void place(Node* slotNode, int fighterType, bool ownSide, const FightTarget& fightSide, int unit) {
        slot = slotNode;
        type = fighterType;
        isOwnSide = ownSide;
        side = &fightSide;
        mUnit = unit;
    }
    bool isPlaced() const { return slot != nullptr && side != nullptr; }

    void createItem();
    void attack(FightItemInfo& defender, const FightAttackInfo& step);
    void defense(FightItemInfo& attacker, const FightAttackInfo& step);
    void counterstrike();
    void reflect();
    void updateState(int damage);
    void _showSlash(bool delayed);
    void run();
    void resetAvatar();

    int life = 0, curLife = 0;
    int type = 1;
    bool isOwnSide = false;
    const FightTarget* side = nullptr;
    Node* slot = nullptr;
    int pendingDamage = 0;
    FightItemInfo* counterTarget = nullptr;

    Node* getHolder() const { return mHolder; }
    Sprite* getPicture() const { return mPicture; }
    ProgressText* getBar() const { return mBar; }
    AtlasLabel* getDamageLabel() const { return mDamage; }

private:
    bool isFigure() const { return type != team_fight::kBossType; }
    std::string poseFrame(int frame) const { return poseFrame(side->sex, isOwnSide, frame); }
    // Where the holder must go to stand on the other fighter.
    Vec2 deltaTo(const FightItemInfo& other) const;
    void raise(FightItemInfo& struck);
    void popText(Sprite& text, const std::string& frame, float stay);
    void placeBar();

    DlgFight* mDialog;
    int mUnit = 0;
    Node* mHolder = nullptr;
    Node* mOverlay = nullptr;
    Sprite* mPicture = nullptr;
    AtlasLabel* mDamage = nullptr;
    Sprite* mEffectText = nullptr;
    Sprite* mCounterText = nullptr;
    ProgressText* mBar = nullptr;
    Sprite* mBarBg = nullptr;
    Sprite* mSlash = nullptr;
    Ref<Action> mSlashAction, mAttackAction;
};

} // namespace velmora
