// Honour: the title bought with honour points and the next one, with the level-up and the title's reward; today's
// honour ranking with the projected place and the countdown to its payout; and the best of past days. Each table
// keeps its own copy of its records.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/challenge/ChallengeRows.h"

namespace engine {
class Button;
class Label;
class ListView;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class CreditIcon;

class CreditRankItemY : public Node {
public:
    static constexpr Size kSize{553, 70};

    static Ref<CreditRankItemY> create();
    void bind(layout::Binder& b);
    void setInfo(const CreditRankY& info) { mInfo = info; }
    void refresh();
    void setHigh(bool high);

    Label *mRank = nullptr, *mName = nullptr, *mLevel = nullptr, *mCredit = nullptr, *mReward = nullptr;
    Sprite *mFirst = nullptr, *mSex = nullptr, *mBg = nullptr;

private:
    CreditRankY mInfo;
};

class CreditRankItemH : public Node {
public:
    static constexpr Size kSize{553, 70};

    static Ref<CreditRankItemH> create();
    void bind(layout::Binder& b);
    void setInfo(const CreditRankH& info) { mInfo = info; }
    void refresh();
    void setHigh(bool high);

    Label *mDate = nullptr, *mName = nullptr, *mCredit = nullptr;
    Sprite *mSex = nullptr, *mCreditIcon = nullptr, *mBg = nullptr;

private:
    CreditRankH mInfo;
};

// One table for either list: rows of one kind over a copy of its records; a tapped row asks for the player's page.
template <class Row, class Record>
class TableCreditRank : public Layer {
public:
    TableCreditRank(std::vector<Record> records, Size viewSize, Vec2 at);
    ListView* getTableView() const { return mTableView; }

private:
    ListView* mTableView;
    std::vector<Record> mRecords;
};
using TableCreditRankY = TableCreditRank<CreditRankItemY, CreditRankY>;
using TableCreditRankH = TableCreditRank<CreditRankItemH, CreditRankH>;

class CreditRankDialog : public Dialog {
public:
    enum Tab { kTitleTab = 0, kDayTab = 1, kHistoryTab = 2 };
    static constexpr Size kDayTableSize{553, 600}, kHistoryTableSize{553, 670};
    static constexpr Vec2 kDayTableAt{44, 126}, kHistoryTableAt{44, 55};

    // The tab that the next one opens on; its openers choose the titles.
    static inline int msCurTab = kDayTab;

    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;

    void onTab(Button& sender);
    void onBtnHelp();
    void onBtnReward();
    void onBtnLevelup();

    Label *mTitle = nullptr, *mNone = nullptr, *mTodayCanGetTip = nullptr, *mSelfTitle = nullptr,
          *mTodayTitle = nullptr, *mToday = nullptr, *mPreTitle = nullptr, *mPre = nullptr, *mNextRewardLeft = nullptr;
    Button *mBtnClose = nullptr, *mTab1 = nullptr, *mTab2 = nullptr, *mTab3 = nullptr, *mBtnHelp = nullptr,
           *mBtnReward = nullptr, *mBtnLevelup = nullptr;
    Node *mLevelLayer = nullptr, *mCurLayer = nullptr, *mCurSubLayer = nullptr, *mNextLayer = nullptr,
         *mTitle1 = nullptr, *mTitle2 = nullptr, *mSelfInfo = nullptr;
    std::array<CreditIcon*, 2> mCreditIcon{};
    std::array<Label*, 2> mLevel{}, mName{}, mAtk{}, mDef{}, mLife{}, mRewardTitle{}, mReward{}, mCurCreditTitle{},
        mCurCredit{}, mTodayCreditTitle{}, mTodayCredit{};
    std::array<Sprite*, 2> mRewardIcon{};
    Label *mRankTitleY = nullptr, *mNameTitleY = nullptr, *mLevelTitleY = nullptr, *mCreditTitleY = nullptr,
          *mRewardTitleY = nullptr, *mDateTitleH = nullptr, *mNameTitleH = nullptr, *mCreditTitleH = nullptr;

    TableCreditRankY* getDayTable() const { return mDayTable; }
    TableCreditRankH* getHistoryTable() const { return mHistoryTable; }

private:
    void _refreshList();
    void _refreshLevelInfo();
    void _refreshIntegralTip();
    void _refreshRewardBtn();
    void _onReward(int gems);

    TableCreditRankY* mDayTable = nullptr;
    TableCreditRankH* mHistoryTable = nullptr;
    bool mAskedDay = false;
    // After a refused "GetCreditDayRank" the open dialog asks no more.
    bool mDayRefused = false;
};

} // namespace velmora
