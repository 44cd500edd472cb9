#include "engine/ui/ListView.h"

#include "engine/input/TouchDispatcher.h"

namespace engine {

Ref<ListView> ListView::create(Size viewSize, Direction direction) {
    auto view = make<ListView>();
    view->setDirection(direction);
    view->setViewSize(viewSize);
    return view;
}

void ListView::setSource(Source source) {
    releaseRow();
    retireRowsOutside(0, -1);
    mSpareRows.clear();
    mEdges = {0};
    mEstimated.clear();
    mSource = std::move(source);
}

void ListView::setContentSize(Size size) {
    const float distance = scrolledDistance();
    ScrollView::setContentSize(size);
    if (getRowCount() > 0) scrollToDistance([distance] { return distance; });
}

void ListView::reloadData(Offset offset) {
    const float distance = offset == Offset::Keep && getRowCount() > 0 ? scrolledDistance() : 0;
    releaseRow();
    retireRowsOutside(0, -1);
    const int count = mSource.count ? mSource.count() : 0;
    const auto& size = mSource.estimatedRowSize ? mSource.estimatedRowSize : mSource.rowSize;
    mEstimated.assign(mSource.estimatedRowSize ? count : 0, true);
    mEdges = {0};
    for (int i = 0; i < count; ++i) mEdges.push_back(mEdges.back() + extent(size(i)));
    fitContainer();
    scrollToDistance([distance] { return distance; });
}

void ListView::fitContainer() {
    const Size view = getViewSize();
    setContainerSize(isHorizontal() ? Size{mEdges.back(), view.height} : Size{view.width, mEdges.back()});
}

// A row at an estimate is measured again, since what it now holds may be of another size.
void ListView::updateRow(int index) {
    Node* row = rowAt(index);
    if (!row) return;
    const auto [anchor, intoAnchor] = anchorInView();
    mSource.fillRow(*row, index);
    if (static_cast<std::size_t>(index) >= mEstimated.size()) return;
    mEstimated[index] = true;
    if (!measure(index, *row)) return;
    placeRows(anchor, intoAnchor);
    didScroll();
}

void ListView::scrollToRow(int index) {
    const int row = std::clamp(index, 0, getRowCount());
    scrollToDistance([this, row] { return mEdges[row]; });
}

Node* ListView::rowAt(int index) const {
    const auto found = mRows.find(index);
    return found == mRows.end() ? nullptr : found->second.get();
}

float ListView::distanceAt(Vec2 inView) const {
    const Vec2 point = inView - getContentOffset();
    return isHorizontal() ? point.x : mEdges.back() - point.y;
}

Vec2 ListView::offsetAt(float distance) const {
    return isHorizontal() ? Vec2{-distance, 0} : Vec2{0, minContainerOffset().y + distance};
}

// Rows measured on the way move the edges and the bounds, and the distance is then sought again until nothing moves:
// a scroll to the last rows, or a distance beyond the end, brings the end to the end of the view.
void ListView::scrollToDistance(const std::function<float()>& distance) {
    for (int again = 0; again <= getRowCount(); ++again) {
        setContentOffset(clampOffset(offsetAt(distance())));
        if (getContentOffset() == clampOffset(offsetAt(distance()))) break;
    }
}

// -1 before the first row, and the row count after the last.
int ListView::indexAt(float distance) const {
    return static_cast<int>(std::ranges::upper_bound(mEdges, distance) - mEdges.begin()) - 1;
}

// Rows measured as they are built move the edges after them; the row at the top of the view then keeps its place on
// the screen, so that what the player sees does not move, and the rows measured ahead of the view are out of it.
void ListView::didScroll() {
    for (bool corrected = true; corrected;) {
        const auto [anchor, intoAnchor] = anchorInView();
        const int first = std::max(indexAt(scrolledDistance()), 0) - kRowsAhead;
        const auto afterLast = std::ranges::lower_bound(mEdges, distanceAt({getViewSize().width, 0}));
        const int last = static_cast<int>(afterLast - mEdges.begin()) - 1 + kRowsAhead;
        retireRowsOutside(first, last);
        corrected = false;
        for (int index = std::max(first, 0); index <= last && index < getRowCount(); ++index)
            if (!mRows.contains(index)) corrected = showRow(index) || corrected;
        if (corrected) placeRows(anchor, intoAnchor);
    }
}

std::pair<int, float> ListView::anchorInView() const {
    const float scrolled = scrolledDistance();
    const int anchor = std::clamp(indexAt(scrolled), 0, std::max(getRowCount() - 1, 0));
    return {anchor, scrolled - mEdges[anchor]};
}

// After rows were measured. A list at rest is held within its bounds; one that a finger or a fling moves springs back
// to them as it would at an end.
void ListView::placeRows(int anchor, float intoAnchor) {
    fitContainer();
    for (const auto& [index, row] : mRows) row->setPosition(cellAt(index));
    const Vec2 offset = offsetAt(mEdges[anchor] + intoAnchor);
    // Not by `setContentOffset`, which would stop a drag or a fling.
    getContainer()->setPosition(isSettled() ? clampOffset(offset) : offset);
}

// In reverse, so that after a reload each row gets its old index back and has the least to change.
void ListView::retireRowsOutside(int first, int last) {
    for (auto entry = mRows.end(); entry != mRows.begin();) {
        if (--entry; entry->first >= first && entry->first <= last) continue;
        mSpareRows.push_back({mRowKinds[entry->first], entry->second});
        mRowKinds.erase(entry->first);
        entry = mRows.erase(entry);
        mSpareRows.back().row->removeFromParent(Cleanup::No);
    }
}

Vec2 ListView::cellAt(int index) const {
    return isHorizontal() ? Vec2{mEdges[index], 0} : Vec2{0, mEdges.back() - mEdges[index + 1]};
}

// True when the row was measured and its size differs from the estimate it stood at.
bool ListView::showRow(int index) {
    const int kind = kindOf(index);
    Ref<Node> row;
    // The latest retired of its kind, which after a reload is the row that had this index.
    if (const auto spare = std::ranges::find(mSpareRows.rbegin(), mSpareRows.rend(), kind, &SpareRow::kind);
        spare != mSpareRows.rend()) {
        row = spare->row;
        mSpareRows.erase(std::next(spare).base());
    } else {
        row = mSource.makeRowOfKind ? mSource.makeRowOfKind(kind) : mSource.makeRow();
    }
    if (!row) return false;
    row->setAnchorPoint({});
    mRows[index] = getContainer()->addChild(row, index);
    mRowKinds[index] = kind;
    mSource.fillRow(*row, index);
    const bool moved = measure(index, *row);
    row->setPosition(cellAt(index));
    return moved;
}

// A row is measured once between reloads, however often it is built again.
bool ListView::measure(int index, const Node& row) {
    if (static_cast<std::size_t>(index) >= mEstimated.size() || !mEstimated[index]) return false;
    mEstimated[index] = false;
    const float length = extent(mSource.rowSize ? mSource.rowSize(index) : row.getContentSize());
    const float change = length - (mEdges[index + 1] - mEdges[index]);
    if (change == 0) return false;
    for (auto edge = mEdges.begin() + index + 1; edge != mEdges.end(); ++edge) *edge += change;
    return true;
}

void ListView::onCleanup() {
    for (const SpareRow& spare : std::exchange(mSpareRows, {})) spare.row->removeFromParent();
}

bool ListView::isTouchHeldByRow() const {
    return std::ranges::any_of(TouchDispatcher::shared().getClaimants(), [this](const Ref<Node>& node) {
        return node->swallowsTouches() && node->isWithin(*getContainer());
    });
}

bool ListView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    const int index = indexAt(distanceAt(convertToNodeSpace(touch.location)));
    if (Node* row = rowAt(index); row && !caughtMoving() && !isTouchHeldByRow()) {
        mPressedRow = index;
        mSource.highlight(*row, index);
    }
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    if ((touch.location - touch.start).length() >= kDragDistance) releaseRow();
    ScrollView::onTouchMoved(touch);
}

void ListView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    const std::optional<int> index = releaseRow();
    if (Node* row = index ? rowAt(*index) : nullptr; row && !isTouchHeldByRow()) mSource.touched(*row, *index);
}

void ListView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    releaseRow();
}

std::optional<int> ListView::releaseRow() {
    const std::optional<int> index = std::exchange(mPressedRow, std::nullopt);
    if (Node* row = index ? rowAt(*index) : nullptr) mSource.unhighlight(*row, *index);
    return index;
}

} // namespace engine
