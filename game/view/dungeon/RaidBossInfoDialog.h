// A goblin's card: its picture, level, life, escape countdown and reward, the challengers with their shares, and
// the fights. In list mode the fights go to the server by the goblin's index and a dead one's reward is collected;
// in tower mode the buttons hand the choice back to the tower map. Its challenger rows are `RaidChallengeItem`s.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/dungeon/Raid.h"

namespace velmora {

class ItemIcon;
class NotificationObserver;
class Power;
class ProgressText;
class UserImage;

class RaidBossInfoDialog : public Dialog {
public:
    static constexpr int kTowerMode = 0, kListMode = 1;
    // Set by the opener: list or tower mode, and whether the fights start enabled.
    static inline int msRaidBossPos = kTowerMode;
    static inline bool msCanReach = true;

    static constexpr Vec2 kLifeBarAt{320, 420}, kPowerAt{260, 328};
    static constexpr Vec2 kMvpIconAt{450, 653}, kKillerIconAt{450, 579};
    static constexpr float kRewardIconScale = 0.6f;
    static constexpr float kRowHeight = 77, kRowGap = 10, kRowX = -98;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void update(float seconds) override;

    void onBtnDetail();
    void onBtnDetailClose();
    void onBtnChallenge();
    void onBtnChallengeClose();
    void onBtnGetReward();
    void onBtnFight();
    void onBtnFully();

    ProgressText* getLifeBar() const { return mLifeBar; }
    ItemIcon* getMvpIcon() const { return mMvpIcon; }
    ItemIcon* getKillerIcon() const { return mKillerIcon; }
    bool isChallengeOpen() const { return mChallengeOpen; }

    Label *mTitle = nullptr, *mLevel = nullptr, *mReward = nullptr, *mRunawayTitle = nullptr, *mRunaway = nullptr,
          *mRewardTitle = nullptr, *mChallTitle = nullptr, *mHPTitle = nullptr, *mPowerTitle = nullptr,
          *mReciveTip = nullptr, *mDetailTitle = nullptr, *mDetailDesc = nullptr, *mChallengeTitle = nullptr;
    Button *mBtnClose = nullptr, *mBtnDetail = nullptr, *mBtnChallenge = nullptr, *mBtnGetReward = nullptr,
           *mBtnFight = nullptr, *mBtnFully = nullptr, *mBtnDetailClose = nullptr, *mBtnChallengeClose = nullptr;
    Sprite *mBossIcon = nullptr, *mRewardImage = nullptr;
    Sprite* mRewardGlow = nullptr; // the light behind the reward picture, which moves with it
    Node *mReciveLayer = nullptr, *mFightLayer = nullptr, *mDetailLayer = nullptr, *mChallengeLayer = nullptr;
    ScrollView* mChallengeScroll = nullptr;

private:
    void _onReply(const NotificationObserver& seen);
    void _rebuildChallengers();
    void _fight(int kind);
    bool _listMode() const { return msRaidBossPos == kListMode; }

    ProgressText* mLifeBar = nullptr;
    Power* mPower = nullptr;
    ItemIcon *mMvpIcon = nullptr, *mKillerIcon = nullptr;
    bool mChallengeOpen = false;
};

// A challenger: avatar, name, level, damage, reward and the killer's or top damage dealer's mark.
class RaidChallengeItem : public Node {
public:
    static Ref<RaidChallengeItem> create();

    void bind(layout::Binder& b);
    void setHistory(const RaidHistory& history) { mHistory = history; }
    void refresh();

    Label *mName = nullptr, *mLevel = nullptr, *mLife = nullptr, *mLifeTitle = nullptr, *mRewardTitle = nullptr,
          *mReward = nullptr;
    UserImage* mAvatar = nullptr;
    Sprite* mKiller = nullptr;

private:
    RaidHistory mHistory;
};

} // namespace velmora
