// What a set of opened boxes gave: a row a piece of equipment, then a row an item. Its parameter is the result of the
// boxes (`OpenBoxResult`); without one it lists the last result that the server sent.
#pragma once

#include <variant>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

class EquipIcon;
class ItemIcon;
struct OpenBoxResult;

enum class AwardType { Equip = 0, Prop = 1 };

class BoxAwardItem : public Node {
public:
    static constexpr float kHeight = 100, kValueGap = 5;
    static constexpr Vec2 kItemIconAt{147, 289};

    static Ref<BoxAwardItem> create();

    void bind(layout::Binder& b);
    void setType(AwardType type) { mType = type; }
    AwardType getType() const { return mType; }
    // The row keeps a copy of what it shows.
    void setAward(std::variant<EquipInfo, PropInfo> award) { mAward = std::move(award); }
    void refresh();

    EquipIcon* mEquipIcon = nullptr;
    Label *mName = nullptr, *mLevel = nullptr, *mPropertyTitle = nullptr, *mProperty = nullptr;

private:
    void _drawEquip(const EquipInfo& piece);
    void _drawProp(const PropInfo& prop);

    AwardType mType = AwardType::Equip;
    std::variant<EquipInfo, PropInfo> mAward;
    ItemIcon* mPropIcon = nullptr;
};

class BoxAwardDialog : public Dialog {
public:
    static constexpr float kWidth = 470;

    void bind(layout::Binder& b);
    void refresh() override;

    Button* mBtnClose = nullptr;
    ScrollView* mScrollView = nullptr;
    Label* mTitle = nullptr;
};

// The text after a piece's property name: its main value, and what enhancement adds in brackets.
std::string boxAwardValue(const EquipInfo& piece);

} // namespace velmora
