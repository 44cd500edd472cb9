// Training: a roll of the server changes strength, dexterity and vitality a little, up or down, and waits until it is
// saved or rolled again. The dialog shows the trained values against their caps, the roll and the four prices, and
// asks before a good roll is lost or a bad one kept.
#pragma once

#include <array>

#include "engine/Forward.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class ProgressText;

class TrainDialog : public Dialog {
public:
    static constexpr int kModes = 4, kStats = 3;
    static constexpr int kGold = 2, kCrown = 3;
    static constexpr int kLesson = 3;
    static constexpr float kPanelsHigh = 27, kPanelsLow = -27;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnTrainByCoin() { _pick(0); }
    void onBtnTrainByMoney() { _pick(1); }
    void onBtnTrainByGold() { _pick(kGold); }
    void onBtnTrainByCrown() { _pick(kCrown); }
    void onBtnSave();
    void onBtnClose();

    bool hasUnsavedRoll() const { return mUnsaved; }
    bool isModeOpen(int mode) const;
    ProgressText* getBar(int stat) const { return mBars[stat]; }

    Label *mTitle = nullptr, *mOriProperty = nullptr, *mNewProperty = nullptr;
    std::array<Label*, kStats> mStatTitles{}, mStatDescs{}, mStatNews{};
    std::array<Label*, kModes> mCosts{};
    std::array<Node*, kModes> mTrainLayers{};
    std::array<Button*, kModes> mModeButtons{};
    Button *mBtnSave = nullptr, *mBtnClose = nullptr;

private:
    void _pick(int mode);
    void _continueTrain();
    void _trainBy();
    void _train();
    void _save();
    void _onNotification(const NotificationObserver& observer);
    int _getTrainTotalValue() const;
    static void _setNewProperty(Label& label, int change);

    std::array<ProgressText*, kStats> mBars{};
    bool mUnsaved = false;
    int mMode = 0;
};

} // namespace velmora
