// What the driver's `open` gives the store's pop-ups.
#include "game/app/inspect/Samples.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/shop/DlgBuyCoin.h"
#include "game/view/shop/GemBuyPropDialog.h"

namespace velmora::inspect {
namespace {

// Builds a loose piece and returns it by value, without adding it to the bag. loadBaseInfo() takes
// no arguments, so templateId has to be set before it is called.
EquipInfo samplePiece(int templateId, int mainValue, int enhanceLevel) {
    EquipInfo piece;
    piece.templateId = templateId;
    piece.mainValue = mainValue;
    piece.enhanceLevel = enhanceLevel;
    piece.loadBaseInfo();
    return piece;
}

const Samples kStore{
    {"DlgBuyCoin",
     {.argument =
          [] {
              DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, tr("BuyCoin"), 0);
              return Value();
          }}},
    {"GemBuyPropDialog",
     {.argument =
          [] {
              GemBuyPropDialog::initContent("Buy what the Ember Helm still needs", MoneyType::Gem, 120,
                                            {{2100, 20}, {2102, 5}}, {});
              return Value();
          }}},
    // The gift that holds a piece, so that its slot is drawn too.
    {"OpenTestDialog",
     {.argument =
          [] {
              // No break ends the loop, so with several gifts that hold a piece the last one
              // visited wins. If none has a templateId above zero, betaRewardId keeps the value it
              // had.
              for (const auto& [id, gift] : StaticGlobal::shared().betaRewards)
                  if (gift.equip.templateId > 0) UserProxy::shared().betaRewardId = id;
              return Value();
          }}},
    {"BoxAwardDialog",
     {.argument =
          [] {
              OpenBoxResult result;
              // The middle piece is at enhanceLevel 3 and the outer two at 0, so enhanced and
              // plain pieces appear in one result.
              result.equips = {samplePiece(14020101, 69, 0), samplePiece(14010121, 200, 3),
                               samplePiece(11020101, 30, 0)};
              return Value(result);
          }}},
};

} // namespace
} // namespace velmora::inspect
