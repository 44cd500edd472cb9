// The bag's forge tab: a tree of recipes and, for the chosen leaf, a work panel. It forges pieces from materials,
// merges three pieces of a quality into one of the next, turns materials into others, fuses and changes gems and
// turns fully evolved pieces into suit pieces.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/view/forge/ForgeRules.h"

namespace engine {
class Button;
class Label;
class NineSlice;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class CellEquip;
class NotificationObserver;
class EquipIcon;
class EquipImage;
class ItemCount;
class ItemIcon;
class ItemSelect;
class TableEquip;
class TreeControl;
class TreeNode;
struct TreeNodeInfo;
struct TreeNodeSkin;

// The branches of the tree, by their place.
enum class ForgeSection { EquipMerge = 0, QualityMerge = 1, Essence = 2, Gem = 4 };

class PPieceContent : public Node {
public:
    enum class Mode { Recipe = 0, Quality = 1, Material = 2, GemFusion = 3, GemChange = 4, Suit = 5, None = -1 };
    enum class Root { EquipMerge = 0, QualityMerge = 1, Essence = 2, Gem = 3, Composite = 4 };

    // The branch that the next one opens expanded; it returns to the first when the tab goes.
    static inline ForgeSection msExpandType = ForgeSection::EquipMerge;

    static Ref<PPieceContent> create();
    PPieceContent();
    ~PPieceContent() override;

    void bind(layout::Binder& b);
    void onLoaded();

    // The tree.
    void onTree(TreeNode& node);
    void onCreateNodeFinish(TreeNode& node);
    void onBtnBg() {}
    void onBtnHelp();

    // Forging from a recipe, the quality merge and the materials.
    void onPBtnMake();
    void onQBtnSelect();
    void onQBtnMake();
    void onMBtnAdd();
    void onMBtnSub();
    void onMBtnMake();

    // The gem panels and the suit change.
    void onMGBtnSelect();
    void onMGBtnMake();
    void onMGBtnMakeAll();
    void onCGBtnSelect();
    void onCGBtnMake();
    void onCGBtnMakeAll();
    void onCGBtnItem(Button& sender);
    void onO2GBtnSelect();
    void onO2GBtnMake();
    void onO2GBtnFull();

    Mode getMode() const { return mMode; }
    TreeControl* getTree() const { return mTree; }
    TableEquip* getEquipList() const { return mQTable; }
    TableEquip* getSuitList() const { return mO2GTable; }
    const std::optional<EquipInfo>& getSuitPreview() const { return mO2GAfter; }
    int getMaterialCount() const { return mMaterialCount; }

    Label* mNoneTip = nullptr;
    NineSlice *mRectBg1 = nullptr, *mRectBg2 = nullptr;
    Node* mTreeNode = nullptr;
    Button *mBtnBg = nullptr, *mBtnHelp = nullptr;

    Node* mPropMergeNode = nullptr;
    EquipImage* mPEquipIcon = nullptr;
    Sprite* mPPropertyTitle = nullptr;
    Label* mPProperty = nullptr;
    Button* mPBtnMake = nullptr;

    Node *mQualityMergeNode = nullptr, *mQEquipList = nullptr;
    std::array<EquipIcon*, 3> mQEquipIcons{};
    Button *mQBtnSelect = nullptr, *mQBtnMake = nullptr;

    Node* mMaterialMergeNode = nullptr;
    ItemCount* mMFromItem = nullptr;
    ItemIcon* mMToItem = nullptr;
    Label* mMCount = nullptr;
    Button *mMBtnAdd = nullptr, *mMBtnSub = nullptr, *mMBtnMake = nullptr;

    Node *mMGNode = nullptr, *mMGBeforeNode = nullptr;
    std::array<ItemIcon*, 4> mMGItems{};
    ItemIcon* mMGItemTo = nullptr;
    Label *mMGBeforeTitle = nullptr, *mMGAfterTitle = nullptr, *mMGBeforePropertyTitle = nullptr,
          *mMGBeforeProperty = nullptr, *mMGAfterPropertyTitle = nullptr, *mMGAfterProperty = nullptr;
    Button *mMGBtnSelect = nullptr, *mMGBtnMake = nullptr, *mMGBtnMakeAll = nullptr;

    Node *mCGNode = nullptr, *mCGBeforeNode = nullptr, *mCGRect = nullptr;
    ItemIcon* mCGGemIcon = nullptr;
    std::array<ItemIcon*, 4> mCGGemIcons{};
    std::array<Button*, 4> mCGBtnItems{};
    Label *mCGCoin = nullptr, *mCGCoinAll = nullptr, *mCGBeforeTitle = nullptr, *mCGAfterTitle = nullptr,
          *mCGBeforePropertyTitle = nullptr, *mCGBeforeProperty = nullptr, *mCGAfterPropertyTitle = nullptr,
          *mCGAfterProperty = nullptr;
    Button *mCGBtnSelect = nullptr, *mCGBtnMake = nullptr, *mCGBtnMakeAll = nullptr;

    Node *mO2GNode = nullptr, *mO2GEquipList = nullptr;
    std::array<EquipIcon*, 2> mO2GEquips{};
    std::array<Label*, 2> mO2GEquipNames{};
    std::array<ItemCount*, 2> mO2GItems{};
    Label *mO2GCoin = nullptr, *mO2GDesc = nullptr;
    Button *mO2GBtnSelect = nullptr, *mO2GBtnFull = nullptr, *mO2GBtnMake = nullptr;

protected:
    void onCleanup() override;

private:
    // The tree and the leaf dispatch (PPieceContent.cpp).
    void _refreshTree();
    void _refreshNodeContent(TreeNode& node);
    void _refreshMergeCount();
    void _hideAllPanels();
    void _showTree(bool shown);
    void _onNotification(const NotificationObserver& observer);
    TreeNodeInfo* _record(std::string text, Value userData, TreeNodeSkin* skin);
    // How many of a template, of a quality merge and of a material the bag can pay for now.
    static int _getMergeCount(int templateId);
    static int _getQualityMergeCount(EquipQuality quality);
    static int _getMaterialMergeCount(const xmlMaterialMerge& recipe);
    static std::vector<const EquipInfo*> _getEquipList(EquipQuality quality);
    static std::vector<const EquipInfo*> _getFullEvolvedEquipList();

    // The first three panels (PPieceMerge.cpp).
    void _refreshPropMergeNode();
    void _clearPropMaterials();
    void _openQualityPanel(EquipQuality quality);
    void _showEquipList();
    void _closeEquipList();
    void _checkClick(CellEquip& row);
    void _clearQualitySlots();
    void _openMaterialPanel(const xmlMaterialMerge& recipe);
    void _refreshMaterialMergeNode();

    // The gem panels (PPieceGems.cpp).
    void _openFusionPanel();
    void _openChangePanel();
    void _openPicker(bool fusion);
    void _closePicker(bool fusion);
    void _onMGSelect(ItemSelect& picker);
    void _onCGSelect(ItemSelect& picker);
    void _cGSelectGemType(int slot);
    void _clearFusion();
    void _clearChange();
    void _refillPicker(bool fusion);

    // The suit change (PPieceSuit.cpp).
    void _openSuitPanel(forge::SuitKind kind);
    void _showFullEvolvedEquipList();
    void _closeFullEvolvedEquipList();
    void _fullEvolvedClick(CellEquip& row);
    void _o2gClearInfo();
    void _o2gRefresh();
    void _o2gBuyItem();
    const O2GInfo* _suitRow() const;
    std::vector<ObjectCount> _suitNeeds() const;

    Mode mMode = Mode::None;
    int mListOpen = 0; // 1 while a piece list or a gem picker covers the tree
    bool mTreeBuilt = false;
    TreeControl* mTree = nullptr;
    TreeNode* mTappedNode = nullptr;
    std::vector<std::unique_ptr<TreeNodeInfo>> mRecords;
    std::vector<std::unique_ptr<TreeNodeSkin>> mSkins;

    int mTemplateId = 0;
    EquipQuality mQuality = EquipQuality::None;
    std::optional<xmlMaterialMerge> mMaterial;
    int mMaterialMax = 0, mMaterialCount = 0;
    std::vector<Node*> mPropMaterials;
    TableEquip* mQTable = nullptr;
    std::array<int, 3> mQSlots{}; // the piece each slot shows; 0 for none

    ItemSelect *mMGPicker = nullptr, *mCGPicker = nullptr;
    int mGemId = 0;
    int mChangeKind = 0, mChangeSlot = 0, mChangeCost = 0, mChangeCount = 0;

    forge::SuitKind mSuitKind = forge::SuitKind::Power;
    std::optional<EquipInfo> mO2GBefore, mO2GAfter;
    TableEquip* mO2GTable = nullptr;
};

} // namespace velmora
