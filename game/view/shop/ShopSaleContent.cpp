/*
 * Builds the tree of sale packs and shows the details of the leaf that is picked. `onTree` turns
 * the leaf's key into a pack id through `shop::saleLeaf`, looks it up in `StaticShop` and keeps it
 * in `mOfferId`, the one piece of state that the Buy button reads. Buying checks the gems, asks
 * for confirmation and then sends that id. The tree's records and skins are owned here and linked
 * by plain pointers.
 */
#include "game/view/shop/ShopSaleContent.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/shop/ShopCommands.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/shop/ShopRules.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(ShopSaleContent);

namespace {

// The look of one depth of the tree. `_createTree` picks skins by their position in `kSkins`, so
// the order of those rows matters; the `pressed` picture serves both the highlighted and the
// disabled state.
struct SkinRow {
    Size rowSize;
    Color color;
    float fontSize;
    const char *background, *pressed, *collapsed, *expanded;
    float iconGap;
};

// Quality, level and evolve step.
constexpr SkinRow kSkins[] = {
    {{262, 57},
     {255, 200, 120},
     24,
     "tree_bg_n_0.png",
     "tree_bg_n_0.png",
     "tree_icon_n_0.png",
     "tree_icon_d_0.png",
     -30},
    {{440, 50},
     {255, 255, 255},
     20,
     "tree_bg_n_1.png",
     "tree_bg_d_1.png",
     "tree_icon_d_1.png",
     "tree_icon_d_1.png",
     10},
    {{410, 50},
     {255, 255, 255},
     20,
     "tree_bg_n_1.png",
     "tree_bg_d_1.png",
     "tree_icon_d_2.png",
     "tree_icon_d_2.png",
     10},
};

struct QualityBranch {
    const char* key;
    std::vector<int> levels; // none: the steps hang from the quality itself
    int steps;
};

// The order here is tied to `shop::saleLeaf`, which reads places in the tree and not these level
// values: moving a branch, a level or a step makes its leaves name other packs. A branch without
// levels gives the shorter key of four numbers.
const QualityBranch kBranches[] = {
    {"Quality_3", {10, 20, 30, 40, 50, 60}, 2},
    {"Quality_4", {10, 30, 50, 60}, 3},
    {"Quality_5", {}, 9},
};

} // namespace

Ref<ShopSaleContent> ShopSaleContent::create() {
    return layout::create<ShopSaleContent>();
}

void ShopSaleContent::bind(layout::Binder& b) {
    b.member("mImgBg", mImgBg);
    b.member("mImgIcon", mImgIcon);
    b.member("mName", mName);
    b.member("mDesc", mDesc);
    b.member("mSale", mSale);
    b.member("mMoney", mMoney);
    b.member("mBtnBuy", mBtnBuy).text("Purchase");
    b.member("mNodeMat", mNodeMat);
    b.member("mNodeTree", mNodeTree);
    b.action("onBtnBuy", &ShopSaleContent::onBtnBuy);
}

void ShopSaleContent::onLoaded() {
    observe(this, {"BuyLimitItem"}, [] { showToast(tr("OperationSuccess")); });
    _createTree();
    _hideDetails();
}

// Each record is allocated on its own, so the returned pointer stays valid when `mRecords` grows;
// the links between records rely on that.
TreeNodeInfo* ShopSaleContent::_record(std::string text, TreeNodeSkin* skin) {
    auto record = std::make_unique<TreeNodeInfo>();
    record->text = std::move(text);
    record->skin = skin;
    mRecords.push_back(std::move(record));
    return mRecords.back().get();
}

void ShopSaleContent::_createTree() {
    for (const SkinRow& row : kSkins) {
        auto skin = std::make_unique<TreeNodeSkin>();
        skin->indent = {50, 5};
        skin->rowSize = row.rowSize;
        skin->collapsedIcon = row.collapsed;
        skin->expandedIcon = row.expanded;
        skin->background = row.background;
        skin->backgroundHighlighted = row.pressed;
        skin->backgroundDisabled = row.pressed;
        skin->textColor = row.color;
        skin->fontSize = row.fontSize;
        skin->iconGap = row.iconGap;
        mSkins.push_back(std::move(skin));
    }
    // Each call makes a new record, as every step row hangs under its own parent. It needs the
    // third skin, so the loop above must have run.
    const auto step = [&](int n) { return _record(formatText("%s +%d", tr("EvolveTo"), n), mSkins[2].get()); };
    TreeNodeInfo* previous = nullptr;
    TreeNodeInfo* first = nullptr;
    for (const QualityBranch& branch : kBranches) {
        TreeNodeInfo* root = _record(tr(branch.key), mSkins[0].get());
        // The qualities have no common parent: they are chained through `next`, and the tree is
        // given the first of them.
        if (previous) previous->next = root;
        previous = root;
        if (!first) first = root;
        for (int level : branch.levels) {
            TreeNodeInfo* levelRow = _record(formatText("Lv. %d", level), mSkins[1].get());
            root->addChild(levelRow);
            for (int n = 1; n <= branch.steps; ++n) levelRow->addChild(step(n));
        }
        if (branch.levels.empty())
            for (int n = 1; n <= branch.steps; ++n) root->addChild(step(n));
    }
    // The tree starts with the first quality open.
    first->expanded = true;
    const Ref<TreeControl> tree = TreeControl::create(first, kTreeSize, nullptr, {this, &ShopSaleContent::onTree});
    if (!tree) return;
    tree->setPosition(kTreeAt);
    mTree = mNodeTree->addChild(tree);
}

// Clears the whole detail side, the discount label included. `onTree` calls it before each choice,
// so nothing of the former pack remains when it returns early.
void ShopSaleContent::_hideDetails() {
    mNodeMat->removeAllChildren();
    for (Node* node :
         {static_cast<Node*>(mName), static_cast<Node*>(mDesc), static_cast<Node*>(mSale), static_cast<Node*>(mBtnBuy),
          static_cast<Node*>(mMoney), static_cast<Node*>(mImgBg), static_cast<Node*>(mImgIcon)})
        node->setVisible(false);
}

void ShopSaleContent::onTree(TreeNode& node) {
    _hideDetails();
    // The choice is dropped before the checks below, so opening a branch or picking a leaf without
    // a pack leaves 0, which `_buyItem` refuses.
    mOfferId = 0;
    if (!node.getIsLeaf()) return;
    const std::optional<shop::SaleLeaf> leaf = shop::saleLeaf(node.getKey());
    if (!leaf) return;
    const auto& packs = StaticShop::shared().saleItems;
    const auto found = packs.find(leaf->offerId);
    // A pack that the table lacks cannot be shown or bought.
    if (found == packs.end()) return;
    const xmlSaleBuyItem& pack = found->second;
    mOfferId = leaf->offerId;

    // `mSale` is left out on purpose: it appears further down, and only for a pack with a
    // discount.
    for (Node* shown : {static_cast<Node*>(mName), static_cast<Node*>(mDesc), static_cast<Node*>(mBtnBuy),
                        static_cast<Node*>(mMoney), static_cast<Node*>(mImgBg), static_cast<Node*>(mImgIcon)})
        shown->setVisible(true);
    mImgBg->setImage(leaf->background);
    mImgIcon->setImage(leaf->icon);
    mName->setString(xmlSaleBuyItem::getName(mOfferId));
    mDesc->setString(xmlSaleBuyItem::getDesc(mOfferId));
    mMoney->setType(MoneyType::Gem);
    mMoney->setCount(pack.cost);
    if (pack.sale > 0) {
        mSale->setVisible(true);
        mSale->setString(tr("Sale", pack.sale));
    }
    // At most four icons, at x 0, 77, 154 and 231; one that can't be created leaves a gap.
    for (int i = 0; i < std::min<int>(kMostItems, std::ssize(pack.items)); ++i) {
        Ref<ItemCount> icon = ItemCount::create(pack.items[i].id, pack.items[i].count, false);
        if (!icon) continue;
        icon->setScale(kItemScale);
        icon->setPosition({kItemStep * static_cast<float>(i), 0});
        mNodeMat->addChild(icon);
    }
}

void ShopSaleContent::onBtnBuy() {
    playClick();
    const auto& packs = StaticShop::shared().saleItems;
    const auto found = packs.find(mOfferId);
    // The gems are checked before the question, so a player who can't pay isn't asked to confirm.
    if (found == packs.end() || !gCheckMoney(found->second.cost)) return;
    showAlert({.text = tr("ShopBuyTip"), .onOk = {this, &ShopSaleContent::_buyItem}});
}

void ShopSaleContent::_buyItem() {
    if (mOfferId > 0) buyLimitItem(mOfferId);
}

} // namespace velmora
