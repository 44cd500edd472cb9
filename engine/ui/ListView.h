// A table of rows, top down (or left to right). Only the rows in view and a few ahead on either side exist, so a list
// opens in the same time whatever its length; they are reused as it scrolls.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/ui/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
public:
    // Rows built beyond each edge of the view, so that a short scroll finds its next rows made.
    static constexpr int kRowsAhead = 2;

    // The first three are required, but a list of several kinds of row gives `kindOf` and `makeRowOfKind` in place of
    // `makeRow`: a row is then reused only for one of its own kind. A row is placed by the bottom left corner of its
    // cell.
    //
    // A list whose rows are dear to measure gives `estimatedRowSize`, and `rowSize` is then optional: the rows not yet
    // built stand at the estimate, and a row is measured once, as it is first built (and again by `updateRow`), by
    // `rowSize` or, without it, by the content size of the row just filled. The list corrects its offsets as it
    // measures, so that the rows in view stay where they are on the screen; the rows measured are those in view and
    // ahead, so scrolling finds no jump.
    struct Source {
        std::function<int()> count;
        std::function<Size(int index)> rowSize;
        std::function<Size(int index)> estimatedRowSize;
        std::function<Ref<Node>()> makeRow;
        std::function<int(int index)> kindOf;
        std::function<Ref<Node>(int kind)> makeRowOfKind;
        Callback<Node&, int> fillRow;
        // Not called for a tap that a button in the row has taken.
        Callback<Node&, int> touched;
        Callback<Node&, int> highlight, unhighlight;
    };
    enum class Offset { ToTop, Keep };

    static Ref<ListView> create(Size viewSize, Direction direction = Direction::Vertical);

    // Shows nothing until `reloadData`.
    void setSource(Source source);
    // `Keep` holds the distance scrolled from the first row, as far as the new rows allow.
    void reloadData(Offset offset = Offset::ToTop);
    // Fills the row again, if it is in view, and measures it again if its size was estimated.
    void updateRow(int index);
    // Brings the row to the top of the view, or as near as it goes.
    void scrollToRow(int index);

    int getRowCount() const { return static_cast<int>(mEdges.size()) - 1; }
    // Null unless it is in view.
    Node* rowAt(int index) const;
    // The rows built, in view and ahead, by index.
    const std::map<int, Ref<Node>>& getRows() const { return mRows; }

    void setContentSize(Size size) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void didScroll() override;
    void onCleanup() override;

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    // Distances run from the start of the first row.
    float distanceAt(Vec2 inView) const;
    float scrolledDistance() const { return distanceAt({0, getViewSize().height}); }
    // Unclamped.
    Vec2 offsetAt(float distance) const;
    void scrollToDistance(const std::function<float()>& distance);
    int indexAt(float distance) const;
    float extent(Size size) const { return isHorizontal() ? size.width : size.height; }
    void fitContainer();
    // The row at the start of the view, and how far the view's start lies into it.
    std::pair<int, float> anchorInView() const;
    void placeRows(int anchor, float intoAnchor);
    Vec2 cellAt(int index) const;
    bool showRow(int index);
    bool measure(int index, const Node& row);
    void retireRowsOutside(int first, int last);
    bool isTouchHeldByRow() const;
    std::optional<int> releaseRow();
    int kindOf(int index) const { return mSource.kindOf ? mSource.kindOf(index) : 0; }

    struct SpareRow {
        int kind;
        Ref<Node> row;
    };

    Source mSource;
    std::vector<float> mEdges{0}; // where each row starts, and the last ends
    std::vector<bool> mEstimated; // of each row, whether it still stands at its estimated size
    std::map<int, Ref<Node>> mRows;
    std::map<int, int> mRowKinds; // of the rows built, by index
    std::vector<SpareRow> mSpareRows;
    std::optional<int> mPressedRow;
};

} // namespace engine
