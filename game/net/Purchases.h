// The file of store purchases that the server has not yet confirmed, and their re-sending.
#pragma once

#include <string>

namespace velmora {

// Takes the purchase with that "guid" out of the file.
void gDelCachePurchaseInfo(const std::string& guid);
// Sends "MakeupMoney" for the next pending purchase, if any.
void gRequestAsyncPurchase();

} // namespace velmora
