// The chronicle in "More": the captions of the maps reached so far, each a picture with its title, to roll again.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/screen/Dialog.h"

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

// One caption of the list.
class CellCaption : public Layer {
public:
    static constexpr int kRowTag = 102;
    static Ref<CellCaption> create();

    void bind(layout::Binder& b);
    void setInfo(int map);

    Label* mName = nullptr;
    Sprite* mBg = nullptr;
};

// The list itself: a row for each caption, from map 1 at the top.
class TableCaption : public Layer {
public:
    static constexpr Size kRowSize{320, 260}, kTableSize{606, 734};
    static constexpr Vec2 kTableAt{17, 108};

    TableCaption();
    int numberOfCellsInTableView() const;
    static Size cellSizeForTable() { return kRowSize; }
    static Ref<Node> tableCellAtIndex();
    void tableCellTouched(Node& row, int index);

    ListView* getTable() const { return mTable; }

private:
    ListView* mTable = nullptr;
};

class CaptionListDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();

    TableCaption* getTable() const { return mTable; }
    Button* mBtnClose = nullptr;

private:
    TableCaption* mTable = nullptr;
};

// The captions to list at that progress: the maps reached, as far as captions exist.
int captionCount(int progress, int captions);

} // namespace velmora
