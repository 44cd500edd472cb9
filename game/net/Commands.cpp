/*
 * Sorts server commands into groups by exact, case-sensitive name, and prepares data for sending
 * or showing: redacted masks secrets in JSON and uriEncode escapes text. A command that stands in
 * no list is neither a login nor a purchase, and both _canAround and _needRetry answer true for
 * it.
 */
#include "game/net/Commands.h"

#include <algorithm>
#include <array>
#include <span>

namespace velmora {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view kGameInit[]{"GameInitByPid",    "GameInitByMail", "GameInitByUID", "GameInitBy91",
                                       "GameInitByHuawei", "GameInitByOppo", "GameInitBy360", "GameInitByUC"};
// These five names are repeated in kBackground and kNeverRetried; a new one has to be entered in
// all three lists to be treated alike.
constexpr std::string_view kBuyMoneyAsync[]{"MakeupMoney", "MakeupMoneyByAmazon2", "MakeupMoneyByPaypal",
                                            "MakeupMoneyByIOS", "MakeupMoneyBySamsung"};
constexpr std::string_view kBuyMoney[]{"BuyMoney", "BuyMoneyByAmazon2", "BuyMoneyByPaypal", "BuyMoneyBySamsung",
                                       "BuyMoneyByIOS"};
constexpr std::string_view kBackground[]{"GameLoad",
                                         "GetSelfInfo",
                                         "Async",
                                         "DrawLottery",
                                         "GetGoblinList",
                                         "GetEveryDayCampaignInfo",
                                         "GetTaskList",
                                         "UpdateGuideID",
                                         "DelTextMessage",
                                         "MakeupMoney",
                                         "UpdateTextMessageFlag",
                                         "MakeupMoneyByIOS",
                                         "MakeupMoneyBySamsung",
                                         "MakeupMoneyByPaypal",
                                         "MakeupMoneyByAmazon2"};
// All of these are in kBackground too. GameLoad, GetSelfInfo, DrawLottery and UpdateGuideID are
// only there, so they run in the background but are still retried.
constexpr std::string_view kNeverRetried[]{"Async",
                                           "GetGoblinList",
                                           "GetEveryDayCampaignInfo",
                                           "GetTaskList",
                                           "MakeupMoney",
                                           "DelTextMessage",
                                           "UpdateTextMessageFlag",
                                           "MakeupMoneyBySamsung",
                                           "MakeupMoneyByPaypal",
                                           "MakeupMoneyByIOS",
                                           "MakeupMoneyByAmazon2"};
constexpr std::string_view kSecretMembers[]{"password", "key", "auth", "token", "receipt", "receiptId"};

bool isIn(Names names, std::string_view cmd) {
    return std::ranges::find(names, cmd) != names.end();
}

// Built at compile time, with one entry for each byte value, so that the encoder needs a single
// lookup per byte. Space, quotes, braces and brackets count as plain, while "&", "=", "+" and "%"
// do not.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (const unsigned char byte : std::string_view(" \",-.:;?[]_{}")) plain[byte] = true;
    for (unsigned char byte = '0'; byte <= '9'; ++byte) plain[byte] = true;
    // Adding 'a' - 'A', which is 32, marks the small letter along with the capital.
    for (unsigned char byte = 'A'; byte <= 'Z'; ++byte) plain[byte] = plain[byte + ('a' - 'A')] = true;
    return plain;
}();

} // namespace

bool _isGameInitCmd(std::string_view cmd) {
    return isIn(kGameInit, cmd);
}

bool _isBuyMoneyCmd(std::string_view cmd) {
    return isIn(kBuyMoney, cmd) || _isBuyMoneyAsyncCmd(cmd);
}

bool _isBuyMoneyAsyncCmd(std::string_view cmd) {
    return isIn(kBuyMoneyAsync, cmd);
}

bool _canAround(std::string_view cmd) {
    return !isIn(kBackground, cmd);
}

bool _needRetry(std::string_view cmd) {
    return !isIn(kNeverRetried, cmd);
}

bool isSecretMember(std::string_view key) {
    return isIn(kSecretMembers, key);
}

// Returns a masked deep copy and leaves the input as it was. Arrays and objects are walked to any
// depth: {"a":[{"token":"x"}]} becomes {"a":[{"token":"***"}]}.
engine::Json redacted(const engine::Json& value) {
    if (value.isArray()) {
        engine::Json copy = engine::Json::array();
        for (const engine::Json& element : value.elements()) copy.append(redacted(element));
        return copy;
    }
    if (!value.isObject()) return value;
    engine::Json copy = engine::Json::object();
    // A secret member is replaced whole, even when it is an object or array. A null one stays
    // null, so that a missing value can still be told from a masked one.
    for (const auto& [key, member] : value.members())
        copy.set(key, isSecretMember(key) && !member.isNull() ? engine::Json("***") : redacted(member));
    return copy;
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes: "é" gives "%C3%A9". As
// "%" is escaped as well, encoding a text twice changes it again.
std::string NCUtils::uriEncode(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    // Three characters per byte is the worst case, so the string never has to grow in the loop.
    encoded.reserve(text.size() * 3);
    for (const char character : text) {
        // char may be signed; without the cast, bytes from 128 up could give a negative index.
        const auto byte = static_cast<unsigned char>(character);
        if (kPlainBytes[byte]) {
            encoded += character;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

} // namespace velmora
