// The offer of a supply in one small and one larger amount: arena fights, rough stones, energy or mop-up runs. Its
// openers configure it with `initWithType` just before they open it by name with no parameter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

enum class DlgBuyItemType { ArenaAttempts = 2, RawGems = 3, Energy = 4, MopUps = 5 };

class MoneyIcon;

class DlgBuyItem : public Dialog {
public:
    // For rough stones, index 1 words the offer as a shortage.
    static void initWithType(DlgBuyItemType type, int index, std::string title) {
        msType = type;
        msIndex = index;
        msTitle = std::move(title);
    }

    static inline DlgBuyItemType msType = DlgBuyItemType::Energy;
    static inline int msIndex = 0;
    static inline std::string msTitle;
    // The prices of the larger and of the small purchase, as last drawn.
    static inline std::int64_t msMaxCost = 0, msMinCost = 0;

    static constexpr int kStonesSmall = 10, kStonesLarge = 100, kMopUpsLarge = 10, kArenaLargeFactor = 9;

    void bind(layout::Binder& b);
    void onLoaded();
    void onCleanup() override;
    void refresh() override;

    void onBtnOne();
    void onBtnTen();

    Label *mTitle = nullptr, *mDesc = nullptr;
    MoneyIcon *mMoneyOne = nullptr, *mMoneyTen = nullptr;
    Button *mBtnOne = nullptr, *mBtnTen = nullptr, *mCloseBtn = nullptr;

private:
    void _drawArena();
    void _drawStones();
    void _drawEnergy();
    void _drawMopUps();
    void _show(std::int64_t large, std::int64_t small, int moneyType);
    static void _buyMoney();
};

// A price as the shortage checks take it: one above their range is more than anybody has.
int checkedPrice(std::int64_t price);

} // namespace velmora
