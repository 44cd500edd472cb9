/*
 * Builds one row for each visible record and stacks the rows downwards inside a scroll view.
 * `redraw` drops the old rows and walks the records through `createNode` and `addItem`;
 * `TreeNode::build` places each row below those already built, so the order of creation matters. A
 * tap enters at `TreeNode::onBtn` and goes to `chose` for a leaf or `toggled` for a branch, which
 * edits the records and redraws. Rows are short-lived: what must outlast a redraw is kept in the
 * records and in `selectedKey`.
 */
#include "game/widgets/TreeControl.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/text/Format.h"

namespace velmora {
namespace {

constexpr const char* kRowFont = "Linux Libertine.ttf";
constexpr float kLabelIndent = 26;

} // namespace

Ref<TreeNode> TreeNode::create(TreeNodeInfo* info, TreeNode* previousRoot, TreeNode* parent, TreeControl* owner) {
    auto row = make<TreeNode>();
    row->info = info;
    row->skin = info->skin;
    row->parent = parent;
    row->owner = owner;
    row->setUserData(info->userData);
    row->build(previousRoot);
    return row;
}

// Rows hang from their top left corner with y going down, so positions below are zero or negative
// offsets from the row's top.
void TreeNode::build(TreeNode* previousRoot) {
    // Only the first top-level row starts the chain; child rows never join it.
    firstRoot = !parent && !previousRoot;

    const auto iconSprite = Sprite::create(info->expanded ? skin->expandedIcon : skin->collapsedIcon);
    iconSprite->setAnchorPoint({0, 1});
    // Centres the icon in the row's height: a row 60 high with an icon 20 high gives y = -20.
    iconSprite->setPosition({0, -(rowHeight() - iconSprite->getContentSize().height) / 2});

    const auto rowButton = Button::create(skin->background, {this, &TreeNode::onBtn});
    if (!skin->backgroundHighlighted.empty())
        rowButton->setBackground(skin->backgroundHighlighted, Button::State::Highlighted);
    if (!skin->backgroundDisabled.empty()) rowButton->setBackground(skin->backgroundDisabled, Button::State::Disabled);
    rowButton->setAnchorPoint({0, 1});
    rowButton->setPreferredSize(skin->rowSize);
    rowButton->setZoomOnTouchDown(false);
    rowButton->setPosition({iconSprite->getContentSize().width + skin->iconGap, 0});

    const auto caption = Label::create(info->text, kRowFont, skin->fontSize);
    caption->setColor(skin->textColor);
    caption->setAnchorPoint({0, 1});
    caption->setPosition(
        {rowButton->getPosition().x + kLabelIndent, -(rowHeight() - caption->getContentSize().height) / 2});

    // The place has to be worked out before `appendChild`, or `getChildH` would count this row
    // too. With a parent at y = -5, rows 50 high, gaps of 5 and one earlier child without
    // children, y is -5 - 50 - 55 - 5 = -115.
    if (parent) {
        depth = parent->depth + 1;
        setPosition(
            {depth * skin->indent.width, parent->getPosition().y - parent->rowHeight() - parent->getChildH() - gap()});
        parent->appendChild(this);
        // `appendChild` has just set `index`, which the key needs. The key spells out the path:
        // the third top-level row is "0_2" and its first child "0_2_1_0". It stays the same over a
        // redraw as long as the records keep their order.
        key = formatText("%s_%d_%d", parent->key, depth, index);
    } else {
        depth = 0;
        float above = 0;
        TreeNode* last = nullptr;
        // One walk along the top-level chain counts the rows before this one, sums their heights
        // with open children, and finds the end to link to. For the first row the chain is empty
        // and `index` stays 0.
        for (TreeNode* row = previousRoot; row; row = row->next) {
            ++index;
            above += row->getContentH();
            last = row;
        }
        if (last) last->next = this;
        setPosition({0, -above - gap()});
        key = formatText("%d_%d", depth, index);
    }

    // Restores the choice on a rebuilt row. Both the key and the record's flag must agree; a
    // record that merely has `selected` set is not picked up. The disabled button shows the choice
    // and cannot be tapped again.
    if (owner && key == owner->selectedKey && info->selected) {
        rowButton->setEnabled(false);
        owner->selectedNode = this;
    }
    // The button goes in first so that the icon and the caption are drawn over it.
    button = addChild(rowButton);
    icon = addChild(iconSprite);
    label = addChild(caption);
}

void TreeNode::setString(const std::string& text) {
    info->text = text;
    label->setString(text);
}

// The gap above the row itself is not included; `TreeControl::getContentH` adds it.
float TreeNode::getContentH() const {
    return rowHeight() + getChildH();
}

// Counts rows that have been built, at every depth, so a closed branch adds nothing. Two childless
// children 50 high with gaps of 5 give 110.
float TreeNode::getChildH() const {
    float height = 0;
    for (const TreeNode* child : childRows) height += child->gap() + child->rowHeight() + child->getChildH();
    return height;
}

void TreeNode::appendChild(TreeNode* row) {
    if (TreeNode* last = getLastChild()) last->next = row;
    row->index = static_cast<int>(childRows.size());
    childRows.push_back(row);
}

void TreeNode::setTouchPriority(int priority) {
    button->setTouchPriority(priority);
}

// Works on records, since rows below a closed branch do not exist. Closing the whole subtree means
// that a branch opened again shows its direct children closed.
void TreeNode::unexpand(TreeNodeInfo* record) {
    record->expanded = false;
    record->selected = false;
    for (TreeNodeInfo* child : record->children) unexpand(child);
}

void TreeNode::onBtn() {
    if (!touchEnabled || !owner) return;
    // A leaf is judged by its record, not by its built rows: a closed branch has no child rows
    // either.
    if (getIsLeaf())
        owner->chose(*this);
    else
        owner->toggled(*this);
}

Ref<TreeControl> TreeControl::create(TreeNodeInfo* rootInfo, Size viewSize, const Ref<Node>& container,
                                     Callback<TreeNode&> onTap, Callback<TreeNode&> onCreated) {
    // The callbacks must be set before `redraw`, because `addItem` hands `target` to each row and
    // calls `finishTarget` as it builds.
    Ref<TreeControl> tree = create(viewSize, container);
    tree->target = std::move(onTap);
    tree->finishTarget = std::move(onCreated);
    tree->rootInfo = rootInfo;
    tree->redraw();
    tree->setDirection(Direction::Vertical);
    return tree;
}

Ref<TreeControl> TreeControl::create(Size viewSize, const Ref<Node>& container) {
    auto tree = make<TreeControl>();
    tree->setViewSize(viewSize);
    if (container) tree->setContainer(container);
    tree->setBounceable(true);
    tree->setClipping(true);
    // The rows get a node of their own, so that `redraw` can remove them all and leave the
    // container's other children alone.
    tree->rowsNode = tree->getContainer()->addChild(Node::create());
    return tree;
}

void TreeControl::redraw() {
    // Both values must be read before the rebuild, since `addItem` resizes the container and moves
    // the offset with each row.
    oldContentH = getContainerSize().height;
    savedOffset = getContentOffset();
    firstRoot = nullptr;
    selectedNode = nullptr;
    rowsNode->removeAllChildren();
    nodes.clear();
    if (rootInfo) createNode(rootInfo, nullptr);
    // The first drawing has no earlier position to keep, so the list stays at its top, where
    // `addItem` left it.
    if (!drawn) {
        drawn = true;
        return;
    }
    // With a view of 400, a list growing from 600 to 800 at offset -200 moves to -400, so its top
    // stays in view. Shrinking from 800 to 600 at -100 would give 100 and is held at 0. A list of
    // 300 is shorter than the view and gets 100, which puts it at the top.
    const float height = getContentH(), view = getViewSize().height;
    // The rows at the top of the view stay in place, unless that would lift the list's end above the view's bottom.
    setContentOffset({0, height < view ? view - height : std::min(0.0f, savedOffset.y - (height - oldContentH))});
}

void TreeControl::createNode(TreeNodeInfo* info, TreeNode* parent) {
    // The top-level chain is walked here rather than by recursion, so that a long list cannot run deep.
    for (TreeNodeInfo* record = info; record; record = record->next) {
        TreeNode* row = addItem(record, parent);
        // Children are built before the next record, so the heights that later rows are placed by
        // are already complete.
        if (record->expanded)
            for (TreeNodeInfo* child : record->children) createNode(child, row);
        if (parent) break; // children are listed only in `children`
    }
}

TreeNode* TreeControl::addItem(TreeNodeInfo* info, TreeNode* parent) {
    const Ref<TreeNode> row = TreeNode::create(info, parent ? nullptr : firstRoot, parent, this);
    nodes.push_back(row);
    if (rowPriority) row->button->setTouchPriority(*rowPriority);
    row->setTarget(target);
    rowsNode->addChild(row);
    // Runs before `firstRoot` and the content height are updated, so for the first row
    // `getFirstRoot` is still null inside the callback.
    finishTarget(*row);
    if (row->isFirstRoot()) firstRoot = row.get();
    const float height = getContentH();
    // Rows lie below y = 0 of `rowsNode`, so it is raised by the full height to bring them inside
    // the container. The offset then shows the top: a view of 400 and a height of 600 give -200.
    rowsNode->setPositionY(height);
    setContainerSize({kContentWidth, height});
    setContentOffset({0, getViewSize().height - height});
    return row.get();
}

float TreeControl::getContentH() const {
    // Follows the top-level chain; child rows come in through each row's own height. An empty list
    // still has the bottom margin.
    float height = kBottomMargin;
    for (const TreeNode* row = firstRoot; row; row = row->next) height += row->getContentH() + row->gap();
    return height;
}

std::vector<TreeNode*> TreeControl::getLeafTreeNode() const {
    std::vector<TreeNode*> leaves;
    for (const Ref<TreeNode>& row : nodes)
        if (row->getIsLeaf()) leaves.push_back(row.get());
    return leaves;
}

void TreeControl::setTouchPriority(int priority) {
    ScrollView::setTouchPriority(priority - 1);
    // Remembered so that `addItem` can give it to rows built by a later redraw.
    rowPriority = priority;
    for (const Ref<TreeNode>& row : nodes) row->setTouchPriority(priority);
}

void TreeControl::setTouchEnabled(bool enabled) {
    Node::setTouchEnabled(enabled);
    for (const Ref<TreeNode>& row : nodes) row->setTouchEnabled(enabled);
}

void TreeControl::chose(TreeNode& row) {
    row.button->setEnabled(false);
    // Gives the previous leaf its normal look back and clears its record, so that one row at a
    // time is marked.
    if (selectedNode && selectedNode != &row) {
        selectedNode->button->setEnabled(true);
        selectedNode->info->selected = false;
    }
    selectedKey = row.key;
    selectedNode = &row;
    row.info->selected = true;
    // Called last, so the callback already sees the new key, row and record.
    row.target(row);
}

void TreeControl::toggled(TreeNode& row) {
    const Ref<TreeNode> keep = &row; // the rebuild below takes the row off the tree
    // The callback runs before the flip, so it sees the state from before the tap: `expanded` is
    // false when a branch is about to open.
    row.target(row);
    TreeNodeInfo* record = row.info;
    record->expanded = !record->expanded;
    if (!record->expanded) {
        TreeNode::unexpand(record);
    } else {
        // Top-level records have no parent and are linked through `next`, hence the two ways to
        // reach the siblings.
        const std::vector<TreeNodeInfo*>* siblings = record->parent ? &record->parent->children : nullptr;
        if (siblings) {
            for (TreeNodeInfo* other : *siblings)
                if (other != record) TreeNode::unexpand(other);
        } else {
            for (TreeNodeInfo* other = rootInfo; other; other = other->next)
                if (other != record) TreeNode::unexpand(other);
        }
    }
    // Opening or closing any branch drops the choice. With the key empty, `build` marks no row,
    // even where a record elsewhere still has `selected` set.
    selectedKey.clear();
    selectedNode = nullptr;
    redraw();
}

} // namespace velmora
