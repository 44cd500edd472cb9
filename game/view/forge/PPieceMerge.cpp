// The forge's first three panels: forging a template from its recipe, merging three pieces of a quality, and
// turning one material into another.
#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/equip/EquipCommands.h"
#include "game/net/prop/PropCommands.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/equip/EquipImage.h"
#include "game/view/forge/ForgeLayers.h"
#include "game/view/forge/PPieceContent.h"
#include "game/view/prop/CellEquip.h"
#include "game/view/prop/TableEquip.h"
#include "game/widgets/TreeControl.h"

namespace velmora {
namespace {

// Fills three work panels and sends their requests. The recipe panel is rebuilt from mTemplateId,
// with one icon for each material and the make button on only when all of them are held. The
// quality panel opens a piece list over the tree, mirrors its ticks in three slots and sends the
// ids the list reports as selected. The material panel keeps a copy of its recipe and a count that
// the add and subtract buttons move within what the bag can pay for.
constexpr const char* kMainPictures[] = {"gongji.png", "fanyu.png", "xie.png"};
constexpr Vec2 kFirstMaterialAt{196, 200};
constexpr float kMaterialPitch = 94, kMaterialScale = 0.74f;
constexpr Size kListSize{611, 430};
constexpr float kListY = 330;

int held(int itemId) {
    return PropProxy::shared().getItemCountById(itemId);
}

std::vector<int> idsOf(const std::vector<const EquipInfo*>& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const EquipInfo* piece : list) ids.push_back(piece->id);
    return ids;
}

} // namespace

void PPieceContent::_clearPropMaterials() {
    // The vector holds plain pointers to children of the panel, so it is emptied together with
    // their removal and none of them is used later.
    for (Node* node : mPropMaterials) node->removeFromParent();
    mPropMaterials.clear();
}

// Without a recipe row the panel shows the template alone and cannot forge it.
void PPieceContent::_refreshPropMergeNode() {
    // The panel can be refreshed while it is shown, so the old icons go first; otherwise the new
    // ones would pile up on them.
    _clearPropMaterials();
    mPropMergeNode->setVisible(true);
    mPEquipIcon->setItemID(mTemplateId, 0);
    const xmlEquipInfo& record = StaticItem::shared().getEquipInfo(mTemplateId);
    // The main type is the index into kMainPictures, so its values must stay within 0 to 2 and in
    // the order of the pictures.
    mPPropertyTitle->setImage(kMainPictures[static_cast<int>(EquipInfo::getMainType(mTemplateId))]);
    mPProperty->setString(fmt::format("{}~{}", record.m[0], record.m[1]));

    const xmlMerge* recipe = StaticItem::shared().getMergeInfo(forge::recipeId(mTemplateId));
    const std::vector<ObjectCount> needs =
        recipe ? forge::recipeNeeds(mTemplateId, *recipe) : std::vector<ObjectCount>{};
    // An empty list counts as not enough, which keeps the button off for a template without a
    // recipe.
    bool enough = !needs.empty();
    for (int i = 0; i < std::ssize(needs); ++i) {
        const int have = held(needs[i].id);
        const bool short_ = have < needs[i].count;
        enough = enough && !short_;
        const Ref<ItemCount> item = ItemCount::create(needs[i].id, 0, true);
        item->setInfo(needs[i].id, 0, short_);
        // Holding 3 of 5 shows "3/5", marks the icon as short and turns the button off for the
        // whole recipe.
        item->setCount(fmt::format("{}/{}", have, needs[i].count));
        item->mIcon->setTouchPriority(kForgeMaterial);
        item->setAnchorPoint({0, 0.5f});
        item->setScale(kMaterialScale);
        // Icons run to the right from x 196 in steps of 94: 196, 290, 384.
        item->setPosition(kFirstMaterialAt + Vec2{kMaterialPitch * static_cast<float>(i), 0});
        mPropMaterials.push_back(mPropMergeNode->addChild(item));
    }
    mPBtnMake->setEnabled(enough);
}

void PPieceContent::onPBtnMake() {
    playClick();
    // The count is taken again at the tap, so a bag that changed since the last refresh cannot
    // start a forge it no longer pays for.
    if (mMode == Mode::Recipe && _getMergeCount(mTemplateId) > 0) composeEquipage(mTemplateId);
}

void PPieceContent::_openQualityPanel(EquipQuality quality) {
    mMode = Mode::Quality;
    mQuality = quality;
    mQualityMergeNode->setVisible(true);
    mQBtnSelect->setEnabled(true);
    mQBtnSelect->setTitle(tr("Select"));
    mQBtnMake->setEnabled(false);
    _clearQualitySlots();
}

void PPieceContent::_clearQualitySlots() {
    // Zero marks a slot as free, which is what _checkClick looks for.
    mQSlots = {};
    for (EquipIcon* icon : mQEquipIcons) {
        icon->setInfo(nullptr, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        icon->setVisible(false);
        icon->setTouch(false);
    }
}

void PPieceContent::onQBtnSelect() {
    playClick();
    // The same button opens the list and goes back. Going back throws the ticks away, so the slots
    // and the make button are reset as well.
    if (mListOpen == 0) {
        if (_getEquipList(mQuality).empty()) return showToast(tr("MergeNoneTip"));
        _showTree(false);
        _showEquipList();
        mListOpen = 1;
        mQBtnSelect->setTitle(tr("Back"));
    } else {
        _closeEquipList();
        mQBtnMake->setEnabled(false);
        _clearQualitySlots();
        mQBtnSelect->setTitle(tr("Select"));
    }
}

void PPieceContent::_showEquipList() {
    const std::vector<int> ids = idsOf(_getEquipList(mQuality));
    const Ref<TableEquip> table = make<TableEquip>(ids, Callback<CellEquip&>{this, &PPieceContent::_checkClick},
                                                   kListSize + Size{0, VisibleRect::msBlackSize.height}, false);
    table->setTouchPriority(kForgePicker);
    table->setTickLimit(forge::kQualityMergePieces);
    // With fewer pieces than a merge takes, the list still opens but select mode stays off.
    table->setSelectMode(ids.size() >= forge::kQualityMergePieces);
    table->setPositionY(kListY);
    mQTable = mQEquipList->addChild(table, 100);
    mBtnHelp->setVisible(false);
    mBtnHelp->setEnabled(false);
}

// Leaves the slots alone, so a caller that drops the choice must clear them itself. The null
// pointer makes onQBtnMake return early.
void PPieceContent::_closeEquipList() {
    if (mQTable) mQTable->removeFromParent();
    mQTable = nullptr;
    _showTree(true);
    mListOpen = 0;
}

// A tick fills the first free slot and an untick frees the slot with that id. Ticking 7, 8 and 9
// fills the slots in order; unticking 8 empties the middle one, and the next tick lands there.
void PPieceContent::_checkClick(CellEquip& row) {
    const int id = row.getPieceId();
    const bool ticked = row.isChecked();
    mQBtnMake->setEnabled(mQTable && std::ssize(mQTable->getSelected()) >= forge::kQualityMergePieces);
    if (ticked) {
        const auto slot = std::ranges::find(mQSlots, 0);
        if (slot == mQSlots.end()) return;
        *slot = id;
        EquipIcon* icon = mQEquipIcons[slot - mQSlots.begin()];
        icon->setInfo(&row.getPiece(), false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        icon->setBtnPriority(kForgeControl);
        icon->setTouch(true);
        icon->setVisible(true);
        return;
    }
    for (int i = 0; i < std::ssize(mQSlots); ++i) {
        if (mQSlots[i] != id) continue;
        mQSlots[i] = 0;
        mQEquipIcons[i]->setInfo(nullptr, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        mQEquipIcons[i]->setVisible(false);
        mQEquipIcons[i]->setTouch(false);
    }
}

void PPieceContent::onQBtnMake() {
    playClick();
    if (!mQTable || std::ssize(mQTable->getSelected()) < forge::kQualityMergePieces) return;
    // Takes the ids from the table and not from the slots; the size check above guarantees that
    // this range exists.
    std::vector<int> ids(mQTable->getSelected().begin(), mQTable->getSelected().begin() + forge::kQualityMergePieces);
    EquipProxy::shared().mergeIds = ids;
    makeEquipageQuality(ids);
}

void PPieceContent::_openMaterialPanel(const xmlMaterialMerge& recipe) {
    mMode = Mode::Material;
    // Stored before the refresh at the end, which returns at once when no recipe is set. That
    // refresh also turns the make button off again if the bag can't pay.
    mMaterial = recipe;
    for (Button* button : {mMBtnAdd, mMBtnSub, mMBtnMake}) button->setEnabled(true);
    mMaterialMergeNode->setVisible(true);
    mMToItem->setInfo(recipe.id, false);
    mMToItem->setTouch(true);
    mMFromItem->setInfo(recipe.source.id, recipe.source.count, false);
    mMFromItem->mIcon->setTouch(true);
    _refreshMaterialMergeNode();
}

void PPieceContent::_refreshMaterialMergeNode() {
    if (!mMaterial) return;
    mMaterialMax = _getMaterialMergeCount(*mMaterial);
    // Starts again at 1 after each refresh, whatever number was picked before, and at 0 when
    // nothing can be made.
    mMaterialCount = mMaterialMax < 1 ? mMaterialMax : 1;
    const int have = held(mMaterial->source.id);
    mMFromItem->setInfo(mMaterial->source.id, have, have < mMaterial->source.count);
    mMFromItem->setCount(fmt::format("{}/{}", have, mMaterial->source.count));
    mMBtnMake->setEnabled(mMaterialMax > 0);
    mMCount->setString(std::to_string(mMaterialCount));
}

void PPieceContent::onMBtnAdd() {
    playClick();
    mMaterialCount = std::min(mMaterialCount + 1, mMaterialMax);
    mMCount->setString(std::to_string(mMaterialCount));
}

void PPieceContent::onMBtnSub() {
    playClick();
    // The floor is 1 while at least one can be made, and 0 otherwise. With a maximum of 3 the
    // count moves between 1 and 3; with a maximum of 0 both buttons leave it at 0.
    mMaterialCount = std::max(mMaterialCount - 1, mMaterialMax > 0 ? 1 : 0);
    mMCount->setString(std::to_string(mMaterialCount));
}

void PPieceContent::onMBtnMake() {
    playClick();
    if (!mMaterial || mMaterialCount <= 0) return;
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    // The award is emptied and filled with the expected result before the request goes out,
    // counting one item for each merge.
    award.clear();
    award.propId = mMaterial->id;
    award.propCount = mMaterialCount;
    composeItem(mMaterial->id, mMaterialCount);
}

} // namespace velmora
