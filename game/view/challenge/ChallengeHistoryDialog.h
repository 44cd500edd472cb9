// The arena's recent fights, newest first: who attacked whom, how it ended, and a replay where the server kept one.
// The table keeps its own copy of the list, and a replay asked for keeps a copy of its fight.
#pragma once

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

class ChallengeHistoryItem : public Node {
public:
    static constexpr Size kSize{640, 87};

    static Ref<ChallengeHistoryItem> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void setInfo(const ChallengeHistory& info) { mInfo = info; }
    void refresh();
    void onBtnPlay();
    bool isBusy() const { return mBusy; }

    Label* mContent = nullptr;
    Sprite *mWin = nullptr, *mSpritePlay = nullptr;
    Button* mBtnPlay = nullptr;

private:
    ChallengeHistory mInfo;
    bool mBusy = false;
};

class TableHistory : public Layer {
public:
    static constexpr Size kViewSize{640, 700};
    static constexpr Vec2 kViewAt{0, 103};

    static Ref<TableHistory> create(std::vector<ChallengeHistory> records);
    explicit TableHistory(std::vector<ChallengeHistory> records);

    ListView* getTableView() const { return mTableView; }
    // A newer list, in the rows that are built: only rows still missing are made.
    void setRecords(std::vector<ChallengeHistory> records);

private:
    ListView* mTableView;
    std::vector<ChallengeHistory> mRecords;
};

class ChallengeHistoryDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    TableHistory* getTable() const { return mTable; }

    Label *mTitle = nullptr, *mName = nullptr, *mNone = nullptr;
    Button* mBtnClose = nullptr;

private:
    TableHistory* mTable = nullptr;
};

} // namespace velmora
