/*
 * Keeps an installation's identity, its id counter and its orders in one JSON file, written anew
 * after each change. Ids are computed from the identity and a number, so the same seed and the
 * same sequence of calls give the same ids.
 */
#include "host/services/Install.h"

#include <random>

#include "engine/base/Log.h"
#include "engine/storage/Disk.h"

namespace host {

Install::Install(std::filesystem::path file, std::uint64_t seed) : mFile(std::move(file)) {
    engine::disk::removeLeftovers(mFile.parent_path());
    // A missing file and one that does not parse both end as a null value without an identity, and
    // so start a new installation.
    const Json stored = Json::parse(engine::disk::read(mFile).value_or("")).value_or(Json());
    if (stored.has("identity")) {
        mIdentity = stored["identity"].asString();
        mIdsGiven = stored["idsGiven"].asInt64();
        mOrders = stored["orders"];
        if (stored["paid"].isArray()) mPaid = stored["paid"];
        return;
    }
    // Keeps an unusable file from being overwritten by the save below.
    if (engine::disk::isFile(mFile)) engine::disk::setAside(mFile);
    mIdentity = std::to_string(seed);
    save();
}

std::string Install::freshUuid() {
    // Counted before use, so given ids start at 1 and leave number 0 to deviceId.
    ++mIdsGiven;
    save();
    return uuidNumber(mIdsGiven);
}

std::optional<std::string> Install::placeOrder(const std::string& product) {
    const std::string orderId = "PRETEND." + uuidNumber(++mIdsGiven);
    const Json paidBefore = mPaid;
    mOrders.set(orderId, product);
    mPaid.append(orderId);
    if (save()) return orderId;
    // An order that could not be stored is undone in both lists. The counter stays advanced, so
    // its number is not used again.
    mOrders.remove(orderId);
    mPaid = paidBefore;
    return std::nullopt;
}

void Install::closeOrder(const std::string& orderId) {
    mOrders.remove(orderId);
    save();
}

std::string Install::uuidNumber(std::int64_t number) const {
    const std::string source = fmt::format("{}/{}", mIdentity, number);
    std::array<std::uint16_t, 8> part;
    std::array<std::uint32_t, 8> words;
    std::seed_seq(source.begin(), source.end()).generate(words.begin(), words.end());
    // Narrowing keeps the low 16 bits of each word.
    std::ranges::copy(words, part.begin());
    // The fixed 4 and a mark a random UUID of the standard variant. Shifting by 4 leaves three hex
    // digits beside them: abcd becomes abc.
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-a{:03x}-{:04x}{:04x}{:04x}", part[0], part[1], part[2],
                       part[3] >> 4, part[4] >> 4, part[5], part[6], part[7]);
}

bool Install::save() const {
    const Json record{{"identity", mIdentity}, {"idsGiven", mIdsGiven}, {"orders", mOrders}, {"paid", mPaid}};
    const bool saved = engine::disk::write(mFile, record.toString());
    if (!saved) engine::log::warning("cannot write {}", mFile.string());
    return saved;
}

} // namespace host
