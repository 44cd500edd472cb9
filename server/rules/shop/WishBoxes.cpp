// The friend lottery: boxes of Box.xml bought with wish points, one to ten at a time, each holding one piece. Dearer
// boxes hold pieces of higher quality.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

constexpr int kMostBoxes = 10;

/// The qualities that a box of that kind may hold, and the chance in percent of the higher one.
struct BoxQualities {
    int common, rare, rareChance;
};

BoxQualities qualitiesOf(int kind) {
    switch (kind) {
    case 1: return {2, 3, 20};
    case 2: return {3, 4, 25};
    default: return {4, 6, 15};
    }
}

Json openBox(Context& c) {
    const Json& box = c.tables.find("Box", "properties", c.params.integer("id"));
    require(!box.isNull() && box["point"].asInt() > 0, Error::NotFound);
    const int count = c.params.integer("num", 1, kMostBoxes);
    requireBagRoom(c, count);
    pay(c, Currency::WishPoints, box["point"].asInt64() * count);

    const BoxQualities qualities = qualitiesOf(box["id"].asInt());
    std::vector<Piece> won;
    for (int i = 0; i < count; ++i) {
        const int quality = c.random.chance(qualities.rareChance) ? qualities.rare : qualities.common;
        won.push_back(grantPiece(c, pickTemplate(c.tables, c.random, quality, c.player.level)));
    }
    return {{"info", {{"wishPoint", c.player.wishPoint}}}, {"reward", {{"equipageList", piecesJson(won)}}}};
}

const Feature feature([](Rules& rules) { rules.command("OpenBox", openBox); });

} // namespace
} // namespace server
