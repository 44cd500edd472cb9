// Premium currency bought in a store and confirmed with the server, the re-sending of purchases that it has not
// confirmed yet (Purchases.h), and coins bought for premium currency.
#pragma once

#include <string>

namespace velmora {

// Google Play's order: the server tells the store's receipts by the "_" that is added to them.
void buyMoney(const std::string& identifier, const std::string& receipt, const std::string& guid);
// Refused by the server; kept for the protocol's sake.
void buyMoneyNoCheck(const std::string& identifier, const std::string& receipt);
void buyMoneyByIOS(const std::string& identifier, const std::string& receipt, const std::string& guid);
void buyMoneyBySamsung(const std::string& purchaseId, const std::string& guid);
void buyMoneyByPayPal(const std::string& paymentId, const std::string& guid);
void buyMoneyByAmazon(const std::string& sku, const std::string& userId, const std::string& receiptId,
                      const std::string& guid);

// A purchase of the file sent again; each reply sends the next one.
void makeupMoney(const std::string& identifier, const std::string& receipt, const std::string& guid);
void makeupMoneyByIOS(const std::string& identifier, const std::string& receipt, const std::string& guid);
void makeupMoneyBySamsung(const std::string& purchaseId, const std::string& guid);
void makeupMoneyByPaypal(const std::string& paymentId, const std::string& guid);
void makeupMoneyByAmazon(const std::string& userId, const std::string& receiptId, const std::string& guid);

void buyCoin(int num);

} // namespace velmora
