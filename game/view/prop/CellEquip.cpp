/*
 * Fills one equipment row from a copy of a piece and decides when its tick box can be seen.
 * onLoaded builds the box and the enhancement bar once; setInfo may then be called again on the
 * same row for other pieces. Select mode, the offer and the tick all meet in _showBox, which
 * settles whether the box is visible. A tap on the box goes out through the callback last given to
 * setInfo, with the row itself as the argument.
 */
#include "game/view/prop/CellEquip.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/screen/Dialog.h"
#include "game/core/text/NumberText.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/view/equip/EquipIcon.h"
#include "game/widgets/CheckBox.h"

namespace velmora {

LAYOUT_CLASS(CellEquip);

namespace {

// Indexed by the number of getMainType(), so the order here must follow that enum.
constexpr const char* kMainPictures[] = {"gongji.png", "fanyu.png", "xie.png"};
constexpr float kEvolveGap = 10, kCompareGap = 5;
constexpr Vec2 kFirstGemAt{346, 44};
constexpr float kGemPitch = 50, kGemScale = 0.4f;
constexpr int kShownHoles = 4;
constexpr Color kPaleRim{250, 226, 180};
// A row lies in a state, never in a dialog: its box keeps the state's layer whatever is open when it is made.
constexpr int kCheckPriority = Dialog::kStateLayer - 2;

} // namespace

std::optional<Color> nameRim(Color color) {
    // The weights add up to 10, so the sum runs up to 2550. Pure red gives 765 and gets the rim;
    // pure green gives 1530 and gets none.
    const bool dark = color.r * 3 + color.g * 6 + color.b < 1000;
    return dark ? std::optional<Color>{kPaleRim} : std::nullopt;
}

Ref<CellEquip> CellEquip::create() {
    return layout::create<CellEquip>();
}

void CellEquip::bind(layout::Binder& b) {
    b.member("mBg", mBg);
    b.member("mEquipIcon", mEquipIcon);
    b.member("mName", mName);
    b.member("mEvolveCount", mEvolveCount);
    b.member("mLevel", mLevel);
    b.member("mPropertyTitle", mPropertyTitle);
    b.member("mBaseProperty", mBaseProperty);
    b.member("mBaseCompareValue", mBaseCompareValue);
    b.member("mEnhanceValue", mEnhanceValue);
    b.member("mNodeStar", mNodeStar);
    b.member("mProtect", mProtect);
}

void CellEquip::onLoaded() {
    const Ref<CheckBox> box =
        CheckBox::create("checkbox_select_new.png", "checkbox_normal_new.png", {this, &CellEquip::_checkBoxClick});
    box->setPosition(kCheckAt);
    box->setTouchPriority(kCheckPriority);
    for (Button* button : {box->getUncheckedButton(), box->getCheckedButton()}) button->setName("mCheck");
    mCheckBox = addChild(box);
    mCheckBox->setVisible(false);

    const Ref<ProgressBar> bar = ProgressBar::create("img_13.png");
    bar->setAnchorPoint({0, 0.5f});
    mBar = mNodeStar->addChild(bar);
    mNodeStar->setVisible(false);
    mBaseCompareValue->setVisible(false);
    mEnhanceValue->setVisible(false);
}

// An old tick survives a refill when selectMode is on and the new piece may be ticked too, so
// whoever reuses a row for another piece must follow with setChecked.
void CellEquip::setInfo(const EquipInfo* piece, bool selectMode, Callback<CellEquip&> onTick) {
    mHasPiece = piece != nullptr;
    mPiece = piece ? *piece : EquipInfo{};
    mOnTick = std::move(onTick);
    for (Node* node : std::vector<Node*>{mEquipIcon, mName, mLevel, mPropertyTitle, mBaseProperty})
        node->setVisible(mHasPiece);
    if (!mHasPiece) {
        mEvolveCount->setVisible(false);
        mNodeStar->setVisible(false);
        mProtect->setVisible(false);
        // mHasPiece is already false here, so this unticks and hides the box, and refreshGems then
        // only removes the former piece's gems.
        setSelectMode(false);
        refreshGems();
        return;
    }
    mBg->setImage(piece->equipped ? "item_equiplist_e.png" : "item_equiplist.png");
    mEquipIcon->setInfo(piece, false, EquipDetailType::Info, EquipIconGemShowType::None);
    mEquipIcon->setTouch(false);

    mName->setString(piece->getName());
    mName->setColor(piece->getNameColor());
    mName->setOutline(nameRim(piece->getNameColor()));
    const bool showsLevel = piece->getQuality() != EquipQuality::Green;
    mLevel->setVisible(showsLevel);
    if (showsLevel) mLevel->setString(fmt::format("LV. {}", piece->base->l));
    mPropertyTitle->setImage(kMainPictures[static_cast<int>(piece->getMainType())]);
    mBaseProperty->setString(gTQCommaPrint(piece->getEnhanceMainProperty() + piece->getRefineAffixProperty()));
    // The place depends on the label's width, so the text has to be set first: a label at x 100
    // that is 60 wide puts the compare value at 165.
    mBaseCompareValue->setPositionX(mBaseProperty->getPosition().x + mBaseProperty->getContentSize().width +
                                    kCompareGap);

    const int level = piece->enhanceLevel;
    mNodeStar->setVisible(level > 0);
    if (level > 0) {
        mBar->setImage(level == kMaxEnhanceLevel ? "img_16.png" : "img_13.png");
        // Ten percent a level, so level 7 fills 70 percent.
        mBar->setPercentage(static_cast<float>(level) * 10);
    }
    mEvolveCount->setVisible(piece->evolveLevel > 0);
    if (piece->evolveLevel > 0) {
        mEvolveCount->setString(fmt::format("+{}", piece->evolveLevel));
        // The name may be scaled, so its drawn width counts: at x 100, 80 wide and scaled by 0.5,
        // the count goes to 150.
        mEvolveCount->setPositionX(mName->getPosition().x + mName->getContentSize().width * mName->getScaleX() +
                                   kEvolveGap);
    }
    setSelectMode(selectMode);
    refreshProtect();
    refreshGems();
}

void CellEquip::setSelectMode(bool on) {
    mSelectMode = on;
    if (!on) mCheckBox->select(false);
    _showBox();
}

void CellEquip::setOffered(bool offered) {
    mOffered = offered;
    _showBox();
}

// A row that may not be ticked also loses its tick, so a hidden box cannot still count as chosen.
// Where ticking is allowed, a ticked box stays visible even when it is no longer offered, so that
// the player can take the tick back. setAllSelectable only stores its flag; it shows once this
// runs again.
void CellEquip::_showBox() {
    const bool allowed = mHasPiece && mSelectMode && (mAllSelectable || mPiece.canSell());
    const bool shown = allowed && (mOffered || mCheckBox->getIsSelect());
    if (!allowed) mCheckBox->select(false);
    if (mCheckBox->isVisible() != shown) mCheckBox->setVisible(shown);
}

// Ticking a row that may not be ticked is undone at once by _showBox.
void CellEquip::setChecked(bool checked) {
    mCheckBox->select(checked);
    _showBox();
}

bool CellEquip::isChecked() const {
    return mCheckBox->getIsSelect();
}

// Reads the row's own copy, so a lock changed in the bag shows only after setInfo has run again.
void CellEquip::refreshProtect() {
    mProtect->setVisible(mHasPiece && mPiece.locked && !mAllSelectable);
}

// The row is rebuilt from nothing each time, and mGems is emptied because its pointers are of no
// use once the nodes are removed.
void CellEquip::refreshGems() {
    for (Node* gem : mGems) gem->removeFromParent();
    mGems.clear();
    if (!mHasPiece) return;
    for (int hole = 0; hole < std::min(mPiece.holeCount, kShownHoles); ++hole) {
        if (!mPiece.hasGem(hole)) continue;
        const Ref<Node> node = Node::create();
        node->addChild(Sprite::create("xiangqian_b_hole.png"));
        node->addChild(Sprite::create(xmlPropInfo::getIcon(mPiece.getGem(hole))));
        node->setScale(kGemScale);
        // Placed by the gems already shown, not by the hole's number, so empty holes leave no gap:
        // gems in holes 0 and 2 stand at x 346 and 396.
        node->setPosition(kFirstGemAt + Vec2{kGemPitch * static_cast<float>(mGems.size()), 0});
        mGems.push_back(addChild(node));
    }
}

void CellEquip::_checkBoxClick(CheckBox&) {
    mOnTick(*this);
}

} // namespace velmora
