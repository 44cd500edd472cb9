/*
 * Draws up to three stages a day for each campaign and doubles what they pay during its hours.
 * stagesOf() draws when first asked and keeps the result in the player's daily record, so the
 * listing and campaignFactor() agree on the stages.
 */
#include "server/rules/Campaign.h"

#include "server/player/Rules.h"

#include <fmt/format.h>

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kStagesPerCampaign = 3;
constexpr int kLastLessonStage = 102;

struct Hours {
    int from;
    int until;
};
// Whole hours, `from` included and `until` not: Items still runs at 21:59 but not at 22:00.
// campaignFactor() looks up with at(), which throws for a campaign without an entry.
const std::map<Campaign, Hours> kHours{
    {Campaign::Experience, {12, 15}}, {Campaign::TechPoints, {15, 18}}, {Campaign::Items, {18, 22}}};

struct Drawn {
    static constexpr auto kKey = "campaign";
    std::map<int, std::vector<int>> stages;

    void fields(Archive& a) { a("stages", stages); }
};

/// Drawn once a day from the stages that the player has reached, and at least those of the first map.
const std::vector<int>& stagesOf(Context& c, Campaign campaign) {
    std::vector<int>& stages = c.player.today<Drawn>().stages[static_cast<int>(campaign)];
    // An empty list means not drawn yet. Once drawn it stays, so a stage reached later that day
    // does not join.
    if (!stages.empty()) return stages;
    for (const Json& row : c.tables.rows("Stage", "stage"))
        if (const int id = row["id"].asInt(); id > kLastLessonStage && id <= std::max(c.player.dungeonMax, 110))
            stages.push_back(id);
    c.random.shuffle(stages);
    stages.resize(std::min(stages.size(), kStagesPerCampaign));
    return stages;
}

Json campaignJson(Context& c) {
    Json all;
    for (const auto& [campaign, hours] : kHours) {
        // Experience is sent as "campaign14", with its hours under "campaign14Time".
        const std::string key = fmt::format("campaign{}", static_cast<int>(campaign));
        all[key] = Json::array({c.now.dayStart(), stagesOf(c, campaign)});
        all[key + "Time"] = Json::array({hours.from, hours.until});
    }
    return {{"player", {{"campaign", all}}}};
}

const Feature feature([](Rules& rules) {
    rules.command("GetEveryDayCampaignInfo", campaignJson);
    rules.playerData += [](Context& c, Json& data) { data.merge(campaignJson(c)); };
});

} // namespace

int campaignFactor(Context& c, Campaign campaign, int stage) {
    const Hours hours = kHours.at(campaign);
    const bool running = hours.from <= c.now.hour() && c.now.hour() < hours.until;
    // Outside the hours the && stops before stagesOf(), so nothing is drawn.
    return running && std::ranges::count(stagesOf(c, campaign), stage) > 0 ? 2 : 1;
}

} // namespace server
