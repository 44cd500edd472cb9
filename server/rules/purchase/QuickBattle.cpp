// Quick battles, which skip the replay of a tower's monster fights: a few free each cycle, then bought for the run in
// progress, or bought for good by a VIP.
#include "server/rules/purchase/QuickBattle.h"

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

enum class SpeedUp { Run = 0, ForGood = 1 };

struct QuickBattle {
    static constexpr auto kKey = "quickBattle";
    int forGood = 0;
    int run = 0; ///< Quick battles in the run in progress.
    int freeUses = 0;
    Int refillAt = 0; ///< When the free uses next fill up.

    void fields(Archive& a) { a("forGood", forGood)("run", run)("freeUses", freeUses)("refillAt", refillAt); }
};

void refill(Context& c) {
    QuickBattle& quick = c.player.state<QuickBattle>();
    if (c.now.seconds < quick.refillAt) return;
    const Json& welfare = c.tables.row("Global", "anim");
    quick.freeUses = welfare["times"].asInt();
    quick.refillAt = c.now.seconds + std::max<Int>(welfare["cycle"].asInt(), 1) * kDay;
}

Json quickJson(Context& c) {
    const QuickBattle& quick = c.player.state<QuickBattle>();
    return {{"player",
             {{"info",
               {{"anim", quick.forGood},
                {"remainderRefreshFreeAnimTimes", quick.freeUses},
                {"remainderRefreshFreeAnimTime", c.now.until(quick.refillAt)}}},
              {"dungeon", {{"anim", quick.run}}}}}};
}

Json buySpeedUp(Context& c) {
    const auto kind = static_cast<SpeedUp>(c.params.integer("type", 0, 1));
    QuickBattle& quick = c.player.state<QuickBattle>();
    const Json& prices = c.tables.row("Dungeon", "anim");
    if (kind == SpeedUp::ForGood) {
        require(quick.forGood == 0, Error::AlreadyDone);
        require(vipLevel(c) > 0, Error::VipNeeded);
        pay(c, Currency::Gems, prices["permanent"].asInt());
        quick.forGood = 1;
    } else {
        require(quick.run == 0 && quick.forGood == 0, Error::AlreadyDone);
        if (quick.freeUses > 0)
            --quick.freeUses;
        else
            pay(c, Currency::Gems, prices["buytimes"].asInt());
        quick.run = 1;
    }
    return playerInfo(c).merge(quickJson(c));
}

// A bought quick battle lasts to the end of the run.
void endRun(Context& c, const DeedReport& report) {
    if (report.deed == Deed::ClearStage || report.deed == Deed::ClearSpecial) c.player.state<QuickBattle>().run = 0;
}

const Feature feature([](Rules& rules) {
    rules.command("BuySpeedUp", buySpeedUp);
    rules.catchUp += refill;
    rules.deeds += endRun;
    rules.playerData += [](Context& c, Json& data) { data.merge(quickJson(c)); };
});

} // namespace

int runQuickBattles(Context& c) {
    return c.player.state<QuickBattle>().run;
}

} // namespace server
