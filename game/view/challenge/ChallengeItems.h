// The arena's opponent rows: the plain ranked row, the expanded ranked row with the fighting values and the
// challenge button, and the free-challenge row. Each keeps its own copy of the opponent, so a reply that replaces the
// proxy's lists leaves nothing dangling. Both challenge buttons apply one rule: a running cool-down offers to end it,
// attempts left start the fight, none left offers more.
#pragma once

#include <optional>

#include "engine/base/Lifetime.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/challenge/ChallengeRows.h"

namespace engine {
class Button;
class Label;
class ScrollView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class UserImage;

// The rule of a challenge button, with the opponent that a fight would be against.
void challengeOpponent(const ChallengeEnemyInfo& opponent, bool ranked);

class ChallengeItem : public Node {
public:
    static Ref<ChallengeItem> create();

    void bind(layout::Binder& b);
    void setInfo(const ChallengeEnemyInfo& info) { mInfo = info; }
    const ChallengeEnemyInfo& getInfo() const { return mInfo; }
    void setScrollView(ScrollView* view);
    void refresh();
    // Told of a tap on the row; the arena expands it.
    void setBgTarget(Callback<ChallengeItem&> target) { mTarget = std::move(target); }
    void onBtnBg();

    Label *mName = nullptr, *mLevel = nullptr, *mRankTitle = nullptr, *mRank = nullptr;
    UserImage* mAvatar = nullptr;
    Button* mBtnBg = nullptr;

private:
    ChallengeEnemyInfo mInfo;
    Callback<ChallengeItem&> mTarget;
};

class ChallengeScaleItem : public Node {
public:
    static Ref<ChallengeScaleItem> create();

    void bind(layout::Binder& b);
    void setInfo(const ChallengeEnemyInfo& info) { mInfo = info; }
    const ChallengeEnemyInfo& getInfo() const { return mInfo; }
    void setScrollView(ScrollView* view);
    void refresh();
    void onBtnChallenge();
    // Does what a tap on the avatar does.
    void onBtnDetail();

    Label *mName = nullptr, *mLevel = nullptr, *mRankTitle = nullptr, *mRank = nullptr, *mAttack = nullptr,
          *mDefense = nullptr, *mLife = nullptr;
    UserImage* mAvatar = nullptr;
    Button *mBtnChallenge = nullptr, *mBtnDetail = nullptr;

private:
    ChallengeEnemyInfo mInfo;
    Weak<ScrollView> mScrollView;
};

class ChallengeFreedomItem : public Node {
public:
    void bind(layout::Binder& b);
    // None empties the row, which then ignores taps.
    void setInfo(std::optional<ChallengeEnemyInfo> info) { mInfo = std::move(info); }
    const std::optional<ChallengeEnemyInfo>& getInfo() const { return mInfo; }
    void refresh();
    void setEnabled(bool enabled);
    void onBtnChallenge();

    Label *mName = nullptr, *mLevel = nullptr, *mAttack = nullptr, *mDefense = nullptr, *mLife = nullptr;
    UserImage* mAvatar = nullptr;
    Button* mBtnChallenge = nullptr;

private:
    std::optional<ChallengeEnemyInfo> mInfo;
};

} // namespace velmora
