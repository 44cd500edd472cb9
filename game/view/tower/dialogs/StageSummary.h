// What a tower run has earned, as the dialogs that end a stage show it: the stage's title, experience, coin, wish
// points and technology points, and a grid of the pieces and items picked up.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/core/Engine.h"

namespace velmora {

struct TowerInfo;

// The run's pieces (each on its frame) and then its items, four to a row of 125, from the top of the view.
struct LootGrid {
    float left = 0;  // of the first column
    float width = 0; // of the content
    int priority = 0;
    bool taps = true;
};
void fillLootGrid(ScrollView& view, const TowerInfo& run, const LootGrid& look);

class StageSummary {
public:
    // Label keys: cleared or so far.
    struct Titles {
        const char *exp, *coin, *award, *point, *tech;
    };

    void bind(layout::Binder& b, const Titles& titles);
    // `title` goes into `mNodeTitle`, alone.
    void setTitle(const std::string& picture) const;
    // The grid's entries take taps at `priority`; in the tutorial's first lesson only when `tapsInLesson`.
    void fill(const TowerInfo& run, int priority, bool tapsInLesson) const;

    ScrollView* getGrid() const { return mScrollAward; }

    // The wish points that the run's helper brings, and the stage's technology points.
    static int helperWishPoints(const TowerInfo& run);
    static int stageTechPoints();
    // The stage of the run was a map's last one and opened the next map just now.
    static bool openedNextMap(const TowerInfo& run);

private:
    Node* mNodeTitle = nullptr;
    Label* mStageName = nullptr;
    Label *mExpTitle = nullptr, *mExp = nullptr;
    Label *mCoinTitle = nullptr, *mCoin = nullptr;
    Label* mAwardTitle = nullptr;
    Label *mPointTitle = nullptr, *mPoint = nullptr;
    Label *mTechTitle = nullptr, *mTech = nullptr;
    ScrollView* mScrollAward = nullptr;
    Titles mTitles{};
};

} // namespace velmora
