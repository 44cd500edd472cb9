// The offer of coins for gems, or of rough stones for coins, in four amounts that are the cheaper the larger they
// are. Its openers configure it with `initWithType` just before they open it by name with no parameter.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

enum class DlgBuyCoinType { CoinsForGems = 0, OreForCoins = 1 };

class MoneyIcon;

class DlgBuyCoin : public Dialog {
public:
    // For rough stones, index 1 words the offer as a shortage.
    static void initWithType(DlgBuyCoinType type, std::string title, int index) {
        msType = type;
        msTitle = std::move(title);
        msIndex = index;
    }

    static inline DlgBuyCoinType msType = DlgBuyCoinType::CoinsForGems;
    static inline std::string msTitle;
    static inline int msIndex = 0;

    static constexpr int kOptions = 4;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void onBtnBuy(Button& button);

    const std::array<std::int64_t, kOptions>& prices() const { return mPrices; }

    Label *mTitle = nullptr, *mDesc = nullptr;
    Button* mBtnClose = nullptr;
    std::array<Button*, kOptions> mBtns{};
    std::array<MoneyIcon*, kOptions> mMoneys{};

private:
    std::array<std::int64_t, kOptions> mPrices{};
};

} // namespace velmora
