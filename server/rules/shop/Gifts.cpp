// The gifts of the reward centre: coins and gems for each level of Global.xml "level" that the player has reached, and
// for each map of the world finished, by the award of its last stage in "dungeonReward". Each is paid once.
#include <algorithm>

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

constexpr int kStagesPerMap = 100, kAwardStage = 10;

struct Claimed {
    static constexpr auto kKey = "centreGifts";
    std::vector<int> levels;
    std::vector<int> stages;

    void fields(Archive& a) { a("levels", levels)("stages", stages); }
};

void payGift(Context& c, const Json& gift, std::vector<int>& claimed, int id) {
    require(!gift.isNull(), Error::NotFound);
    require(std::ranges::find(claimed, id) == claimed.end(), Error::AlreadyClaimed);
    grant(c, Currency::Coins, gift["coin"].asInt64());
    grant(c, Currency::Gems, gift["money"].asInt64());
    claimed.push_back(id);
    std::ranges::sort(claimed);
}

Json levelGift(Context& c) {
    const int level = c.params.integer("level");
    const Json& gift = c.tables.find("Global", "level", level);
    require(gift.isNull() || c.player.level >= level, Error::NotDue);
    std::vector<int>& claimed = c.player.state<Claimed>().levels;
    payGift(c, gift, claimed, level);
    return playerInfo(c, {{"levelReward", claimed}});
}

/// A map's award is due once the player's furthest stage lies on a later map.
Json stageAward(Context& c) {
    const int id = c.params.integer("dungeon");
    const Json& award = c.tables.find("Global", "dungeonReward", id);
    const int firstNotDue = c.player.dungeonMax / kStagesPerMap * kStagesPerMap + kAwardStage;
    require(award.isNull() || id < firstNotDue, Error::NotDue);
    std::vector<int>& claimed = c.player.state<Claimed>().stages;
    payGift(c, award, claimed, id);
    Json reply = playerInfo(c);
    reply["dungeonReward"] = claimed;
    return reply;
}

const Feature feature([](Rules& rules) {
    rules.command("GetLevelReward", levelGift);
    rules.command("GetDungeonReward", stageAward);
    rules.playerData += [](Context& c, Json& data) {
        const Claimed& claimed = c.player.state<Claimed>();
        data["player"]["info"]["levelReward"] = claimed.levels;
        data["player"]["info"]["dungeonReward"] = claimed.stages;
    };
});

} // namespace
} // namespace server
