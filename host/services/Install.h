// What a host remembers of one installation: its device id, and the store's orders that are not yet acknowledged.
#pragma once

#include <filesystem>

#include "engine/base/Json.h"

namespace host {

using engine::Json;

class Install {
public:
    // A new installation takes its identity from the seed.
    Install(std::filesystem::path file, std::uint64_t seed);

    std::string deviceId() const { return uuidNumber(0); }
    // Never the same twice, also across restarts.
    std::string freshUuid();

    // Order id → product.
    const Json::Object& openOrders() const { return mOrders.members(); }
    // Every order that was ever paid on this installation, the acknowledged ones too, as a store's history has them.
    const Json& paidOrders() const { return mPaid; }
    // The order's id, or none when it could not be kept.
    std::optional<std::string> placeOrder(const std::string& product);
    void closeOrder(const std::string& orderId);

private:
    std::string uuidNumber(std::int64_t number) const;
    bool save() const;

    std::filesystem::path mFile;
    std::string mIdentity;
    std::int64_t mIdsGiven = 0;
    Json mOrders = Json::object();
    Json mPaid = Json::array();
};

} // namespace host
