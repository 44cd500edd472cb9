// One of the two fighters of a monster fight: its pictures, life bar, numbers and the moves it makes.
#pragma once

#include "engine/Forward.h"
#include "engine/action/Tween.h"
#include "engine/base/Geometry.h"
#include "game/core/Engine.h"
#include "game/view/battle/MonsterFightTimeline.h"

namespace engine {
class AtlasLabel;
}

namespace velmora {

class DlgFightMonster;
class ProgressText;

enum class FighterType { Hero = 1, Monster = 2 };

class FightMonsterItemInfo : public Lifetime {
public:
    explicit FightMonsterItemInfo(DlgFightMonster* dialog) : mDialog(dialog) {}

    // Nodes of the dialog's layout.
    struct Parts {
        Node* base = nullptr;
        Node* holder = nullptr;
        Sprite* picture = nullptr;
        Sprite* barBg = nullptr;
        Sprite* barEffect = nullptr;
    };

    void setup(FighterType fighterType, const FightTarget& fightSide, const Parts& parts) {
        type = fighterType;
        ownSide = type == FighterType::Hero;
        side = &fightSide;
        mParts = parts;
    }
    // The monster's picture, by its id; 0 keeps the layout's.
    void createItem(int monsterId);

    void attack(FightMonsterItemInfo& defender, const MonsterBlow& blow);
    void defense(FightMonsterItemInfo& attacker, const MonsterBlow& blow);
    void counterstrike();
    void reflect();
    void updateState(int damage);
    void run();
    void resetAvatar();
    // 0 the run, 2 the critical stroke, anything else one of the two strokes.
    Ref<Tween> getAction(int action) const;
    Vec2 getPicNodeOriPos() const { return mOrigin; }
    // The slash is built with the fighter and kept for later looks; no blow plays it.
    void _showSlash() {}

    int life = 0, curLife = 0;
    FighterType type = FighterType::Hero;
    bool ownSide = true;
    const FightTarget* side = nullptr;
    int pendingDamage = 0;
    FightMonsterItemInfo* counterTarget = nullptr;

    ProgressText* getBar() const { return mBar; }
    AtlasLabel* getDamageLabel() const { return mDamage; }
    Sprite* getPicture() const { return mParts.picture; }

private:
    bool isHero() const { return type == FighterType::Hero; }
    // Where this fighter stops in front of the other.
    Vec2 targetPoint(const FightMonsterItemInfo& other) const;
    void raise();
    void popText(Sprite* text, const std::string& frame, float grow, float stay);
    void showNumber(int damage, float y, float rise, float fade);

    DlgFightMonster* mDialog;
    Parts mParts;
    AtlasLabel* mDamage = nullptr;
    Sprite* mEffectText = nullptr;
    Sprite* mCounterText = nullptr;
    ProgressText* mBar = nullptr;
    Ref<Sprite> mSlash;
    Ref<Action> mSlashAction;
    Vec2 mOrigin;
};

} // namespace velmora
