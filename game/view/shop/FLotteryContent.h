// The friend lottery: the boxes of Box.xml, dearest first, each with its price in wish points and the number the
// player can afford. A tap opens one box, or as many as the points buy up to ten.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/tables/records/Goods.h"

namespace velmora {

class CellFLotteryItem : public Node {
public:
    static constexpr float kWidth = 611, kHeight = 146, kGap = 5;

    static Ref<CellFLotteryItem> create(const xmlBox& box);

    void bind(layout::Binder& b);
    void onLoaded();
    void setTarget(Callback<const xmlBox&> target) { mTarget = std::move(target); }
    void refresh();
    void refreshCount();
    void onBtnOpen();

    const xmlBox& box() const { return mBox; }

    Label *mCount = nullptr, *mCountTitle = nullptr, *mPoint = nullptr, *mPointTitle = nullptr;
    Sprite* mBg = nullptr;
    Button* mBtnOpen = nullptr;

private:
    xmlBox mBox;
    Callback<const xmlBox&> mTarget;
};

class TableFLottery : public Layer {
public:
    static constexpr int kMostBoxes = 10;
    static constexpr Size kViewSize{640, 438};
    static constexpr Vec2 kAt{0, 229};

    static Ref<TableFLottery> create(std::vector<xmlBox> boxes);

    void refreshCount();
    void onRow(const xmlBox& box);
    const std::vector<CellFLotteryItem*>& rows() const { return mRows; }

private:
    void _build();
    void _buyTen();
    void _buyOne();

    std::vector<xmlBox> mBoxes;
    std::vector<CellFLotteryItem*> mRows;
    ScrollView* mView = nullptr;
    xmlBox mPending;
    int mPendingCount = 0;
};

class FLotteryContent : public Node {
public:
    static Ref<FLotteryContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh();
    void refreshCount();

    TableFLottery* table() const { return mTable; }

    Label *mPoint = nullptr, *mTitle = nullptr, *mPointTitle = nullptr, *mTip = nullptr;
    Node *mTopNode = nullptr, *mBottomNode = nullptr;

private:
    void _onOpenBox();

    TableFLottery* mTable = nullptr;
};

// How many boxes of that price the points buy, and how many one tap offers.
int affordableBoxes(int points, int price);
int boxesOffered(int points, int price);

} // namespace velmora
