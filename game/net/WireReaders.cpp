/*
 * Turns the members that many server replies have in common into shared player state: numbers,
 * pieces of equipment, the item bag, stats, currencies and waits. Values flow one way, from a
 * `Json` tree that is only read into the proxies behind `shared()`. No reader reports an absent
 * member; it is stored as 0 or empty, over what was there. A piece is read in two stages, wire
 * values first and table row second, and both the equipment list and the reward go through that
 * pair.
 */
#include "game/net/WireReaders.h"

#include <charconv>
#include <limits>

#include "engine/base/Numbers.h"
#include "engine/base/World.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora::net {
namespace {

constexpr std::int64_t kUIntMax = std::numeric_limits<std::uint32_t>::max();
constexpr int kMostGemHoles = 4;

// The members of a piece, which the server names by number.
namespace piece {
constexpr std::string_view kId = "0", kTemplate = "1", kEvolve = "2", kLocked = "3", kMain = "4", kHoles = "5",
                           kGems = "6", kEquipped = "9", kEnhance = "10", kAffixes = "12";
}

// An affix is a row read by position, so the order of the five elements is part of the wire form:
// type, value, refine level, locked, flag. The last two are numbers where anything but 0 means
// true.
Affix readAffix(const Json& affix) {
    return {.type = static_cast<AffixType>(readJsonInt(affix[0])),
            .value = readJsonInt(affix[1]),
            .refineLevel = readJsonInt(affix[2]),
            .locked = readJsonInt(affix[3]) != 0,
            .flag = readJsonInt(affix[4]) != 0};
}

} // namespace

std::int64_t _readJsonUInt(const Json& value) {
    // The text must be digits to its end: "12" gives 12, while "-5", "1.5" and "12a" give 0.
    // "4294967296" is one past the maximum: it parses into 64 bits and then fails the range test,
    // and numbers too long even for 64 bits fail in `from_chars`.
    if (value.isString()) {
        const std::string text = value.asString();
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() && number <= kUIntMax
                   ? static_cast<std::int64_t>(number)
                   : 0;
    }
    if (value.isBool()) return value.asBool() ? 1 : 0;
    if (!value.isNumber()) return 0;
    // The range is tested before the cast, because converting a double that the integer type
    // cannot hold is undefined behaviour. NaN fails the comparison and gives 0; 2.9 gives 2.
    const double number = value.asDouble();
    return number >= 0 && number <= static_cast<double>(kUIntMax) ? static_cast<std::int64_t>(number) : 0;
}

EquipInfo _parseEquipageInfo(const Json& wire) {
    EquipInfo equip = _readEquipageValues(wire);
    equip.loadBaseInfo();
    return equip;
}

// Starts from a new piece, so affixes and gems hold just what the wire lists, in its order. A hole
// count of 0 becomes 1, and one of 7 becomes 4.
EquipInfo _readEquipageValues(const Json& wire) {
    EquipInfo equip;
    for (const Json& affix : wire[piece::kAffixes].elements()) equip.affixes.push_back(readAffix(affix));
    equip.id = readJsonInt(wire[piece::kId]);
    equip.templateId = readJsonInt(wire[piece::kTemplate]);
    equip.mainValue = readJsonInt(wire[piece::kMain]);
    equip.equipped = readJsonInt(wire[piece::kEquipped]) != 0;
    equip.enhanceLevel = readJsonInt(wire[piece::kEnhance]);
    equip.evolveLevel = readJsonInt(wire[piece::kEvolve]);
    equip.locked = readJsonInt(wire[piece::kLocked]) != 0;
    // A piece has one hole at least, and four at most.
    equip.holeCount = std::clamp(readJsonInt(wire[piece::kHoles]), 1, kMostGemHoles);
    for (const Json& gem : wire[piece::kGems].elements()) equip.gems.push_back(readJsonInt(gem));
    return equip;
}

void _readEquipList(const Json& pieces) {
    for (const Json& wire : pieces.elements()) EquipProxy::shared().addEquip(_parseEquipageInfo(wire));
}

void _readPropList(const Json& bag) {
    PropProxy& props = PropProxy::shared();
    // Emptied first, so an item that the server no longer lists does not stay in the bag. The ids
    // are member names and therefore text, hence `leadingInteger`.
    props.clearList();
    for (const auto& [id, count] : bag.members())
        props.syncProp(static_cast<int>(leadingInteger(id)), readJsonInt(count));
}

void _syncEquipInfo(const Json& stats) {
    UserVO& user = UserProxy::shared().user;
    // The first pair spells out its type and the braces after it take the same one, so a stat
    // added here must be a member of the same type as `atk`. A stat absent from the reply becomes
    // 0 and does not keep its old value.
    for (auto [key, field] : {std::pair{"atk", &UserVO::atk},
                              {"def", &UserVO::def},
                              {"life", &UserVO::life},
                              {"atkPercent", &UserVO::atkPercent},
                              {"defPercent", &UserVO::defPercent},
                              {"block", &UserVO::block},
                              {"critical", &UserVO::critical},
                              {"coinPercent", &UserVO::coinPercent},
                              {"energyRecoverPercent", &UserVO::energyRecoverPercent}})
        user.*field = readJsonInt(stats[key]);
}

void _readMoneyAndCoin(const Json& info) {
    UserVO& user = UserProxy::shared().user;
    user.money = readJsonInt(info["money"]);
    // Coins may pass the range of int: 3000000000 is kept here, which is why this member is 64
    // bits wide on the way and does not go through `readJsonInt` like the money.
    user.coin = _readJsonUInt(info["coin"]);
}

void _readMultiReward(const Json& data) {
    const Json& info = data["player"]["info"];
    _readMoneyAndCoin(info);
    ChallengeProxy::shared().pvpCoin = readJsonInt(info["pvpCoin"]);
    UserProxy::shared().user.lotteryFree = readJsonInt(info["lotteryFree"]);

    // The player's currencies above are new totals that replace the old ones. The amounts below
    // are what was gained; they are only recorded in the reward, as adding them to the totals
    // would count them twice.
    MultiReward& reward = GlobalProxy::shared().reward;
    const Json& given = data["reward"];
    reward.clear();
    reward.money = readJsonInt(given["money"]);
    reward.coin = readJsonInt(given["coin"]);
    reward.exp = readJsonInt(given["exp"]);
    reward.freeDraw = readJsonInt(given["freeDraw"]);
    reward.pvpCoin = readJsonInt(given["pvpCoin"]);
    for (const Json& wire : given["equipageList"].elements())
        reward.equips.push_back(EquipProxy::shared().addEquip(_parseEquipageInfo(wire)));
    forEachPair(given["propList"], [&](int id, int count) {
        PropProxy::shared().syncProp(id, count);
        reward.props.push_back({id, count});
    });
}

void _checkLevelUp() {
    const UserProxy& player = UserProxy::shared();
    // Works only if `saveUserInfo` ran before the reply's level was stored; otherwise both levels
    // are equal and nothing is posted.
    if (player.savedUser.level < player.user.level) post("LevelUp");
}

void addJsonInt(int& total, const Json& amount) {
    // The sum is made in 64 bits and narrowed afterwards: 2147483000 + 1000 is 2147484000 there,
    // which `saturate` brings back into the range of int.
    total = saturate<int>(std::int64_t{total} + readJsonInt(amount));
}

Json positionsJson(const TilePositions& tiles) {
    if (tiles.empty()) return {};
    Json list = Json::array();
    for (const auto& [x, y] : tiles) list.append(Json::array({x, y}));
    return list;
}

std::int64_t nowPlus(const Json& seconds) {
    // A wait of 0 gives the present second, not 0, so a caller for whom 0 means "no wait" must
    // decide that itself.
    return World::shared().now() + readJsonInt(seconds);
}

std::int64_t tickPlus(const Json& seconds) {
    // The server client stamps each reply with the second of the observer's last tick before its parser runs.
    return GlobalProxy::shared().receivedAt + readJsonInt(seconds);
}

} // namespace velmora::net
