/*
 * Plays the world boss through server requests, from its opening hours to the medals paid for the
 * ranking. The tests start at noon with a window just open and move the clock with control, which
 * also brings on the blows of the simulated players. A fight starts a rest, so another one needs
 * either WBResetCDTime or enough time passed. Closing the window moves the standings to
 * worldBossRankOld and sends the medals by mail, so the ranking test must fight first and advance
 * afterwards.
 */
#include "server/rules/worldboss/WorldBoss.h"
#include "tests/server/FightCheck.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr Int kNoon = kTestTime; // the first window opens
// Midnight of the test day, to which the table's opening hours are added: 18 gives kDayStart + 18
// * kHour, six hours after kNoon.
constexpr Int kDayStart = kNoon - 12 * kHour;

} // namespace

class WorldBossTest : public ServerTest {
protected:
    Json boss() { return call("WBGetBoss"); }
    static double life(const Json& reply) { return reply["worldBoss"]["lifePercent"].asDouble(); }
};

TEST_F(WorldBossTest, TheWindowsAreTodaysHoursAsServerSeconds) {
    const Json openings = boss()["player"]["info"]["wbOpenTime"];
    const std::vector<int> hours = tables().row("Global", "worldboss")["opentime"].asInts();
    ASSERT_EQ(openings["openTime"].size(), hours.size());
    for (std::size_t i = 0; i < hours.size(); ++i)
        EXPECT_EQ(openings["openTime"][i], kDayStart + Int{hours[i]} * kHour);
    EXPECT_EQ(openings["timeLen"], kWindowSeconds);
}

TEST_F(WorldBossTest, AFightWoundsTheBossRanksThePlayerAndRestsHim) {
    const Json before = boss();
    EXPECT_GT(life(before), 0.99);
    const Json fought = call("WBFightBoss");
    EXPECT_EQ(fought["fightResult"], 0);
    EXPECT_THAT(checkFightRecord(fought, FightForm::Side), testing::IsEmpty());
    const int hurt = fought["player"]["info"]["wbHurt"].asInt();
    EXPECT_GT(hurt, 0);
    EXPECT_EQ(fought["player"]["info"]["wbHurtCount"], 1);
    EXPECT_LT(life(fought), life(before));
    EXPECT_GT(life(fought), 0.5);
    EXPECT_EQ(fought["player"]["info"]["remainderNextWBFightTime"], kWorldBossCoolDown);
    bool ranked = false;
    // The row must match in both player and damage. Its place is left open, since simulated
    // players share the ranking.
    for (const Json& row : fought["worldBossRank"].elements()) ranked |= row["gid"] == mGid && row["hurt"] == hurt;
    EXPECT_TRUE(ranked);
    EXPECT_LE(fought["worldBossRank"].size(), kRankingRows);

    EXPECT_EQ(refusal("WBFightBoss"), Error::CoolDown);
    // Both kinds of attack share one rest, and paying for the fierce one does not skip it.
    EXPECT_EQ(refusal("WBFightBossAdv"), Error::CoolDown);
}

TEST_F(WorldBossTest, GemsEndTheRestAndBuyAFierceAttack) {
    const Json& prices = tables().row("Global", "worldboss");
    // With no rest running there is nothing to end, so the request is refused.
    EXPECT_EQ(refusal("WBResetCDTime"), Error::AlreadyDone);
    call("WBFightBoss");
    const int money = player()["money"].asInt();
    const Json reset = call("WBResetCDTime");
    EXPECT_EQ(reset["player"]["info"]["money"], money - prices["cdcost"][0].asInt());
    EXPECT_EQ(reset["player"]["info"]["remainderNextWBFightTime"], 0);
    const Json fierce = call("WBFightBossAdv");
    EXPECT_EQ(fierce["player"]["info"]["money"], money - prices["cdcost"][0].asInt() - prices["advcost"].asInt());
    EXPECT_EQ(fierce["player"]["info"]["wbHurtCount"], 2);

    // Waits out the rest first, so that the missing gem is the only reason left for the refusal.
    control({{"advance", kWorldBossCoolDown}});
    control({{"set", {{"money", prices["advcost"].asInt() - 1}}}});
    EXPECT_EQ(refusal("WBFightBossAdv"), Error::Gems);
}

TEST_F(WorldBossTest, NoFightOutsideAWindowOrBelowLevelForty) {
    // The end of the window is exclusive: exactly kWindowSeconds after opening, it is already
    // closed.
    control({{"advance", kWindowSeconds}});
    EXPECT_EQ(refusal("WBFightBoss"), Error::NotOpen);
    // Subtracts the time already advanced, to land on the opening second of the evening window,
    // which counts as open.
    control({{"advance", 6 * kHour - kWindowSeconds}}); // 18:00
    control({{"set", {{"level", 39}}}});
    EXPECT_EQ(refusal("WBFightBoss"), Error::LevelTooLow);
    control({{"set", {{"level", 40}}}});
    call("WBFightBoss");
}

TEST_F(WorldBossTest, TheSimulatedStrikeAsTimePassesAndADeadBossChargesNothing) {
    const double start = life(boss());
    // The player has not struck yet, so the life lost by halfway is the work of the simulated
    // players.
    control({{"advance", kWindowSeconds / 2}});
    const double halfway = life(boss());
    EXPECT_LT(halfway, start);
    EXPECT_GT(halfway, 0.5);

    // Near the end of the window the simulated have struck most of it off; fierce attacks do the rest.
    control({{"advance", kWindowSeconds / 2 - 2}});
    Json last = call("WBFightBossAdv");
    // The clock stands still in this loop, so the window stays open for its last two seconds. Gems
    // are refilled each round because both the reset and the attack cost some, and the bound stops
    // a boss that never dies.
    for (int round = 0; round < 200 && life(last) > 0; ++round) {
        control({{"set", {{"money", 50000}}}});
        call("WBResetCDTime");
        last = call("WBFightBossAdv");
    }
    ASSERT_EQ(life(last), 0);
    call("WBResetCDTime");
    // Read after the reset has been paid, so that the comparison covers only the attack on the
    // dead boss.
    const int money = player()["money"].asInt();
    const Json dead = call("WBFightBossAdv");
    // A result of 1 with no rounds means that no fight was held.
    EXPECT_EQ(dead["fightResult"], 1);
    EXPECT_FALSE(dead.has("round"));
    EXPECT_EQ(player()["money"], money);
}

TEST_F(WorldBossTest, TheFinishedRankingPaysItsPlacesOnce) {
    const int hurt = call("WBFightBossAdv")["player"]["info"]["wbHurt"].asInt();
    const int medals = player()["wbCoin"].asInt();
    control({{"advance", kWindowSeconds}});
    const Json after = boss();
    // Places count from 0, so the top row earns kRankingPoints[0].
    std::size_t place = 0;
    while (place < after["worldBossRankOld"].size() && after["worldBossRankOld"][place]["gid"] != mGid) ++place;
    ASSERT_LT(place, kRankingRows); // nine simulated strike each boss
    EXPECT_EQ(after["worldBossRankOld"][place]["hurt"], hurt);
    EXPECT_EQ(after["worldBossRankOld"][place]["award"], kRankingPoints[place]);
    // The medals come by reward mail, once, and the reward centre pays them.
    const auto rankingMails = [&] {
        std::vector<Json> found;
        const Json box = call("GetPrivateMessage")["privateMsgList"];
        // Keeps only mails of type 4 that carry medals, so that other mail cannot upset the count.
        for (const Json& entry : box.elements())
            if (entry["type"] == 4 && entry["msg"]["wbCoin"].asInt() > 0) found.push_back(entry);
        return found;
    };
    // The mail only announces the medals; the balance stays as it was until GetRewardMsg claims
    // them.
    EXPECT_EQ(player()["wbCoin"], medals);
    std::vector<Json> mails = rankingMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]["msg"]["wbCoin"], kRankingPoints[place]);
    control({{"advance", kHour}});
    // Later requests after the window do not send the same reward again.
    EXPECT_EQ(rankingMails().size(), 1u);
    // The mail is named by its own "i" and not by its position in the filtered list.
    const Json paid = call("GetRewardMsg", {{"index", mails[0]["i"]}});
    EXPECT_EQ(paid["reward"]["wbCoin"], kRankingPoints[place]);
    EXPECT_EQ(player()["wbCoin"], medals + kRankingPoints[place]);
    EXPECT_TRUE(rankingMails().empty());
    // The next boss's ranking starts without real players.
    control({{"advance", 5 * kHour}});
    const Json next = boss();
    for (const Json& row : next["worldBossRank"].elements()) EXPECT_NE(row["gid"], mGid);
}

} // namespace server
