/*
 * Lists the contents of opened boxes as rows in a scroll view. The dialog's refresh gathers
 * equipment and items into two lists, sizes the container for all of them, then creates, fills and
 * places a BoxAwardItem for each. A row uses one layout for both kinds of award and hides or
 * removes the parts that an item does not need.
 */
#include "game/view/shop/BoxAwardDialog.h"

#include <utility>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"

namespace velmora {

LAYOUT_CLASS(BoxAwardItem);
LAYOUT_CLASS(BoxAwardDialog);

namespace {

constexpr int kTappable = 1;

} // namespace

// A piece with main value 100 and enhanced value 130 reads "100 (+30) " once its enhance level is
// above 0. At level 0 the enhanced value is printed alone.
std::string boxAwardValue(const EquipInfo& piece) {
    const int enhanced = piece.getEnhanceMainProperty();
    if (piece.enhanceLevel > 0)
        return formatGrouped("%d (+%d) ", {piece.getMainProperty(), enhanced - piece.getMainProperty()});
    return gTQCommaPrint(enhanced);
}

Ref<BoxAwardItem> BoxAwardItem::create() {
    return layout::create<BoxAwardItem>();
}

void BoxAwardItem::bind(layout::Binder& b) {
    b.member("mEquipIcon", mEquipIcon);
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mPropertyTitle", mPropertyTitle);
    b.member("mProperty", mProperty);
}

// Call it after both setType and setAward. The type and the kind of award held must agree; if they
// differ, nothing is drawn.
void BoxAwardItem::refresh() {
    if (mType == AwardType::Equip) {
        if (const auto* piece = std::get_if<EquipInfo>(&mAward)) _drawEquip(*piece);
    } else if (const auto* prop = std::get_if<PropInfo>(&mAward)) {
        _drawProp(*prop);
    }
}

void BoxAwardItem::_drawEquip(const EquipInfo& piece) {
    // These labels are gone once the row has shown an item, so such a row cannot go back to
    // showing equipment.
    if (!mLevel || !mPropertyTitle || !mProperty) return;
    mName->setString(piece.getName());
    mName->setColor(piece.getNameColor());
    // Green pieces show no level. The base record is read here without a check, so it must be
    // loaded before the row is refreshed.
    const bool suitPiece = piece.base->q == EquipQuality::Green;
    mLevel->setVisible(!suitPiece);
    if (!suitPiece) mLevel->setString(formatText("LV. %d", piece.base->l));
    mPropertyTitle->setString(formatText("%s:", piece.getPropertyTitle()));
    // The value follows the title, whose width depends on its text, so the title's string has to
    // be set first.
    mProperty->setPositionX(mPropertyTitle->getPosition().x + mPropertyTitle->getContentSize().width + kValueGap);
    mProperty->setString(boxAwardValue(piece));
    mEquipIcon->setUserData(kTappable);
    // The pointer leads into the row's own mAward, not to the dialog's temporary copy.
    mEquipIcon->setInfo(&piece, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
}

void BoxAwardItem::_drawProp(const PropInfo& prop) {
    // An item row has no level or property; what is removed is no longer pointed at.
    for (Label** label : {&mLevel, &mPropertyTitle, &mProperty})
        if (*label) std::exchange(*label, nullptr)->removeFromParent();
    // The equipment icon belongs to the shared layout, so an item row hides it and turns off its
    // touch.
    mEquipIcon->setVisible(false);
    mEquipIcon->setTouch(false);
    mName->setString(prop.getName());
    if (mPropIcon) mPropIcon->removeFromParent();
    Ref<ItemIcon> icon = ItemIcon::create(prop.id, false);
    if (!icon) return;
    icon->setPosition(kItemIconAt);
    mPropIcon = addChild(icon);
}

void BoxAwardDialog::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose).text("Close");
    b.member("mScrollView", mScrollView);
    b.member("mTitle", mTitle).text("236");
    b.action("onBtnClose", &BoxAwardDialog::onBtnClose);
}

void BoxAwardDialog::refresh() {
    const OpenBoxResult* given = getUserData().get<OpenBoxResult>();
    const OpenBoxResult& result = given ? *given : ShopProxy::shared().openBox;

    std::vector<EquipInfo> pieces;
    // The single award, when present, goes ahead of the list of the same kind; both are shown.
    if (result.equip) pieces.push_back(*result.equip);
    pieces.insert(pieces.end(), result.equips.begin(), result.equips.end());
    std::vector<PropInfo> props;
    if (result.prop) props.push_back(*result.prop);
    props.insert(props.end(), result.props.begin(), result.props.end());
    const int n = static_cast<int>(pieces.size() + props.size());

    const float height = BoxAwardItem::kHeight * static_cast<float>(n);
    mScrollView->setContainerSize({kWidth, height});
    // Aligns the top of the list with the top of the view. Three rows are 300 high, so a view 250
    // high gets an offset of -50.
    mScrollView->setContentOffset({0, mScrollView->getViewSize().height - height});

    int k = 0;
    const auto add = [&](AwardType type, std::variant<EquipInfo, PropInfo> award) {
        Ref<BoxAwardItem> row = BoxAwardItem::create();
        if (!row) return;
        row->setType(type);
        row->setAward(std::move(award));
        // Positions count up from the bottom, so three rows stand at 200, 100 and 0. The counter
        // moves only for a row that was created, so a failed one leaves no gap between rows.
        row->setPosition({0, height - BoxAwardItem::kHeight * static_cast<float>(++k)});
        row->refresh();
        mScrollView->getContainer()->addChild(row);
    };
    // Each piece is copied because loadBaseInfo works on the piece itself. It has to run before
    // add, which draws the row at once and reads the base record.
    for (EquipInfo piece : pieces) {
        piece.loadBaseInfo();
        add(AwardType::Equip, std::move(piece));
    }
    for (const PropInfo& prop : props) add(AwardType::Prop, prop);
}

} // namespace velmora
