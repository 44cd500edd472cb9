// An expandable list in a vertical scroll view: a tap on a branch opens it (closing its open siblings) or closes it, a
// tap on a leaf chooses it. Every open or close rebuilds the rows from the records, which keep the state.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

namespace velmora {

// The look of a row; several records may share one.
struct TreeNodeSkin {
    Size indent;  // width: the indentation per depth; height: the gap above each row
    Size rowSize; // of the row's button; its height is the row's
    std::string collapsedIcon, expandedIcon;
    std::string background, backgroundHighlighted, backgroundDisabled; // the disabled look marks the chosen leaf
    Color textColor;
    float fontSize = 24;
    float iconGap = 0; // from the icon's right edge to the button; negative puts the button under the icon
};

// One row's record. The screen that builds the tree owns the records and the skins.
struct TreeNodeInfo {
    bool expanded = false;
    bool selected = false;
    std::string text;
    Value userData;
    TreeNodeSkin* skin = nullptr;
    TreeNodeInfo* next = nullptr; // the next top-level record; children are linked only through `children`
    TreeNodeInfo* parent = nullptr;
    std::vector<TreeNodeInfo*> children;

    void addChild(TreeNodeInfo* child) {
        children.push_back(child);
        child->parent = this;
    }
};

class TreeControl;

class TreeNode : public Node {
public:
    static Ref<TreeNode> create(TreeNodeInfo* info, TreeNode* previousRoot, TreeNode* parent, TreeControl* owner);

    void setString(const std::string& text);
    bool getIsLeaf() const { return info->children.empty(); }
    float getContentH() const;
    float getChildH() const;
    TreeNode* getLastChild() const { return childRows.empty() ? nullptr : childRows.back(); }
    void appendChild(TreeNode* row);
    void setTarget(Callback<TreeNode&> callback) { target = std::move(callback); }
    void setTouchEnabled(bool enabled) { touchEnabled = enabled; }
    void setTouchPriority(int priority) override;
    // Closes the row's record and every record below it, and forgets their choice.
    static void unexpand(TreeNodeInfo* record);

    TreeNodeInfo* getInfo() const { return info; }
    TreeNodeSkin* getSkin() const { return skin; }
    TreeNode* getParentRow() const { return parent; }
    TreeNode* getNext() const { return next; }
    const std::vector<TreeNode*>& getChildRows() const { return childRows; }
    const std::string& getKey() const { return key; }
    int getDepth() const { return depth; }
    int getIndex() const { return index; }
    bool isFirstRoot() const { return firstRoot; }
    Button* getButton() const { return button; }
    Label* getLabel() const { return label; }

private:
    friend class TreeControl;

    void build(TreeNode* previousRoot);
    void onBtn();
    float rowHeight() const { return skin->rowSize.height; }
    float gap() const { return skin->indent.height; }

    Sprite* icon = nullptr;
    Button* button = nullptr;
    Label* label = nullptr;
    TreeControl* owner = nullptr;
    TreeNodeSkin* skin = nullptr;
    TreeNode* parent = nullptr;
    TreeNode* next = nullptr;
    std::vector<TreeNode*> childRows;
    Callback<TreeNode&> target;
    TreeNodeInfo* info = nullptr;
    int depth = 0;
    int index = 0;
    bool firstRoot = false;
    std::string key;
    bool touchEnabled = true;
};

class TreeControl : public ScrollView {
public:
    static constexpr float kContentWidth = 640, kBottomMargin = 10;

    // `onTap` hears every tap on a row; `onCreated` every row right after it is built.
    static Ref<TreeControl> create(TreeNodeInfo* rootInfo, Size viewSize, const Ref<Node>& container,
                                   Callback<TreeNode&> onTap, Callback<TreeNode&> onCreated = {});
    static Ref<TreeControl> create(Size viewSize, const Ref<Node>& container);

    void setTarget(Callback<TreeNode&> callback) { target = std::move(callback); }
    void setCreateNodeFinishTarget(Callback<TreeNode&> callback) { finishTarget = std::move(callback); }
    void redraw();
    float getContentH() const;
    std::vector<TreeNode*> getLeafTreeNode() const;
    void setTouchPriority(int priority) override;
    void setTouchEnabled(bool enabled);

    TreeNode* getFirstRoot() const { return firstRoot; }
    TreeNode* getSelectedNode() const { return selectedNode; }
    const std::string& getSelectedKey() const { return selectedKey; }
    const std::vector<Ref<TreeNode>>& getNodes() const { return nodes; }

private:
    friend class TreeNode;

    void createNode(TreeNodeInfo* info, TreeNode* parent);
    TreeNode* addItem(TreeNodeInfo* info, TreeNode* parent);
    void chose(TreeNode& row);
    void toggled(TreeNode& row);

    TreeNode* firstRoot = nullptr;
    Node* rowsNode = nullptr;
    TreeNodeInfo* rootInfo = nullptr;
    TreeNode* selectedNode = nullptr;
    std::string selectedKey;
    std::vector<Ref<TreeNode>> nodes;
    Vec2 savedOffset;
    float oldContentH = 0;
    bool drawn = false;
    // Set by `setTouchPriority`; without it the rows take the priority that their dialog hands down.
    std::optional<int> rowPriority;
    Callback<TreeNode&> target, finishTarget;
};

} // namespace velmora
