// The arena's ranking as the server sends it: rank, name, level, sex, the change of rank and the coins of the daily
// payout. A tap on a player asks for that player's page. Each row keeps its own copy of its record; only the rows in
// view and a few ahead exist.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/challenge/ChallengeRows.h"

namespace engine {
class Button;
class Label;
class ListView;
class ScrollView;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class ChallengeRankItem : public Node {
public:
    static Ref<ChallengeRankItem> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void setInfo(const ChallengeRank& info) { mInfo = info; }
    void setScrollView(ScrollView* view);
    void refresh();
    void onBtnAllBg();
    void onBtnHalfBg();

    Label *mName = nullptr, *mLevel = nullptr, *mRank = nullptr, *mCapacity = nullptr;
    Sprite *mFirst = nullptr, *mSecond = nullptr, *mThird = nullptr, *mMan = nullptr, *mWomen = nullptr;
    std::array<Sprite*, 3> mChange{}; // unchanged, risen, fallen
    Button *mBtnAllBg = nullptr, *mBtnHalfBg = nullptr;

private:
    void _ask();

    ChallengeRank mInfo;
    // Taken out of the layout, and added back as the record asks.
    std::vector<Ref<Node>> mKept;
};

class ChallengeRankDialog : public Dialog {
public:
    static constexpr float kListWidth = 640;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    // Null unless the row is built.
    ChallengeRankItem* rowAt(int index) const;

    Label *mTitle = nullptr, *mRankTitle = nullptr, *mNameTitle = nullptr, *mLevelTitle = nullptr,
          *mCapacityTitle = nullptr, *mChangeTitle = nullptr;
    Button* mBtnClose = nullptr;
    ListView* mScrollView = nullptr;
};

} // namespace velmora
