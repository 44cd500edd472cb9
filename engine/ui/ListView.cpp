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
    mSource = std::move(source);
}

void ListView::setContentSize(Size size) {
    const float distance = scrolledDistance();
    ScrollView::setContentSize(size);
    if (getRowCount() > 0) scrollToDistance(distance);
}

void ListView::reloadData(Offset offset) {
    const float distance = offset == Offset::Keep && getRowCount() > 0 ? scrolledDistance() : 0;
    releaseRow();
    retireRowsOutside(0, -1);
    mEdges = {0};
    for (int i = 0, count = mSource.count ? mSource.count() : 0; i < count; ++i) {
        const Size size = mSource.rowSize(i);
        mEdges.push_back(mEdges.back() + (isHorizontal() ? size.width : size.height));
    }
    const Size view = getViewSize();
    setContainerSize(isHorizontal() ? Size{mEdges.back(), view.height} : Size{view.width, mEdges.back()});
    scrollToDistance(distance);
}

void ListView::updateRow(int index) {
    if (Node* row = rowAt(index)) mSource.fillRow(*row, index);
}

void ListView::scrollToRow(int index) {
    scrollToDistance(mEdges[std::clamp(index, 0, getRowCount())]);
}

Node* ListView::rowAt(int index) const {
    const auto found = mRows.find(index);
    return found == mRows.end() ? nullptr : found->second.get();
}

float ListView::distanceAt(Vec2 inView) const {
    const Vec2 point = inView - getContentOffset();
    return isHorizontal() ? point.x : mEdges.back() - point.y;
}

void ListView::scrollToDistance(float distance) {
    setContentOffset(clampOffset(isHorizontal() ? Vec2{-distance, 0} : Vec2{0, minContainerOffset().y + distance}));
}

// -1 before the first row, and the row count after the last.
int ListView::indexAt(float distance) const {
    return static_cast<int>(std::ranges::upper_bound(mEdges, distance) - mEdges.begin()) - 1;
}

void ListView::didScroll() {
    const int first = std::max(indexAt(scrolledDistance()), 0) - kRowsAhead;
    const auto afterLast = std::ranges::lower_bound(mEdges, distanceAt({getViewSize().width, 0}));
    const int last = static_cast<int>(afterLast - mEdges.begin()) - 1 + kRowsAhead;
    retireRowsOutside(first, last);
    for (int index = std::max(first, 0); index <= last && index < getRowCount(); ++index)
        if (!mRows.contains(index)) showRow(index);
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

void ListView::showRow(int index) {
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
    if (!row) return;
    row->setAnchorPoint({});
    row->setPosition(isHorizontal() ? Vec2{mEdges[index], 0} : Vec2{0, mEdges.back() - mEdges[index + 1]});
    mRows[index] = getContainer()->addChild(row, index);
    mRowKinds[index] = kind;
    mSource.fillRow(*row, index);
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
