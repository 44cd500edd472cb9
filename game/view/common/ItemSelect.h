// Two views built in code: the row of power pips, and the item picker, a scrolling grid of five items a row from
// which the player picks one item, or ticks several.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

class CheckBox;
class ItemCount;

// Lit for the player's current power, grey up to the maximum.
class Power : public Node {
public:
    static constexpr float kPipStep = 60;

    static Ref<Power> create();
    // The pips always follow the player.
    virtual void setPower(int) {}
    void refresh();
};

class ItemSelect : public Node {
public:
    static constexpr int kColumns = 5;
    static constexpr float kCellSize = 88.14f, kGap = 10;
    static constexpr float kCellScale = 0.78f, kHighlightScale = 1.2f;
    static constexpr int kNoneSelected = -1;
    enum Tag { kTagIcon = 101, kTagButton = 102, kTagCheck = 103 };

    // The cells take the priority; the view one less, so that it sees a drag first.
    static Ref<ItemSelect> create(Size size, bool checkMode, int touchPriority, Callback<ItemSelect&> onSelect = {});

    void setInfo(const std::vector<PropInfo>& items);
    void refresh();
    // Past the last cell only the highlight goes; the chosen id stays. The owner is told either way.
    void selectItem(int index);
    void selectItemByID(int id);
    // In check mode the ticked cells, in order; else the chosen item, if it is listed.
    const std::vector<const PropInfo*>& getSelectPropList();
    int getSelectedId() const { return selectedId; }
    const std::vector<Node*>& getCells() const { return cells; }
    ScrollView* getScrollView() const { return scrollView; }
    Sprite* getHighlight() const { return highlight.get(); }
    Label* getEmptyLabel() const { return emptyLabel; }

private:
    void _onBtns(Button& sender);
    void _rebuild();
    Ref<Node> _makeCell(int index);

    ScrollView* scrollView = nullptr;
    bool checkMode = false;
    int touchPriority = 0;
    std::vector<Node*> cells;
    Callback<ItemSelect&> target;
    std::vector<const PropInfo*> result;
    Ref<Sprite> highlight; // kept while off the tree
    Label* emptyLabel = nullptr;
    int cellCount = 0;
    int selectedId = kNoneSelected;
    std::vector<PropInfo> records;
};

} // namespace velmora
