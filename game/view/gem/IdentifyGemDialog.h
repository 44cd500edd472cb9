// The gem factory: rough stones go to a row of four appraisers, once or all at once, and what they find waits in a
// cache of fifteen until the gems are collected and the waste is sold. The server decides every outcome; the screen
// shows the state that each reply brings and tells who spoke by comparing it with the one before.
#pragma once

#include "engine/Forward.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Dialog.h"
#include "game/view/gem/GemRules.h"

namespace velmora {

class CheckBox;

class IdentifyGemDialog : public Dialog {
public:
    static constexpr std::string_view kSellWasteKey = "SellWaste";
    static constexpr int kIconTag = 101;
    static constexpr float kPortraitY = 306, kPortraitLeft = 133, kPortraitStep = 124;

    void bind(layout::Binder& b);
    void onLoaded();
    // Nothing shows before the factory's state arrives.
    void refresh() override {}
    void close() override;

    void onBtnIdentify();
    void onBtnIdentifyAll();
    void onBtnGain();
    void onBtnSell();
    void onBtnBuy();
    void onBtnItem(Button& sender);
    void onBtnGoChange();
    void onBtnClose();

    CheckBox* getSellWasteBox() const { return mSellWaste; }

    Label *mTitle = nullptr, *mTip = nullptr, *mIdentifyAllTip = nullptr, *mIdentifyCoin = nullptr;
    Label *mIdentifyFree = nullptr, *mSellCoin = nullptr, *mNumOriTitle = nullptr, *mNumOri = nullptr;
    Node *mImageNode = nullptr, *mIdentifyCostNode = nullptr, *mSellCostNode = nullptr;
    Sprite *mRect = nullptr, *mSayArrow = nullptr;
    Button *mBtnClose = nullptr, *mBtnIdentify = nullptr, *mBtnIdentifyAll = nullptr, *mBtnGain = nullptr;
    Button *mBtnSell = nullptr, *mBtnBuy = nullptr, *mBtnGoChange = nullptr;

private:
    void _onNotification(const NotificationObserver& observer);
    void _refresh();
    void _takeSnapshot();
    void _placeOreCount();
    void _showOre();
    bool _canIdentify();
    void _buyYuanShi(int flag);
    Ref<Node> _createItem(int id, bool finished, bool highlighted);

    CheckBox* mSellWaste = nullptr;
    std::vector<Node*> mCells;
    gem::FactoryState mSnapshot;
};

} // namespace velmora
