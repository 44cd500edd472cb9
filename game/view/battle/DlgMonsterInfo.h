// The card of an opponent before a fight: name and level, attack, defence, life, a description and its picture.
// From the tower, Fight walks the hero to the tile; from the elite stages, it asks for the elite fight.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

struct xmlMonsterLevelInfo;

class DlgMonsterInfo : public Dialog {
public:
    enum BossType : int { kTowerCard = 0, kEliteCard = 1 };

    static inline int msBossType = kTowerCard;
    static inline bool msCanFight = false;

    // "bd%04d" of a boss, or "md%04d" of the monster that serves as a boss.
    static std::string getBossDesc(int id);
    // A map's last boss is stronger by the tables' percent, rounded up.
    static xmlMonsterLevelInfo raisedOnLastStage(const xmlMonsterLevelInfo& values, int stageId);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnFight();
    void _resetTime();

private:
    void showValues(int level, const std::string& name, const xmlMonsterLevelInfo& values);

    Label *mName = nullptr, *mDetail = nullptr;
    Label *mAtkTitle = nullptr, *mDefTitle = nullptr, *mLifeTitle = nullptr;
    Label *mAtk = nullptr, *mDef = nullptr, *mLife = nullptr;
    Node* mNodeIcon = nullptr;
    Button *mBtnFight = nullptr, *mBtnClose = nullptr;
};

} // namespace velmora
