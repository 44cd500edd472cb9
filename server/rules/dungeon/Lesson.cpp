// The lessons' progress. The first lesson plays stage 101 without the server, so the step that it shows once the
// floor is won counts as that clear.
#include "server/rules/dungeon/Run.h"

#include "server/player/Economy.h"
#include "server/player/Rules.h"

namespace server {
namespace {

constexpr int kLessons = 10;
constexpr int kFirstLesson = 1;
constexpr int kFirstLessonFloorWon = 17; ///< the step on the floor's result, told as it shows
constexpr int kLessonStage = 101;
constexpr int kStepsPerLesson = 10000; ///< Global.xml's "guide" ids are lesson × this + step.

Json updateGuideID(Context& c) {
    const int part = c.params.integer("part", 1, kLessons);
    const int step = c.params.integer("step", 0, kStepsPerLesson - 1);
    Player& player = c.player;
    int& reached = player.lessonSteps[part];
    // Each step's award is paid once, when the lesson first gets there.
    for (int passed = reached + 1; passed <= step; ++passed) {
        const Json& award = c.tables.find("Global", "guide", part * kStepsPerLesson + passed);
        grant(c, Currency::Gems, award["money"].asInt());
        grant(c, Currency::WishPoints, award["wish"].asInt());
    }
    if (part == kFirstLesson && step >= kFirstLessonFloorWon && reached < kFirstLessonFloorWon &&
        player.dungeonMax <= kLessonStage) {
        const Json& stage = stageRow(c, kLessonStage);
        grantExp(c, stage["exp"].asInt());
        grant(c, Currency::Coins, stage["coin"].asInt());
        // The lesson's companion is a stranger, whose company pays as it does on any other stage.
        grant(c, Currency::WishPoints, c.tables.row("Global", "friend")["helper"][0u][0u].asInt());
        player.dungeonMax = nextStage(kLessonStage);
        c.report(Deed::ClearStage, 1, kLessonStage);
    }
    reached = std::max(reached, step);
    return {{"guideID", toSaved(player.lessonSteps)},
            {"money", player.money},
            {"coin", player.coin},
            {"exp", player.exp},
            {"level", player.level},
            {"wishPoint", player.wishPoint},
            {"dungeonMax", player.dungeonMax}};
}

const Feature feature([](Rules& rules) { rules.command("UpdateGuideID", updateGuideID); });

} // namespace
} // namespace server
