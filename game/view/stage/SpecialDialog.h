// The stages of one special kind, easiest first, each with its runs left today, its price in energy and its reward.
// The list does not scroll: all stages of a kind fit.
#pragma once

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class SpecialItem : public Layer {
public:
    static Ref<SpecialItem> create(const Node* owner = nullptr);

    void bind(layout::Binder& b);
    void onLoaded();
    void setID(int id);
    int getID() const { return mId; }
    void onBtnBg();

    Label *mDesc = nullptr, *mCount = nullptr, *mEnergy = nullptr, *mGetTitle = nullptr, *mReward = nullptr,
          *mLock = nullptr;
    Button* mBtnBg = nullptr;
    Sprite *mEnergyIcon = nullptr, *mDiffLabel = nullptr, *mIcon = nullptr, *mBg = nullptr;

private:
    int mId = 0;
};

class SpecialDialog : public Dialog {
public:
    static constexpr float kFirstRowY = 654, kRowGap = 20;
    // The kind that the next list shows; it stays, so that the end of a run reopens the same list.
    static inline int msSpecialType = 2;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    std::vector<SpecialItem*> getRows() const { return mRows; }

    Label* mTitle = nullptr;
    Button* mBtnClose = nullptr;

private:
    std::vector<SpecialItem*> mRows;
};

} // namespace velmora
