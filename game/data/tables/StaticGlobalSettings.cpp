// Reads "Global.xml", some of whose groups belong to the dungeon and the item tables.
#include "engine/base/Numbers.h"
#include "game/core/Calendar.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

// A lesson award's id holds part and step in one number: 30012 is part 3, step 12. Steps must
// therefore stay below 10000.
constexpr int kStepsPerLessonId = 10000;

// Multiplies in 64 bits and then saturates, so a large count of days or hours ends at the highest
// int instead of overflowing.
int seconds(int count, int unit) {
    return saturate<int>(std::int64_t{count} * unit);
}

// A list whose positions are the numbered members of a piece on the wire.
EquipInfo giftEquipOf(const Json& list) {
    // The numbers are positions in the list, not an order of reading, and must match the sender's
    // numbering.
    EquipInfo equip{.templateId = list[1].asInt(),
                    .mainValue = list[4].asInt(),
                    .enhanceLevel = list[10].asInt(),
                    .evolveLevel = list[2].asInt()};
    // Each affix is a list too, with its type at 0, its value at 1 and its flag at 4.
    for (const Json& affix : list[12].elements())
        equip.affixes.push_back(
            {.type = AffixType(affix[0].asInt()), .value = affix[1].asInt(), .flag = affix[4].asInt() != 0});
    // Called last, when the template id and the affixes are already set.
    equip.loadBaseInfo();
    return equip;
}

void readGift(Row row, FirstRecharge& gift) {
    // The whole record is replaced, so the old piece is passed in again to survive a row without
    // equipment. The line below replaces it only if the row brings a piece, and takes just the
    // first of them.
    gift = {row["money"], row["coin"], row["chip"], row.items("prop"), gift.equip};
    if (const Json equips = row.json("equip"); !equips.elements().empty()) gift.equip = giftEquipOf(equips[0]);
}

xmlLessonAward lessonAwardOf(Row row) {
    return {row["id"] / kStepsPerLessonId, row["id"] % kStepsPerLessonId, row["money"], row["coin"], row["wish"]};
}

xmlSuitBonus suitBonusOf(Row row) {
    xmlSuitBonus suit{row["id"]};
    for (const auto& [pieces, value] : row.items("bonus")) suit.bonus.push_back({pieces, value});
    return suit;
}

xmlMaterialMerge materialMergeOf(Row row) {
    const NumberList source = row.ints("v");
    return {row["id"], {source[0], source[1]}};
}

// The three price lists keep their old values when the row has none, but the three plain numbers
// are overwritten by every row.
void readGemPrices(Row row) {
    auto& gem = StaticItem::shared().gem;
    gem.unload.replaceUnlessEmpty(row.ints("unload"));
    gem.transfer.replaceUnlessEmpty(row.ints("transfer"));
    gem.cost.replaceUnlessEmpty(row.ints("cost"));
    gem.wastesell = row["wastesell"];
    gem.ori = row["ori"];
    gem.times = row["times"];
}

// The cycle is given in days and stored in seconds.
void readWelfare(Row row) {
    StaticDungeon::shared().welfare = {row["times"], seconds(row["cycle"], kSecondsPerDay)};
}

// Joins the inner lists in order and drops the grouping: [[1, 2], [3]] becomes 1, 2, 3.
std::vector<int> flattened(const Json& lists) {
    std::vector<int> numbers;
    for (const Json& list : lists.elements())
        for (int number : list.asInts()) numbers.push_back(number);
    return numbers;
}

} // namespace

// Each lambda reads the rows of one group, and the table at the end pairs it with the group's name
// and its row element. Several groups call their rows "R" or "Gift", so it is the group that tells
// them apart. Records built from a braced list are filled by position: a new member in the middle
// of such a struct shifts the values after it.
void StaticGlobal::_parseGlobal(bool shipped) {
    const auto readPlayer = [&](Row row) {
        // Both times are in minutes in the file and in seconds here.
        player = {row["energyMax"], seconds(row["energytime"], kSecondsPerMinute), row["powerMax"],
                  seconds(row["powertime"], kSecondsPerMinute)};
    };
    const auto readWorldBoss = [&](Row row) {
        worldboss = {row["level"], row.json("cdcost")[0].asInt(), row["advcost"], row.ints("opentime")};
    };
    const auto readHook = [&](Row row) {
        plugin = {row.ints("dropCost"), row.ints("extend"), row["bagMax"], row["level"]};
    };
    const auto readRecast = [&](Row row) {
        const Json c = row.json("cost");
        recast = {{c[0].asFloat(), c[1].asFloat(), c[2].asFloat(), c[3].asFloat()}, row["lockstart"], row["purple"]};
    };
    // One row feeds two tables. `StaticDungeon::parse` skips its own files while their bytes are
    // unchanged, so `opennode` and `bossup` should be written from here alone.
    const auto readDungeon = [&](Row row) {
        dungeon = {row["maxnode"], row["reborn"], row["payget"], row.json("chance")[1].asInt()};
        StaticDungeon::shared().opennode = row["opennode"];
        StaticDungeon::shared().bossup = row["bossup"];
    };
    // The larger number wins as long as the server has told no cap: after 50, a later 40 leaves
    // `friendListMax` at 50, although `init.friendmax` becomes 40. Once the cap is known, only
    // `init` changes.
    const auto readLimits = [&](Row row) {
        init = {row["friendmax"], row["equipagemax"], row["msgmax"]};
        // The download is read after login, when the server has already told this player's own limit.
        if (!mServerFriendListMax) friendListMax = std::max(friendListMax, init.friendmax);
    };
    const auto readGoblin = [&](Row row) { goblin = {row["refresh"], seconds(row["leave"], kSecondsPerHour)}; };
    const auto readClearOut = [&](Row row) {
        // The old price list is handed through the assignment, since the new one replaces it only
        // when it is not empty.
        clearout = {seconds(row["refreshTime"], kSecondsPerHour), row["level"], row["times"], clearout.money};
        clearout.money.replaceUnlessEmpty(row.ints("money"));
    };
    const auto readOpen = [&](Row row) {
        open = {row["refine"], row["recast"], row["evolve"], row["intensify"], row["hole"]};
    };
    // Only the first and the fourth number of the reward are used.
    const auto readInvite = [&](Row row) {
        const NumberList reward = row.ints("reward");
        invite = {row["open"], reward[0], reward[3]};
    };
    // Keyed by `src`, so a second row with the same source replaces the first.
    const auto readOrangeToGreen = [&](Row row) {
        const NumberList dst = row.ints("dst");
        orangeToGreen[row["src"]] = {row["src"], row["coin"], row.items("prop"), dst[0], dst[1]};
    };
    // The suit bonuses and material merges below go straight into the item table through this
    // reference.
    StaticItem& items = StaticItem::shared();
    readTable("Global.xml", shipped,
              {{"player", "Player", readPlayer},
               {"worldboss", "C", readWorldBoss},
               {"plugin", "P", readHook},
               {"recast", "R", readRecast},
               {"dungeon", "Dungeon", readDungeon},
               {"special", "Special", [&](Row row) { special = {row["reborn"]}; }},
               {"init", "Init", readLimits},
               {"friend", "Friend",
                [&](Row row) {
                    // The helpers come as lists within a list and are stored as one flat list.
                    friends = {row["wish"], flattened(row.json("helper"))};
                }},
               {"goblin", "goblin", readGoblin},
               {"clearout", "clearout", readClearOut},
               {"open", "open", readOpen},
               {"invite", "invite", readInvite},
               {"anim", "Welfare", readWelfare},
               {"orangetogreen", "R", readOrangeToGreen},
               {"firstrecharge", "R", [&](Row row) { readGift(row, firstRecharge); }},
               {"betareward", "R", [&](Row row) { readGift(row, betaRewards[row["id"]] = {}); }},
               {"guide", "Guide", into(lessonAwards, lessonAwardOf)},
               {"level", "Gift", numbersInto(levelGifts, "id", "money", "coin")},
               {"dungeonReward", "Gift", numbersInto(dungeonRewards, "id", "money", "coin")},
               {"creditday", "creditday", numbersInto(creditDayCoins, "coin")},
               {"suit", "suit", into(items.suitBonuses, suitBonusOf)},
               {"composeitem", "P", into(items.materialMerges, materialMergeOf)},
               {"gem", "Gem", readGemPrices}});
}

} // namespace velmora
