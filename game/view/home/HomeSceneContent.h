// The character sheet of the home state: attack, defence and life, VIP level, honour title and the eight worn
// pieces, with the ways to technology, training, proficiency and the honour ranking.
#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class Count;
class NotificationObserver;
class CreditIcon;
class EquipIcon;

class HomeSceneContent : public Layer {
public:
    static constexpr int kSlotCount = 8;           // equipment types 0 to 7
    static constexpr int kIconButtonPriority = -6; // above the bars' own touch areas

    void bind(layout::Binder& b);
    void onLoaded();

    void onBtnTech();
    void onBtnTrain();
    void onBtnProficiency();
    void onBtnCredit();

    EquipIcon* getSlotIcon(int type) const { return mIcons.at(type); }

    Label *mAttack = nullptr, *mDefense = nullptr, *mLife = nullptr;
    std::array<EquipIcon*, kSlotCount> mIcons{};
    Sprite* mVip = nullptr;
    CreditIcon* mCreditIcon = nullptr;
    Label *mCreditName = nullptr, *mCreditLevel = nullptr, *mNoTitle = nullptr; // the last says there is none
    Button *mBtnCredit = nullptr, *mBtnTech = nullptr, *mBtnTrain = nullptr, *mBtnProficiency = nullptr;
    Label *mTechLabel = nullptr, *mTrainLabel = nullptr, *mProficiencyLabel = nullptr;
    Count *mNumTech = nullptr, *mNumTrain = nullptr;
    Node* mBg = nullptr;

private:
    void _refresh();
    void _refreshBase();
    void _refreshTechNew();
    void _refreshTrainNew();
    void _onNotification(const NotificationObserver& observer);
};

} // namespace velmora
