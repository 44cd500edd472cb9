// The item shop: a tab of server-kept offers that renew on a timer, and a tab of fixed sale packs. It always opens on
// the first tab. `BuyItemDetailDialog` tells the name and description of one offer, a copy of which is its parameter.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

enum class ShopTab { Material = 0, Sale = 1 };

class ShopDialog : public Dialog {
public:
    static inline ShopTab msCurTab = ShopTab::Material;

    void bind(layout::Binder& b);
    void onLoaded();
    void onCleanup() override;
    void refresh() override;
    void onTab(Button& tab);

    // The open tab's content: `ShopNormalContent` or `ShopSaleContent`.
    Node* content() const { return mContent; }

    Node* mContainer = nullptr;
    Button *mBtnClose = nullptr, *mTab1 = nullptr, *mTab2 = nullptr;

private:
    Node* mContent = nullptr;
};

class BuyItemDetailDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void refresh() override;

    Label *mName = nullptr, *mDesc = nullptr;
    Button* mBtnClose = nullptr;
};

} // namespace velmora
