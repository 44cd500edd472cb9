// What the driver's `open` gives the item shop and the reward centre.
#include "game/app/inspect/Samples.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/net/shop/ShopCommands.h"

namespace velmora::inspect {
namespace {

const Samples kShops{
    // The shop's list, so that its rows are drawn.
    {"ShopDialog", {.prepare = [] { getShop(); }}},
    // The first offer of the list, as a row hands it over.
    {"BuyItemDetailDialog",
     {.prepare = [] { getShop(); },
      .argument =
          [] {
              const auto& list = ShopProxy::shared().normalShop;
              return list.empty() ? Value() : Value(list.front());
          }}},
};

} // namespace
} // namespace velmora::inspect
