// How the character grows: proficiency by slot for coins, technologies for technology points, and training, whose
// roll waits until it is saved. The guided commands of the lessons are free only while nothing has been done yet.
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/growth/Training.h"

#include <algorithm>
#include <numeric>

namespace server {
namespace {

constexpr int kTrainLesson = 3, kTechLesson = 4; // the lessons whose steps are free

// The request's type picks both the column here and the entry of techLevels, so the order has to
// match that of the saved levels.
constexpr const char* kTechCosts[] = {"atkcost", "defcost", "lifecost"};
// Once the free step is gone, a guided roll is priced as this ordinary mode: prices[1] in gems,
// with changes from -2 to 6.
constexpr int kGuidedTrainMode = 1;

// The game opens each of these at a level of its table, and sends nothing of it below.
void requireOpen(const Context& c, std::string_view table, std::string_view group) {
    requireLevel(c, c.tables.row(table, group)["level"].asInt());
}

Json upgradeProficiency(Context& c) {
    const int slot = c.params.integer("type", 0, kSlotCount - 1);
    requireOpen(c, "Proficiency", "proficiency");
    int& level = c.player.proficiencyLevels.at(slot);
    // A slot may reach the player's own level but not pass it: at player level 10, a slot at 9 can
    // rise and one at 10 is refused.
    require(level < c.player.level, Error::LevelTooLow);
    const Json& formula = c.tables.row("Proficiency", "proficiency")["value"];
    require(formula.size() >= 4 && formula[0].asInt() != 0, Error::NotAllowed);
    // Priced by the level before the step, so the increment has to stay behind the payment.
    pay(c, Currency::Coins, proficiencyCoins(c.tables, level));
    ++level;
    return {{"coin", c.player.coin},
            {"battle", battleJson(c.tables, c.player)},
            {"proficiencyInfo", c.player.proficiencyLevels}};
}

Json technology(Context& c, bool guided) {
    const int type = c.params.integer("type", 0, static_cast<int>(std::size(kTechCosts)) - 1);
    const bool free = guided && c.player.mayTakeGuidedStep(kTechLesson);
    const std::vector<int> costs = c.tables.row("Technology", "technology")[kTechCosts[type]].asInts();
    int& level = c.player.techLevels.at(type);
    // The length of the cost list is the highest level, and this check also guards costs[level]
    // below. With 20 costs, level 19 buys the last step and level 20 is refused, on the free path
    // too.
    require(level < std::ssize(costs), Error::AtMaximum);
    // A free step skips the opening level, the cap by player level and the points. A guided
    // request that is no longer free passes through all three like an ordinary one.
    if (!free) {
        requireOpen(c, "Technology", "technology");
        require(level < c.player.level, Error::LevelTooLow);
        pay(c, Currency::TechPoints, costs[level]);
    }
    ++level;
    return {{"technologyPoint", c.player.technologyPoint},
            {"battle", battleJson(c.tables, c.player)},
            {"technologyInfo", c.player.techLevels}};
}

Json trainReply(Context& c) {
    return {
        {"coin", c.player.coin}, {"money", c.player.money}, {"trainTmpInfo", c.player.state<TrainingRoll>().changes}};
}

Json roll(Context& c, int mode, bool guided) {
    const std::vector<int> caps = trainingCaps(c.tables, c.player.level);
    TrainingRoll& tentative = c.player.state<TrainingRoll>();
    if (guided && c.player.mayTakeGuidedStep(kTrainLesson)) {
        // Overwrites any roll still waiting; trainValues themselves change only in trainSave.
        tentative = {rollTraining(c.random, caps, c.player.trainValues, kGuidedRoll), true};
        return trainReply(c);
    }
    requireOpen(c, "Train", "train");
    const std::vector<int> prices = c.tables.row("Train", "train")["cost"].asInts();
    // The table may price fewer modes than train accepts: with three prices, mode 3 is refused
    // here instead of being read past the end.
    require(mode < std::ssize(prices), Error::NotAllowed);
    if (mode == kGoldTraining) require(vipPerk(c, "trainGold") > 0, Error::VipNeeded);
    if (mode == kCrownTraining) require(vipPerk(c, "trainCrown") > 0, Error::VipNeeded);
    pay(c, mode == 0 ? Currency::Coins : Currency::Gems, prices[mode]);
    tentative = {rollTraining(c.random, caps, c.player.trainValues, kTrainingRolls[mode]), true};
    return trainReply(c);
}

Json train(Context& c) {
    return roll(c, c.params.integer("type", 0, kCrownTraining), false);
}

Json trainByGuide(Context& c) {
    return roll(c, c.params.oneOf("type", {kGuidedTrainMode}), true);
}

Json trainSave(Context& c) {
    TrainingRoll& tentative = c.player.state<TrainingRoll>();
    require(tentative.pending, Error::NotFound);
    // The caps are worked out anew, as the player's level may have changed since the roll.
    c.player.trainValues =
        applyTraining(trainingCaps(c.tables, c.player.level), c.player.trainValues, tentative.changes);
    // Clears pending, so that one roll cannot be saved twice; it must come after the changes are
    // read above.
    tentative = {};
    return {{"battle", battleJson(c.tables, c.player)}, {"trainInfo", c.player.trainValues}};
}

const Feature feature([](Rules& rules) {
    rules.command("UpgradeProficiency", upgradeProficiency);
    rules.command("UpgradeTechnology", [](Context& c) { return technology(c, false); });
    rules.command("UpgradeTechnologyByGuide", [](Context& c) { return technology(c, true); });
    rules.command("Train", train);
    rules.command("TrainByGuide", trainByGuide);
    rules.command("TrainSave", trainSave);
    rules.playerData +=
        [](Context& c, Json& data) { data["player"]["info"]["trainTmpInfo"] = c.player.state<TrainingRoll>().changes; };
});

} // namespace
} // namespace server
