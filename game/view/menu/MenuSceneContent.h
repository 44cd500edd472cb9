// The grid of the More menu: the ways to every screen without a tab of its own, with badges where something waits.
#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class Count;
class NotificationObserver;

// The numeric value of an entry is its index in `mButtons` and `mLabels`, so the values must run
// from 0 without gaps: `Train` is 0 and `Merge` is 20. Moving an entry moves its slot in both
// arrays, and giving one an explicit value could point past their end.
enum class MenuEntry {
    Train,
    Proficiency,
    Help,
    Tech,
    Setting,
    Caption,
    Message,
    Friend,
    Reward,
    Raid,
    Hero,
    Activity,
    Invite,
    Share,
    Forum,
    Support,
    CDKey,
    Identify,
    Forge,
    Reforge,
    Merge
};
// One more than the value of the last entry, `Merge`, and the size of both arrays. A new entry
// needs this raised by hand, since nothing derives it from the enum.
inline constexpr int kMenuEntryCount = 21;

class MenuSceneContent : public Layer {
public:
    static constexpr Vec2 kBadgeOffset{25, 20};

    void bind(layout::Binder& b);
    void onLoaded();

    void onBtnTrain();
    void onBtnProficiency();
    void onBtnHelp();
    void onBtnTech();
    void onBtnSetting();
    void onBtnCaption();
    void onBtnMessage();
    void onBtnFriend();
    void onBtnReward();
    void onBtnRaid();
    void onBtnHero();
    void onBtnActivity();
    void onBtnInvite();
    void onBtnShare();
    void onBtnForum();
    void onBtnSupport();
    void onBtnCDKey();
    void onBtnIdentify();
    void onBtnForge();
    void onBtnReforge();
    void onBtnMerge();

    // The index is not checked against the array, and the result is null as long as no button has
    // been stored for the entry.
    Button* getButton(MenuEntry entry) const { return mButtons[static_cast<int>(entry)]; }
    Label* getCaption(MenuEntry entry) const { return mLabels[static_cast<int>(entry)]; }

    std::array<Button*, kMenuEntryCount> mButtons{};
    std::array<Label*, kMenuEntryCount> mLabels{};
    // These are kept apart from the two arrays because badges and entries do not match one to one:
    // `mNumWish` and `mNumDaily` have no entry of their own name.
    Count *mNumTrain = nullptr, *mNumTech = nullptr, *mNumMessage = nullptr, *mNumWish = nullptr, *mNumReward = nullptr,
          *mNumRaid = nullptr, *mNumDaily = nullptr, *mNumEvent = nullptr, *mNumShare = nullptr,
          *mNumIdentify = nullptr;

private:
    void _hide(MenuEntry entry);
    void _layout();
    void _openForge(int section);

    void _refreshNew();
    void _refreshRewardNew();
    void _refreshRaidNew();
    void _refreshShareNew();
    void _refreshIdentifyNew();
    void _refreshTrainNew();
    void _refreshTechNew();
    void _refreshEventNew();
    void _refreshWishNew();
    void _refreshDailyNew();
    void _onNotification(const NotificationObserver& observer);
};

} // namespace velmora
