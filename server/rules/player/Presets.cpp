// What a character starts with. Features add their own part with `Rules::stock`.
#include "server/player/Economy.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/rules/player/Profile.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kVeteranLevel = 60;
constexpr int kPupilLevel = 12;
constexpr int kOre = 8000;
constexpr int kFirstGem = 8001;

void stockNew(Context& c) {
    Player& player = c.player;
    player.fid = fidOf(player.gid);
    c.store.put("fid", std::to_string(player.fid), player.gid);
    player.bagSize = c.tables.row("Global", "init")["equipagemax"].asInt();
    player.energy.points = maxEnergy(c);
    player.power.points = maxPower(c);

    // The first lesson plays without the server and shows these drops, so they are in the bag from the start.
    player.pieces = {{4, 13040101, 47, {{1, 26}, {26, 13}, {20, 12}}},
                     {5, 11020101, 15, {{1, 13}}, true},
                     {6, 12030111, 12, {{2, 10}, {20, 10}}},
                     {7, 12070111, 12, {{20, 12}, {27, 2}}}};
    player.lastPieceIndex = player.pieces.back().index;
}

// A new account whose character has already been through every lesson, for tests of what comes after.
void stockSchooled(Context& c) {
    c.player.finishLessons();
}

void stockNovice(Context& c) {
    Player& player = c.player;
    player.finishLessons();
    int number = c.uid;
    while (!isNameFree(c, fmt::format("Hero{}", number))) ++number;
    takeName(c, fmt::format("Hero{}", number));
    player.sex = player.avatar = 1;
    player.exp = 50;
    player.coin = 150;
    player.dungeonMax = 102;
}

// A named character past the first lesson, with every later lesson still due.
void stockPupil(Context& c) {
    Player& player = c.player;
    player.lessonSteps = {{1, 23}};
    player.level = kPupilLevel; // where training, technologies and mastery are open
    player.exp = c.tables.find("Player", "player", kPupilLevel - 1)["v"][0].asInt();
    player.coin = 5000;
}

void equipVeteran(Context& c) {
    const auto grantOf = [&](int quality, int slot) -> Piece& {
        return grantPiece(c, pickTemplate(c.tables, c.random, quality, slot, c.player.level));
    };
    for (Piece& piece : c.player.pieces) piece.worn = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        grantOf(1 + slot % 3, slot); // Spares to sell, break down, merge and recast.
        Piece& piece = grantOf(4, slot);
        piece.worn = true;
        piece.enhanceLevel = slot + 3;
        piece.gems = {slot % 2 == 0 ? kFirstGem : 0, 0};
    }
}

void stockVeteran(Context& c) {
    Player& player = c.player;
    player.finishLessons();
    player.level = kVeteranLevel;
    player.exp = c.tables.find("Player", "player", kVeteranLevel)["v"][0].asInt() - 1; // Any reward brings a level.
    player.dungeonMax = 2001;
    player.coin = 20'000'000;
    player.money = 50'000;
    const Json& vipThresholds = c.tables.row("Vip", "vip")["pay"];
    player.pay = vipThresholds[vipThresholds.size() * 2 / 3].asInt();
    player.technologyPoint = player.wishPoint = player.pvpCoin = player.wbCoin = 5000;
    player.lotteryFree = 20;

    equipVeteran(c);
    for (const Json& row : c.tables.rows("Prop", "properties")) {
        const int id = row["id"].asInt();
        const bool fineGem = id >= kFirstGem && id < 9000 && id % 100 > 2;
        if (!fineGem) grantItem(c, id, id <= kOre ? 200 : 12);
    }
}

const Feature feature([](Rules& rules) {
    rules.baseStock(Preset::New, stockNew);
    rules.baseStock(Preset::Schooled, stockSchooled);
    rules.baseStock(Preset::Pupil, stockPupil);
    rules.baseStock(Preset::Novice, stockNovice);
    rules.baseStock(Preset::Veteran, stockVeteran);
});

} // namespace
} // namespace server
