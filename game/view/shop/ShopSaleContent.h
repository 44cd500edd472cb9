// The sale tab of the item shop: a tree of equipment quality, level and evolve step whose leaves name the fixed packs
// of Shop.xml, and beside it the chosen pack's name, description, price, discount and first four items.
#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/widgets/TreeControl.h"

namespace velmora {

class MoneyIcon;

class ShopSaleContent : public Node {
public:
    static constexpr Size kTreeSize{550, 600};
    static constexpr Vec2 kTreeAt{20, 20};
    static constexpr int kMostItems = 4;
    static constexpr float kItemStep = 77, kItemScale = 0.6f;

    static Ref<ShopSaleContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void onTree(TreeNode& node);
    void onBtnBuy();

    int chosenOffer() const { return mOfferId; }
    TreeControl* tree() const { return mTree; }

    Sprite *mImgBg = nullptr, *mImgIcon = nullptr;
    Label *mName = nullptr, *mDesc = nullptr, *mSale = nullptr;
    MoneyIcon* mMoney = nullptr;
    Button* mBtnBuy = nullptr;
    Node *mNodeMat = nullptr, *mNodeTree = nullptr;

private:
    void _createTree();
    void _hideDetails();
    void _buyItem();
    TreeNodeInfo* _record(std::string text, TreeNodeSkin* skin);

    std::vector<std::unique_ptr<TreeNodeInfo>> mRecords;
    std::vector<std::unique_ptr<TreeNodeSkin>> mSkins;
    TreeControl* mTree = nullptr;
    int mOfferId = 0;
};

} // namespace velmora
