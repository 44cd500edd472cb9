/*
 * Runs the forge's page: a tree of things to make on one side and a panel for the chosen leaf. The
 * tree is built once, with a ForgeLeaf in each leaf that says what it stands for. A tap first puts
 * every panel away and then opens the one that the leaf names, while mMode remembers which is
 * open. Notifications about forging and buying then renew the counts in the tree and the open
 * panel. The counts come from the functions in ForgeRules, fed with the bag and the equipment
 * list.
 */
#include "game/view/forge/PPieceContent.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/equip/EquipImage.h"
#include "game/view/forge/ForgeLayers.h"
#include "game/view/prop/TableEquip.h"
#include "game/widgets/TreeControl.h"

namespace velmora {

LAYOUT_CLASS(PPieceContent);

namespace {

// What a leaf of the tree stands for: a template, a quality, a material recipe, a gem panel or a suit kind.
struct ForgeLeaf {
    PPieceContent::Root root;
    // Its meaning hangs on root: a template id, a quality number, the key of a material recipe, 0
    // for fusing and 1 for changing gems, or the number of a SuitKind. Code that reads it has to
    // switch on root first.
    int value;
};

// The height for a screen without black bars; _refreshTree adds the height of msBlackSize to it.
constexpr Size kTreeSize{600, 430};
constexpr Vec2 kTreeAt{20, 330};

struct SkinRow {
    Size rowSize;
    Color color;
    float fontSize;
    const char* collapsed;
    const char* expanded;
    const char* normal;
    const char* highlighted;
    float iconGap;
};
// One row for each depth of the tree, roots first. _refreshTree takes them by index 0 to 3, so
// their order matters and there must be at least four. Below the roots the folded and unfolded
// icons are the same, and the rows get 30 narrower with each level.
constexpr SkinRow kSkins[] = {
    {{262, 57},
     {255, 200, 120},
     24,
     "tree_icon_n_0.png",
     "tree_icon_d_0.png",
     "tree_bg_n_0.png",
     "tree_bg_n_0.png",
     -30},
    {{440, 50},
     {255, 255, 255},
     20,
     "tree_icon_d_1.png",
     "tree_icon_d_1.png",
     "tree_bg_n_1.png",
     "tree_bg_d_1.png",
     10},
    {{410, 50},
     {255, 255, 255},
     20,
     "tree_icon_d_2.png",
     "tree_icon_d_2.png",
     "tree_bg_n_1.png",
     "tree_bg_d_1.png",
     10},
    {{380, 50},
     {255, 255, 255},
     20,
     "tree_icon_d_3.png",
     "tree_icon_d_3.png",
     "tree_bg_n_1.png",
     "tree_bg_d_1.png",
     10},
};

// Null for a branch, whose record is made with an empty value. Callers use this to tell a choice
// from a mere fold, so they test the result before reading it.
const ForgeLeaf* leafOf(const TreeNode& node) {
    return node.getInfo()->userData.get<ForgeLeaf>();
}

// A count of 0 leaves the bare text, so only what can be made now carries a number.
std::string withCount(std::string text, int count) {
    return count > 0 ? fmt::format("{}  ({}) ", text, count) : text;
}

// Has the shape of forge::Held, so it can be handed to the rules as the bag.
int held(int itemId) {
    return PropProxy::shared().getItemCountById(itemId);
}

} // namespace

// A template without a recipe counts as 0, and so its leaf shows no number. The needs go through
// recipeNeeds first, since some templates take more than the table lists.
int PPieceContent::_getMergeCount(int templateId) {
    const xmlMerge* recipe = StaticItem::shared().getMergeInfo(forge::recipeId(templateId));
    return recipe ? forge::mergeCount(forge::recipeNeeds(templateId, *recipe), held) : 0;
}

// Whole merges only: with three pieces to a merge, 7 fitting pieces give 2 and 2 give 0.
int PPieceContent::_getQualityMergeCount(EquipQuality quality) {
    return static_cast<int>(_getEquipList(quality).size()) / forge::kQualityMergePieces;
}

int PPieceContent::_getMaterialMergeCount(const xmlMaterialMerge& recipe) {
    return forge::materialMergeCount(recipe, held);
}

// The pointers lead into the proxy's own list. Fetch them again after a forge or a sale rather
// than keeping them, as a change to that list can leave them dangling.
std::vector<const EquipInfo*> PPieceContent::_getEquipList(EquipQuality quality) {
    return forge::qualityMergeList(EquipProxy::shared().equips, quality);
}

std::vector<const EquipInfo*> PPieceContent::_getFullEvolvedEquipList() {
    return forge::fullEvolvedList(EquipProxy::shared().equips);
}

Ref<PPieceContent> PPieceContent::create() {
    return layout::create<PPieceContent>();
}

// Constructor and destructor are defaulted here, where the node records and skins that the members
// own are complete types.
PPieceContent::PPieceContent() = default;

PPieceContent::~PPieceContent() = default;

// Ties the layout's names to members and handlers. The strings have to match the layout, as the
// compiler cannot check them. onLoaded uses the bound controls without testing them for null, so a
// control dropped from here would break it at once.
void PPieceContent::bind(layout::Binder& b) {
    b.member("mNoneTip", mNoneTip).text("SelEquipNullTip");
    b.member("mRectBg1", mRectBg1);
    b.member("mRectBg2", mRectBg2);
    b.member("mTreeNode", mTreeNode);
    b.member("mBtnBg", mBtnBg);
    b.member("mBtnHelp", mBtnHelp);

    b.member("mPropMergeNode", mPropMergeNode);
    b.member("mPEquipIcon", mPEquipIcon);
    b.member("mPPropertyTitle", mPPropertyTitle);
    b.member("mPProperty", mPProperty);
    b.member("mPBtnMake", mPBtnMake).text("Merge");

    b.member("mQualityMergeNode", mQualityMergeNode);
    b.members("mQEquipIcon%d", mQEquipIcons, 1);
    b.member("mQBtnSelect", mQBtnSelect).text("Select");
    b.member("mQBtnMake", mQBtnMake).text("QualityMerge");
    b.member("mQEquipList", mQEquipList);

    b.member("mMaterialMergeNode", mMaterialMergeNode);
    b.member("mMFromItem", mMFromItem);
    b.member("mMToItem", mMToItem);
    b.member("mMCount", mMCount);
    b.member("mMBtnAdd", mMBtnAdd);
    b.member("mMBtnSub", mMBtnSub);
    b.member("mMBtnMake", mMBtnMake).text("Make");

    b.member("mMGNode", mMGNode);
    b.members("mMGItem%d", mMGItems, 1);
    b.member("mMGItemTo", mMGItemTo);
    b.member("mMGBeforeTitle", mMGBeforeTitle).text("MergeBeforeTitle");
    b.member("mMGAfterTitle", mMGAfterTitle).text("MergeAfterTitle");
    b.member("mMGBeforePropertyTitle", mMGBeforePropertyTitle);
    b.member("mMGBeforeProperty", mMGBeforeProperty);
    b.member("mMGAfterPropertyTitle", mMGAfterPropertyTitle);
    b.member("mMGAfterProperty", mMGAfterProperty);
    b.member("mMGBeforeNode", mMGBeforeNode);
    b.member("mMGBtnSelect", mMGBtnSelect).text("SelectGem");
    b.member("mMGBtnMake", mMGBtnMake).text("Fusion");
    b.member("mMGBtnMakeAll", mMGBtnMakeAll).text("OneKeyMerge");

    b.member("mCGNode", mCGNode);
    b.member("mCGGemIcon", mCGGemIcon);
    b.members("mCGGemIcon%d", mCGGemIcons, 1);
    b.members("mCGBtnItem%d", mCGBtnItems, 1);
    b.member("mCGRect", mCGRect);
    b.member("mCGCoin", mCGCoin);
    b.member("mCGCoinAll", mCGCoinAll);
    b.member("mCGBeforeTitle", mCGBeforeTitle).text("ChangeBeforeTitle");
    b.member("mCGAfterTitle", mCGAfterTitle).text("ChangeAfterTitle");
    b.member("mCGBeforePropertyTitle", mCGBeforePropertyTitle);
    b.member("mCGBeforeProperty", mCGBeforeProperty);
    b.member("mCGAfterPropertyTitle", mCGAfterPropertyTitle);
    b.member("mCGAfterProperty", mCGAfterProperty);
    b.member("mCGBeforeNode", mCGBeforeNode);
    b.member("mCGBtnSelect", mCGBtnSelect).text("SelectGem");
    b.member("mCGBtnMake", mCGBtnMake).text("Convert");
    b.member("mCGBtnMakeAll", mCGBtnMakeAll).text("OneKeyChange");

    b.member("mO2GNode", mO2GNode);
    b.member("mO2GEquipList", mO2GEquipList);
    b.members("mO2GEquip%d", mO2GEquips, 1);
    b.members("mO2GEquipName%d", mO2GEquipNames, 1);
    b.members("mO2GItem%d", mO2GItems, 1);
    b.member("mO2GCoin", mO2GCoin);
    b.member("mO2GDesc", mO2GDesc).text("O2GDesc");
    b.member("mO2GBtnSelect", mO2GBtnSelect).text("Select");
    b.member("mO2GBtnFull", mO2GBtnFull).text("Purchase");
    b.member("mO2GBtnMake", mO2GBtnMake).text("Make");

    b.action("onBtnBg", &PPieceContent::onBtnBg);
    b.action("onPBtnMake", &PPieceContent::onPBtnMake);
    b.action("onQBtnSelect", &PPieceContent::onQBtnSelect);
    b.action("onQBtnMake", &PPieceContent::onQBtnMake);
    b.action("onBtnHelp", &PPieceContent::onBtnHelp);
    b.action("onMBtnAdd", &PPieceContent::onMBtnAdd);
    b.action("onMBtnSub", &PPieceContent::onMBtnSub);
    b.action("onMBtnMake", &PPieceContent::onMBtnMake);
    b.action("onMGBtnSelect", &PPieceContent::onMGBtnSelect);
    b.action("onMGBtnMake", &PPieceContent::onMGBtnMake);
    b.action("onMGBtnMakeAll", &PPieceContent::onMGBtnMakeAll);
    b.action("onCGBtnSelect", &PPieceContent::onCGBtnSelect);
    b.action("onCGBtnMake", &PPieceContent::onCGBtnMake);
    b.action("onCGBtnMakeAll", &PPieceContent::onCGBtnMakeAll);
    b.action("onCGBtnItem", &PPieceContent::onCGBtnItem);
    b.action("onO2GBtnSelect", &PPieceContent::onO2GBtnSelect);
    b.action("onO2GBtnMake", &PPieceContent::onO2GBtnMake);
    b.action("onO2GBtnFull", &PPieceContent::onO2GBtnFull);
}

// Needs the controls from bind. The page starts with its tree and no panel: _hideAllPanels also
// switches the panels' buttons off and shows the hint that nothing is chosen.
void PPieceContent::onLoaded() {
    // These are the names that _onNotification tells apart. A new one needs a branch there as
    // well, since an unknown name falls through without effect.
    observe(this,
            {"ComposeEquipage", "MakeEquipageQuality", "ComposeItem", "BuyItem", "BuyLimitItem", "ChangeGem",
             "ComposeGem", "UpdateEquipage", "BuyProp"},
            &PPieceContent::_onNotification);
    // These get a priority one step ahead of the background's, so a tap on them is not taken by
    // mBtnBg, which lies behind the panels.
    for (Button* button : {mPBtnMake, mQBtnSelect, mQBtnMake, mBtnHelp, mMBtnAdd, mMBtnSub, mMBtnMake, mMGBtnSelect,
                           mMGBtnMake, mMGBtnMakeAll, mCGBtnSelect, mCGBtnMake, mCGBtnMakeAll})
        button->setTouchPriority(kForgeControl);
    // The background registers before the suit buttons, which share its priority and so win a tie.
    mBtnBg->setTouchPriority(kForgeBackground);
    for (Button* button : {mO2GBtnSelect, mO2GBtnFull, mO2GBtnMake}) button->setTouchPriority(kForgeBackground);
    for (ItemIcon* icon : mMGItems) icon->setTouchPriority(kForgeControl);
    mMGItemTo->setTouchPriority(kForgeControl);
    mMToItem->setTouchPriority(kForgeControl);
    mMFromItem->mIcon->setTouchPriority(kForgeControl);

    _refreshTree();
    _hideAllPanels();
}

// Puts the unfolded section back to equipment merging. _refreshTree reads this value when it
// builds the roots, so a section wanted at the start has to be set before that.
void PPieceContent::onCleanup() {
    msExpandType = ForgeSection::EquipMerge;
}

// mRecords owns the record, and the tree gets a plain pointer. The pointer stays good while
// mRecords grows, because only the owning pointers move and not the records. Nodes go on reading
// their record through getInfo, so mRecords must not be cleared while the tree lives.
TreeNodeInfo* PPieceContent::_record(std::string text, Value userData, TreeNodeSkin* skin) {
    auto record = std::make_unique<TreeNodeInfo>();
    record->text = std::move(text);
    record->userData = std::move(userData);
    record->skin = skin;
    mRecords.push_back(std::move(record));
    return mRecords.back().get();
}

// Builds the records, their links and the control, once only. Later changes to the bag reach the
// tree through _refreshMergeCount, which rewrites texts and leaves the structure alone.
void PPieceContent::_refreshTree() {
    if (mTreeBuilt) return;
    mTreeBuilt = true;
    for (const SkinRow& row : kSkins) {
        auto skin = std::make_unique<TreeNodeSkin>();
        skin->indent = {50, 5};
        skin->rowSize = row.rowSize;
        skin->collapsedIcon = row.collapsed;
        skin->expandedIcon = row.expanded;
        skin->background = row.normal;
        skin->backgroundHighlighted = row.highlighted;
        // A disabled row looks like a highlighted one.
        skin->backgroundDisabled = row.highlighted;
        skin->textColor = row.color;
        skin->fontSize = row.fontSize;
        skin->iconGap = row.iconGap;
        mSkins.push_back(std::move(skin));
    }
    TreeNodeSkin *top = mSkins[0].get(), *second = mSkins[1].get(), *third = mSkins[2].get(), *fourth = mSkins[3].get();

    std::vector<TreeNodeInfo*> roots;
    // Makes a root and hangs it on the one before through next, so the first root leads to all the
    // others. It compares with msExpandType when it is called, which is why that value is settled
    // below before the first call.
    const auto root = [&](const char* key, ForgeSection opens) {
        TreeNodeInfo* record = _record(tr(key), {}, top);
        record->expanded = msExpandType == opens;
        if (!roots.empty()) roots.back()->next = record;
        roots.push_back(record);
        return record;
    };
    // Any section other than these three falls back to equipment merging, so one of the four roots
    // made through the helper starts unfolded.
    const ForgeSection opens = msExpandType == ForgeSection::QualityMerge || msExpandType == ForgeSection::Essence ||
                                       msExpandType == ForgeSection::Gem
                                   ? msExpandType
                                   : ForgeSection::EquipMerge;
    msExpandType = opens;

    TreeNodeInfo* equipMerge = root("EquipMerge", ForgeSection::EquipMerge);
    const StaticItem& items = StaticItem::shared();
    // Walked backwards, as the levels are below, so the last quality and level of the index come
    // first in the tree.
    for (auto quality = items.evolveIndex.rbegin(); quality != items.evolveIndex.rend(); ++quality) {
        TreeNodeInfo* branch = _record(trId("Quality_%d", static_cast<int>(quality->first)), {}, second);
        equipMerge->addChild(branch);
        // The same wording as in _refreshNodeContent, which writes the text anew with the count.
        // Change both together, or the names will shift when the counts are refreshed.
        const auto leaf = [&](const xmlEquipInfo* equip, TreeNodeSkin* skin) {
            return _record(fmt::format(" ({}) {}", EquipInfo::getTypeTitle(equip->t), EquipInfo::getName(equip->id)),
                           ForgeLeaf{Root::EquipMerge, equip->id}, skin);
        };
        // Green pieces are grouped by suit and not by level. The continue skips the level loop,
        // which would otherwise list this quality's templates a second time.
        if (quality->first == EquipQuality::Green) {
            for (const auto& [suit, pieces] : items.suits) {
                TreeNodeInfo* suitBranch = _record(trId("SuitName%d", suit), {}, third);
                branch->addChild(suitBranch);
                for (const xmlEquipInfo& piece : pieces) suitBranch->addChild(leaf(&piece, fourth));
            }
            continue;
        }
        for (auto level = quality->second.rbegin(); level != quality->second.rend(); ++level) {
            TreeNodeInfo* levelBranch = _record(tr("LevelPercent", level->first), {}, third);
            branch->addChild(levelBranch);
            // The slot only sets the order here: the templates of all slots become leaves side by
            // side under their level.
            for (const auto& [slot, templates] : level->second)
                for (const xmlEquipInfo* equip : templates) levelBranch->addChild(leaf(equip, fourth));
        }
    }

    TreeNodeInfo* qualityMerge = root("QualityMerge", ForgeSection::QualityMerge);
    // The number goes into the leaf and is cast back to EquipQuality when the leaf is counted or
    // tapped.
    for (int quality = 1; quality <= 4; ++quality)
        qualityMerge->addChild(_record(trId("Quality_%d", quality), ForgeLeaf{Root::QualityMerge, quality}, second));

    TreeNodeInfo* essence = root("Essence", ForgeSection::Essence);
    // The leaf keeps the key and not the recipe, which is looked up again when it is needed.
    for (const auto& [id, recipe] : items.materialMerges)
        essence->addChild(_record(xmlPropInfo::getName(id), ForgeLeaf{Root::Essence, id}, second));

    TreeNodeInfo* gem = root("Gem", ForgeSection::Gem);
    // onTree opens fusing for 0 and changing for anything else.
    gem->addChild(_record(tr("ComposeGem"), ForgeLeaf{Root::Gem, 0}, second));
    gem->addChild(_record(tr("ChangeGem"), ForgeLeaf{Root::Gem, 1}, second));

    // This root belongs to no ForgeSection, so it cannot go through the helper and has to be
    // linked to the last root by hand. The switch is read only while the tree is built; a later
    // change does not add or remove the root.
    if (GlobalProxy::shared().o2genable) {
        TreeNodeInfo* composite = _record(tr("Composite"), {}, top);
        roots.back()->next = composite;
        roots.push_back(composite);
        // Counts up with the keys, so their order must stay that of SuitKind: 0 Power, 1 Tenacity,
        // 2 Critical.
        int kind = 0;
        for (const char* key : {"ToPowerSuit", "ToTenacitySuit", "ToCriticalSuit"})
            composite->addChild(_record(tr(key), ForgeLeaf{Root::Composite, kind++}, second));
    }

    // The first root is enough, as the others follow through next. onTree answers the taps, and
    // onCreateNodeFinish puts the count on a row when the control has made it.
    const Ref<TreeControl> tree =
        TreeControl::create(roots.front(), kTreeSize + Size{0, VisibleRect::msBlackSize.height}, nullptr,
                            {this, &PPieceContent::onTree}, {this, &PPieceContent::onCreateNodeFinish});
    tree->setPosition(kTreeAt);
    tree->setTouchPriority(kForgeTree);
    mTree = mTreeNode->addChild(tree);
}

// Works from the node alone and not from mTree, which is set only after the control has been
// created.
void PPieceContent::onCreateNodeFinish(TreeNode& node) {
    _refreshNodeContent(node);
}

// Writes the whole text again instead of adding to it, so an old count never stays behind.
// Branches are left alone, and so are gem and suit leaves, which show no count.
void PPieceContent::_refreshNodeContent(TreeNode& node) {
    const ForgeLeaf* leaf = leafOf(node);
    if (!leaf) return;
    switch (leaf->root) {
    case Root::EquipMerge: {
        const EquipType slot = StaticItem::shared().getEquipInfo(leaf->value).t;
        node.setString(
            withCount(fmt::format(" ({}) {}", EquipInfo::getTypeTitle(slot), EquipInfo::getName(leaf->value)),
                      _getMergeCount(leaf->value)));
        break;
    }
    case Root::QualityMerge:
        node.setString(
            withCount(trId("Quality_%d", leaf->value), _getQualityMergeCount(static_cast<EquipQuality>(leaf->value))));
        break;
    case Root::Essence:
        // A key that is no longer in the table leaves the row's text as it was.
        if (const auto found = StaticItem::shared().materialMerges.find(leaf->value);
            found != StaticItem::shared().materialMerges.end())
            node.setString(withCount(xmlPropInfo::getName(leaf->value), _getMaterialMergeCount(found->second)));
        break;
    default: break;
    }
}

// Call this after anything that changes the bag or the equipment. Before the tree exists it does
// nothing.
void PPieceContent::_refreshMergeCount() {
    if (!mTree) return;
    for (TreeNode* node : mTree->getLeafTreeNode()) _refreshNodeContent(*node);
}

// Touch goes together with sight, so a hidden tree or help button does not answer taps. Unlike
// _refreshMergeCount this does not test mTree, so the tree must have been built.
void PPieceContent::_showTree(bool shown) {
    mTree->setVisible(shown);
    mTree->setTouchEnabled(shown);
    mBtnHelp->setVisible(shown);
    mBtnHelp->setEnabled(shown);
}

// Brings the page back to nothing chosen. Open lists and pickers are closed first, then each panel
// is hidden, emptied and its buttons switched off, so the next panel starts without leftovers from
// the last. A new panel has to be put away here too, or it would stay under the one opened next.
void PPieceContent::_hideAllPanels() {
    if (mQTable) _closeEquipList();
    if (mO2GTable) _closeFullEvolvedEquipList();
    // The flag tells the two gem pickers apart: true for fusing, false for changing. _refillPicker
    // uses it the same way.
    if (mMGPicker) _closePicker(true);
    if (mCGPicker) _closePicker(false);
    // The same titles as in bind, in case a list or picker was open.
    mQBtnSelect->setTitle(tr("Select"));
    mO2GBtnSelect->setTitle(tr("Select"));
    mMGBtnSelect->setTitle(tr("SelectGem"));
    mCGBtnSelect->setTitle(tr("SelectGem"));
    mPropMergeNode->setVisible(false);
    mPBtnMake->setEnabled(false);
    _clearPropMaterials();
    mQualityMergeNode->setVisible(false);
    mQBtnSelect->setEnabled(false);
    mQBtnMake->setEnabled(false);
    _clearQualitySlots();
    mMaterialMergeNode->setVisible(false);
    for (Button* button : {mMBtnAdd, mMBtnSub, mMBtnMake}) button->setEnabled(false);
    mMFromItem->setInfo(ItemIcon::kEmpty, 0, false);
    mMToItem->setInfo(ItemIcon::kEmpty, false);
    mMGNode->setVisible(false);
    _clearFusion();
    mMGBtnSelect->setEnabled(false);
    mCGNode->setVisible(false);
    _clearChange();
    mCGBtnSelect->setEnabled(false);
    mO2GNode->setVisible(false);
    _o2gClearInfo();
    mO2GBtnSelect->setEnabled(false);
    mO2GBtnFull->setEnabled(false);
    mO2GBtnMake->setEnabled(false);
    // With no mode set, a late notification does not redraw a panel that has been put away.
    mMode = Mode::None;
    mNoneTip->setVisible(true);
}

// A branch, and a root without children as well, only folds: the panels go.
void PPieceContent::onTree(TreeNode& node) {
    // The leaf lies in the node's record, which mRecords owns, so it is still good after the
    // panels have been put away. A root has depth 0 and is ruled out even when it has no children.
    const ForgeLeaf* leaf = node.getDepth() > 0 && node.getIsLeaf() ? leafOf(node) : nullptr;
    _hideAllPanels();
    if (!leaf) return;
    mNoneTip->setVisible(false);
    mTappedNode = &node;
    switch (leaf->root) {
    case Root::EquipMerge:
        // Mode and template are set before the refresh, which is given neither. The notifications
        // later call the same refresh for the template kept here.
        mMode = Mode::Recipe;
        mTemplateId = leaf->value;
        mPropMergeNode->setVisible(true);
        _refreshPropMergeNode();
        break;
    case Root::QualityMerge: _openQualityPanel(static_cast<EquipQuality>(leaf->value)); break;
    case Root::Essence:
        if (const auto found = StaticItem::shared().materialMerges.find(leaf->value);
            found != StaticItem::shared().materialMerges.end())
            _openMaterialPanel(found->second);
        break;
    case Root::Gem:
        if (leaf->value == 0)
            _openFusionPanel();
        else
            _openChangePanel();
        break;
    case Root::Composite: _openSuitPanel(static_cast<forge::SuitKind>(leaf->value)); break;
    }
}

void PPieceContent::onBtnHelp() {
    playClick();
    // Set before the popup, because the dialog is opened by name and gets no argument that says
    // which help to show.
    HelpDialog::msHelpID = HelpID::Gem;
    Framework::shared().popup("HelpDialog");
}

// Each branch renews only what its event can have changed. Panels are mostly redrawn only when
// mMode says that they are open, while the counts in the tree are renewed whichever panel is
// shown.
void PPieceContent::_onNotification(const NotificationObserver& observer) {
    const std::string& name = observer.getName();
    if (name == "ComposeEquipage") {
        // Without a piece in the notification there is no award dialog, but the panel and the
        // counts are still renewed.
        if (const EquipInfo* made = observer.getObject().get<EquipInfo>())
            Framework::shared().popup("AwardEquipDialog", *made);
        if (mMode == Mode::Recipe) _refreshPropMergeNode();
        _refreshMergeCount();
    } else if (name == "MakeEquipageQuality") {
        if (const EquipInfo* made = observer.getObject().get<EquipInfo>())
            Framework::shared().popup("AwardEquipDialog", *made);
        // The chosen pieces are dropped and the button goes off until new ones are picked. A list
        // that is open is closed and shown again, so that it is filled from the bag as it is after
        // the merge; the tree stays hidden behind it.
        _clearQualitySlots();
        mQBtnMake->setEnabled(false);
        if (mMode == Mode::Quality && mQTable) {
            _closeEquipList();
            _showTree(false);
            _showEquipList();
            mListOpen = 1;
        }
        _refreshMergeCount();
    } else if (name == "ComposeItem") {
        Framework::shared().popup("RewardDialog");
        _refreshMergeCount();
        if (mMode == Mode::Material) _refreshMaterialMergeNode();
    } else if (name == "BuyItem" || name == "BuyLimitItem") {
        // Bought items can raise what the bag pays for, so the counts and the three panels that
        // show item needs are renewed. The quality panel is left out, since it takes pieces and
        // not items.
        _refreshMergeCount();
        if (mMode == Mode::Recipe) _refreshPropMergeNode();
        if (mMode == Mode::Material) _refreshMaterialMergeNode();
        if (mMode == Mode::Suit) _o2gRefresh();
    } else if (name == "ComposeGem") {
        // Gem leaves carry no count, so only the picker is filled again.
        _refillPicker(true);
        showToast(tr("ComposeSucceed"));
    } else if (name == "ChangeGem") {
        _refillPicker(false);
        showToast(tr("ChangeSucceed"));
    } else if (name == "UpdateEquipage") {
        // Empties the suit panel and switches off its buying and making buttons, the same steps
        // that _hideAllPanels takes for it, but the panel itself stays in view.
        _o2gClearInfo();
        mO2GBtnFull->setEnabled(false);
        mO2GBtnMake->setEnabled(false);
    } else if (name == "BuyProp") {
        showToast(tr("OperationSuccess"));
        _o2gRefresh();
    }
}

} // namespace velmora
