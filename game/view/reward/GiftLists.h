// The reward centre's two lists: the level gifts not yet claimed, lit from the player's level on, and the stage
// awards, those of the maps passed to claim and those ahead greyed. Each list keeps copies of the records it shows.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/view/reward/RewardRules.h"

namespace velmora {

// A row of either list: the gift's text, a light while it can be claimed, and the word "Draw".
class GiftRow : public Node {
public:
    static constexpr int kRowTag = 102;

    void bind(layout::Binder& b);
    void showBg(bool shown);
    void showUpLine(bool shown);
    bool canClaim() const { return mCanClaim; }

    Sprite *mIcon = nullptr, *mBg = nullptr;
    Label *mDesc = nullptr, *mDraw = nullptr;
    NineSlice* mUpLine = nullptr;

protected:
    void setClaimable(bool claimable);

private:
    bool mCanClaim = false;
};

class LevelGiftItem : public GiftRow {
public:
    void refresh(const xmlLevelGift& gift);
};

class StageAwardItem : public GiftRow {
public:
    void refresh(const reward::OtherAwardInfo& row);
};

// The list's table: 611 × 110 rows in a view of 640 × 602 that grows with a taller screen.
class GiftTable : public Node {
public:
    static constexpr Size kViewSize{640, 602}, kRowSize{611, 110};
    static constexpr Vec2 kAt{0, 92};

    struct Source {
        std::function<int()> count;
        std::function<Ref<GiftRow>()> makeRow;
        Callback<GiftRow&, int> fillRow, touched;
    };
    explicit GiftTable(Source source);
    ListView* view() const { return mView; }

private:
    ListView* mView = nullptr;
};

// The level gifts' table and the stage awards' table are the same table with other rows.
using TableLevelGift = GiftTable;
using TableOtherAward = GiftTable;

class LevelGiftContent : public Node {
public:
    static Ref<LevelGiftContent> create();
    LevelGiftContent();
    void refresh();

    const std::vector<xmlLevelGift>& gifts() const { return mGifts; }
    TableLevelGift* table() const { return mTable; }

private:
    void _touched(GiftRow& row, int index);

    std::vector<xmlLevelGift> mGifts;
    TableLevelGift* mTable = nullptr;
};

class OtherAwardContent : public Node {
public:
    static Ref<OtherAwardContent> create();
    OtherAwardContent();
    void refresh();

    const std::vector<reward::OtherAwardInfo>& awards() const { return mAwards; }
    TableOtherAward* table() const { return mTable; }

private:
    void _touched(GiftRow& row, int index);

    std::vector<reward::OtherAwardInfo> mAwards;
    TableOtherAward* mTable = nullptr;
};

} // namespace velmora
