#include "game/net/Purchases.h"

namespace velmora {

// The pending-purchase file is not kept yet: nothing is pending.
void gDelCachePurchaseInfo(const std::string&) {}
void gRequestAsyncPurchase() {}

} // namespace velmora
