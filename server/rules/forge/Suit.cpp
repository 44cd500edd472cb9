// The suit change: a fully evolved orange piece of tier 6 becomes the suit piece of its slot, as the forge previews it,
// under a new index. Its affixes, gems, lock and worn state stay. The change can be switched off for a player.
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/forge/Recipes.h"

namespace server {
namespace {

constexpr int kOrange = 4, kFullEvolution = 3, kFullEnhancement = 10;

struct SuitChange {
    static constexpr auto kKey = "suitChange";
    bool enabled = true;

    void fields(Archive& a) { a("enabled", enabled); }
};

Json updateEquipage(Context& c) {
    require(c.player.state<SuitChange>().enabled, Error::NotOpen);
    const int index = c.params.integer("index", 1);
    const int kind = c.params.integer("type", 0, 2);
    const Piece before = c.player.piece(index);
    const int rest = before.templateId % 10000;
    require(before.quality() == kOrange && rest >= 600 && rest <= 699 && before.evolveLevel == kFullEvolution &&
                before.enhanceLevel == kFullEnhancement,
            Error::NotAllowed);
    const Json& row = c.tables.find("Global", "orangetogreen", before.tier(), "src");
    require(!row.isNull(), Error::NotAllowed);
    const std::optional<int> target = suitTemplate(before.templateId, kind);
    require(target && !c.tables.find("Equipage", "properties", *target).isNull(), Error::NotAllowed);

    pay(c, Currency::Coins, row["coin"].asInt64());
    std::vector<int> used;
    for (const Json& pair : row["prop"].elements()) {
        payItem(c, pair[0].asInt(), pair[1].asInt64());
        used.push_back(pair[0].asInt());
    }
    Piece after = before;
    after.templateId = *target;
    after.evolveLevel = row["dst"][0].asInt();
    after.enhanceLevel = row["dst"][1].asInt();
    after.mainValue = suitMainValue(c.tables, before, *target, after.evolveLevel);
    c.player.removePiece(index);
    const Piece& made = grantPiece(c, std::move(after));

    Json reply = balances(c, battleJson(c.tables, c.player));
    reply["delEquipage"] = index;
    reply["addEquipage"] = pieceJson(made);
    reply["propList"] = itemChangesJson(c.player, used);
    return reply;
}

Json switchSuitChange(Context& c) {
    c.player.state<SuitChange>().enabled = c.params.flag("o2genable");
    return {{"o2genable", c.player.state<SuitChange>().enabled}};
}

/// Gives a piece of the bag the shape that a test needs: its main value, enhancement and evolution.
Json shapePiece(Context& c) {
    const Params shape = c.params.object("shapePiece");
    Piece& piece = c.player.piece(shape.integer("index", 1));
    piece.mainValue = shape.integer("main");
    piece.enhanceLevel = shape.integer("enhance", 0, kFullEnhancement);
    piece.evolveLevel = shape.integer("evolve", 0, 9);
    return {{"equipage", pieceJson(piece)}};
}

const Feature feature([](Rules& rules) {
    rules.playerControl("shapePiece", shapePiece);
    rules.command("UpdateEquipage", updateEquipage);
    rules.playerControl("o2genable", switchSuitChange);
    rules.playerData += [](Context& c, Json& data) { data["o2genable"] = int{c.player.state<SuitChange>().enabled}; };
});

} // namespace
} // namespace server
