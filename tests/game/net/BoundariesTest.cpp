// Each command that the game checks before sending, played at its boundary against a real velmora-server: exactly
// enough or exactly full, and one past. The game sends exactly when the server then accepts, and a shortage that the
// game finds is the one that the server answers.
#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "game/app/observer/CommonNotify.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/hook/HookProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/tables/StaticBase.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/buy/SupplyCommands.h"
#include "game/net/dungeon/CleanOutCommands.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/dungeon/EliteCommands.h"
#include "game/net/dungeon/SpecialCommands.h"
#include "game/net/equip/EquipCommands.h"
#include "game/net/growth/GrowthCommands.h"
#include "game/net/hook/HookCommands.h"
#include "game/net/raid/WorldBossCommands.h"
#include "game/net/reward/RewardCommands.h"
#include "game/net/shop/LotteryCommands.h"
#include "game/net/shop/ShopCommands.h"
#include "game/net/social/ArenaCommands.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/task/TaskCommands.h"
#include "game/view/challenge/ChallengeRules.h"
#include "game/view/friend/FriendRules.h"
#include "game/view/map/BigMapScene.h"
#include "game/view/prop/BagRules.h"
#include "game/view/shop/DlgBuyItem.h"
#include "game/view/shop/LotteryRules.h"
#include "game/view/shop/LotteryScene.h"
#include "game/view/shop/StoreRules.h"
#include "game/view/stage/CellStage.h"
#include "game/view/stage/MopupSetDialog.h"
#include "game/view/stage/SpecialDialog.h"
#include "game/view/stage/TableStage.h"
#include "tests/game/net/ServerFixture.h"

namespace velmora {
namespace {

using Code = NetErrorCode;

constexpr int kStage = 1905; // cleared by the veteran, on a map with a mop-up

DungeonsProxy& dungeons() {
    return DungeonsProxy::shared();
}
EquipProxy& bag() {
    return EquipProxy::shared();
}

// A screen's answer to a shortage that shows no code, such as an offer to buy more, told as the refusal's code that
// would open it alike.
bool refuse(Code code) {
    postNetError("", code);
    return false;
}

// The world map has written the stage's node into the tower record, as it does before the stage list opens.
int nodeEnergy() {
    TowerInfo& tower = dungeons().tower;
    tower.clear();
    tower.mode = TowerMode::Normal;
    tower.node = kStage / 100;
    tower.stageId = kStage;
    return dungeons().getCurNodeInfo().energy;
}

// Whether the game has sent a command that is not answered yet.
bool sending() {
    const NetController& net = NetController::shared();
    return net.isWaitReceive() || !net.pendingPackages().empty();
}

// Whether that screen is now open, on top or as the state.
bool opened(std::string_view screen) {
    const Dialog* top = Framework::shared().getTopDialog();
    return top ? top->getName() == screen : Framework::shared().getCurStateName() == screen;
}

// The global observer, asked as the home sheet and the other entries ask it: the feature's dialog from its level on,
// below it the alert that names the level.
bool featureOpens(std::string_view opener, std::string_view dialog) {
    CommonNotify::registerNotify();
    post(opener);
    return opened(dialog);
}

// A button of the world map, on a map that no layout has filled, since its gates need nothing of it: the feature from
// its level on, below it the toast that names the level.
bool worldMapOpens(void (BigMapScene::*button)(), std::string_view screen) {
    const Ref<BigMapScene> map = make<BigMapScene>();
    ((*map).*button)();
    return opened(screen);
}

// The stage's row of the stage list, touched: it picks the stage, and the helper choice comes next.
bool stageListLetsThrough() {
    nodeEnergy();
    const Ref<TableStage> list = make<TableStage>(TowerMode::Normal, kStage / 100);
    const Ref<Node> cell = TableStage::tableCellAtIndex();
    dynamic_cast<CellStage&>(*cell->getChildByTag(CellStage::kRowTag)).setInfo(TowerMode::Normal, kStage);
    dungeons().tower.stageId = 0;
    list->tableCellTouched(*cell, 0);
    return dungeons().tower.stageId == kStage;
}
void startTheStage() {
    dungeons().tower.helper = dungeons().helperList.back();
    dungeonStart(kStage, dungeons().tower.helper.gid);
}

// The stage row's mop-up button, then one run of the mop-up dialog with the free box, both laid out as the stage list
// and the framework lay them out. The dialog sends the run itself when it lets it through; short of runs it offers
// more, as the server's refusal would.
bool mopUpLetsThrough() {
    nodeEnergy();
    const Ref<CellStage> row = CellStage::create();
    row->setInfo(TowerMode::Normal, kStage);
    row->onBtnMopUp();
    if (!opened("MopupSetDialog")) return false;
    Framework::shared().getTopDialog()->close(); // the registry's stand-in
    const Ref<MopupSetDialog> dialog = layout::create<MopupSetDialog>();
    dialog->setUserData(kStage);
    dialog->refresh();
    dialog->onRadio(*dialog->mRadio[static_cast<int>(MopupBox::Free)]);
    dialog->onBtnAutoRunOne();
    return sending() || (opened("DlgBuyItem") && refuse(Code::LimitReached));
}
void mopUpOnce() {
    if (!sending()) dungeonCleanOutByTimes(kStage, 0, 0, 0, 1);
}

bool arenaLetsThrough() {
    const ChallengeProxy& arena = ChallengeProxy::shared();
    const ChallengeStep step = challengeStep(World::shared().now(), arena.pvpCDTime, arena.pvpTimes, arena.pvpMaxTimes);
    return step == ChallengeStep::Fight || refuse(Code::LimitReached);
}

const xmlBox& firstBox() {
    return StaticShop::shared().boxes.begin()->second;
}
int eliteEnergy() {
    return StaticDungeon::shared().getEliteInfo(dungeons().eliteMax).energy;
}
// A special stage open today, at its first level; every weekday opens one.
const xmlSpecialInfo& openSpecial() {
    for (const auto& [id, special] : StaticDungeon::shared().specials)
        if (special.isOpen()) return special;
    throw std::runtime_error("no special stage is open today");
}
// The special stages' row of today's stage, laid out as the dialog lays it out and touched: the runs of the day, then
// the energy. It starts the stage itself when it lets it through.
bool specialRowStarts() {
    const Ref<SpecialItem> row = SpecialItem::create();
    row->setID(openSpecial().id);
    row->onBtnBg();
    return sending();
}
void startSpecialUnlessStarted() {
    if (!sending()) specialStart(openSpecial().id);
}

int friendSlotsPrice() {
    const StaticGlobal& global = StaticGlobal::shared();
    return friendSlotPrice(global.friendListMax, global.init.friendmax, global.buyfriendmax.add,
                           global.buyfriendmax.money);
}
int bagSlotsPrice() {
    const StaticGlobal& global = StaticGlobal::shared();
    return *bag::expansionPrice(global.init.equipagemax, global.buyequipagemax.add, global.buyequipagemax.money,
                                bag().maxCount);
}
int energyPurchasePrice() {
    return energyPrice(StaticShop::shared().energy.money, UserProxy::shared().buyEnergyTimes);
}
// The purchase dialog of energy, laid out as the header's energy button opens it, and its purchase pressed: it buys
// itself, or shows its alert when none is left today.
bool energyPurchaseLetsThrough() {
    DlgBuyItem::initWithType(DlgBuyItemType::Energy, 0, " ");
    const Ref<DlgBuyItem> dialog = layout::create<DlgBuyItem>();
    dialog->refresh();
    dialog->onBtnTen();
    return sending();
}
void buyEnergyUnlessBought() {
    if (!sending()) buyEnergy();
}
int ticketPrice() {
    return lottery::ticketCost(StaticShop::shared().lottery.money, ShopProxy::shared().lotteryTimes);
}
// The wheel, laid out as the lottery screen lays it out, past the day's free draws: it rolls itself, or offers tickets.
bool wheelLetsThrough() {
    const Ref<LotteryContent> wheel = LotteryContent::create();
    wheel->onBtnRoll();
    return sending();
}
void drawUnlessDrawn() {
    if (!sending()) drawLottery();
}
int paidTaskRefresh() {
    const TaskSettings& task = StaticGlobal::shared().task;
    return GlobalProxy::shared().curRefreshTaskTimes < task.refreshTimes ? 0 : task.refreshMoney;
}

// Test controls that overwrite a field of the saved player, or of a feature's records, lasting or of the day:
// "daily/record/field", or "daily/record" with the record's fields.
Json setting(std::string_view quantity, Json value) {
    const std::size_t at = quantity.rfind('/');
    if (at == std::string_view::npos) {
        Json field = Json::object();
        field.set(quantity, std::move(value));
        return {{"set", std::move(field)}};
    }
    if (std::ranges::count(quantity, '/') == 2) {
        Json field = Json::object();
        field.set(quantity.substr(at + 1), std::move(value));
        return setting(quantity.substr(0, at), std::move(field));
    }
    Json record = Json::object();
    record.set(quantity.substr(at + 1), std::move(value));
    return setting(quantity.substr(0, at), {{"records", std::move(record)}});
}

struct Boundary {
    const char* name;
    const char* quantity;       // what the test controls set
    int (*edge)();              // its value at the boundary, on the side that goes through, as the game reads it
    int past;                   // one past the boundary, from there
    Code shortage;              // what both give one past it
    void (*send)();             // the command, as the screen sends it, unless the screen has sent it already
    bool (*check)() = {};       // the screen's check ahead of sending, or the screen touched; by default the currency's
    Json also = {};             // the test controls that make the command open, first
    void (*tell)() = [] {};     // what the screen has asked for when it opens, beyond the player data
    std::string (*says)() = {}; // the text of the screen's own alert or toast for the shortage, where it shows no code
};

void PrintTo(const Boundary& boundary, std::ostream* out) {
    *out << boundary.name;
}

// The check that the screens run of a currency before they send.
bool checkCurrency(const Boundary& boundary) {
    const std::string_view quantity = boundary.quantity;
    const int need = boundary.edge();
    if (quantity == "money") return gCheckMoney(need);
    if (quantity == "coin") return gCheckCoin(need);
    if (quantity == "energy") return gCheckEnergy(need);
    if (quantity == "wishPoint") return gCheckWishPoint(need);
    ADD_FAILURE() << quantity << " is no currency";
    return false;
}

// A feature that opens at a level, whose screen names the level in its own alert or toast below it.
Boundary levelGate(const char* name, int (*level)(), void (*send)(), bool (*opens)(), std::string (*says)(),
                   Json also = {}) {
    return {name, "level", level, -1, Code::LevelTooLow, send, opens, std::move(also), [] {}, says};
}

constexpr std::int64_t kLongAfter = 1'900'000'000; // a cool-down that runs for years

const Boundary kBoundaries[] = {
    // The bag: a run starts with it exactly full, and not with a piece more.
    {"StageBag",
     "bagSize",
     [] { return bag().getCount(); },
     -1,
     Code::BagFull,
     startTheStage,
     stageListLetsThrough,
     {},
     dungeonGetHelperList,
     [] { return tr("BagFull"); }},
    {"StageEnergy",
     "energy",
     nodeEnergy,
     -1,
     Code::Energy,
     startTheStage,
     stageListLetsThrough,
     {},
     dungeonGetHelperList,
     [] { return tr("BagFull"); }},
    {"MopUpBag", "bagSize", [] { return bag().getCount(); }, -1, Code::BagFull, mopUpOnce, mopUpLetsThrough},
    {"MopUpEnergy", "energy", nodeEnergy, -1, Code::Energy, mopUpOnce, mopUpLetsThrough},
    levelGate(
        "MopUpLevel", [] { return StaticGlobal::shared().clearout.level; }, mopUpOnce, mopUpLetsThrough,
        [] { return tr("ClearoutOpenTip", StaticGlobal::shared().clearout.level); }),
    {"MopUpRuns", "daily/mopUps/used", [] { return DungeonsProxy::getNumClearOut() - 1; }, 1, Code::LimitReached,
     mopUpOnce, mopUpLetsThrough},
    // The newest elite stage, from the card of its boss.
    {"EliteEnergy",
     "energy",
     eliteEnergy,
     -1,
     Code::Energy,
     [] { eliteFightBoss(dungeons().eliteMax); },
     {},
     setting("daily/eliteDay/won", Json::array())},
    {"ArenaFights",
     "daily/arenaDay/fights",
     [] { return ChallengeProxy::shared().pvpMaxTimes - 1; },
     1,
     Code::LimitReached,
     [] { pvpChallengePlayer(ChallengeProxy::shared().getChallengeList().back().gid); },
     arenaLetsThrough,
     {},
     getPvpChallengeList},
    {"EnergyPurchases",
     "daily/supplies/energy",
     [] { return UserProxy::shared().getNumBuyEnergy() - 1; },
     1,
     Code::NoEnergyPurchase,
     buyEnergyUnlessBought,
     energyPurchaseLetsThrough,
     {},
     [] {},
     [] { return tr(errorTextKey(static_cast<int>(Code::NoEnergyPurchase))); }},
    {"EnergyGems", "money", energyPurchasePrice, -1, Code::Gems, buyEnergyUnlessBought, energyPurchaseLetsThrough},
    {"WheelTickets", "lotteryFree", ticketPrice, -1, Code::Tickets, drawUnlessDrawn, wheelLetsThrough,
     setting("daily/lotteryFree/used", 100), [] { getLotteryList(); }, [] { return tr("TicketsEnoughTip"); }},
    // The global observer's gates, asked as the home sheet asks them.
    levelGate(
        "TrainLevel", [] { return StaticGlobal::shared().train.level; }, [] { train(0); },
        [] { return featureOpens("OpenTrain", "TrainDialog"); },
        [] { return tr("NeedLevel", StaticGlobal::shared().train.level); }),
    levelGate(
        "ProficiencyLevel", [] { return StaticGlobal::shared().proficiency.level; }, [] { upgradeProficiency(0); },
        [] { return featureOpens("OpenProficiency", "ProficiencyDialog"); },
        [] { return tr("NeedLevel", StaticGlobal::shared().proficiency.level); },
        setting("proficiencyLevels", Json::array({0, 0, 0, 0, 0, 0, 0, 0}))),
    levelGate(
        "TechnologyLevel", [] { return StaticGlobal::shared().tech.level; }, [] { upgradeTechnology(0); },
        [] { return featureOpens("OpenTech", "TechDialog"); },
        [] { return tr("NeedLevel", StaticGlobal::shared().tech.level); },
        setting("techLevels", Json::array({0, 0, 0}))),
    // The world map's gates.
    levelGate(
        "EliteLevel", [] { return StaticDungeon::shared().elite.level; }, [] { eliteFightBoss(dungeons().eliteMax); },
        [] { return worldMapOpens(&BigMapScene::onBtnHero, "EliteScene"); },
        [] { return tr("EliteOpenTip", StaticDungeon::shared().elite.level); },
        setting("daily/eliteDay/won", Json::array())),
    levelGate(
        "IdleLevel", [] { return StaticGlobal::shared().plugin.level; }, [] { hookExtend(1); },
        [] { return worldMapOpens(&BigMapScene::onBtnHook, "SpriteHook"); },
        [] { return tr("HookOpenTip", StaticGlobal::shared().plugin.level); }),
    {"SpecialEnergy", "energy", [] { return openSpecial().energy; }, -1, Code::Energy, startSpecialUnlessStarted,
     specialRowStarts},
    {"TrainCoins", "coin", [] { return StaticGlobal::shared().train.cost[0]; }, -1, Code::Coins, [] { train(0); }},
    {"ArenaCoolDownGems",
     "money",
     [] { return StaticChallenge::shared().cdresetmoney; },
     -1,
     Code::Gems,
     pvpResetCDTime,
     {},
     setting("lasting/arena/coolDownEnd", kLongAfter)},
    {"BossCoolDownGems",
     "money",
     [] { return StaticGlobal::shared().worldboss.cdcost; },
     -1,
     Code::Gems,
     resetWBCDTime,
     {},
     setting("lasting/worldBoss/nextFightAt", kLongAfter),
     [] { getWorldBoss(); }},
    {"QuickBattleGems",
     "money",
     [] { return StaticDungeon::shared().anim.buytimes; },
     -1,
     Code::Gems,
     [] { buySpeedUp(SpeedUpPurchase::Uses); },
     {},
     setting("lasting/quickBattle", {{"freeUses", 0}, {"refillAt", kLongAfter}})},
    {"ArenaFightsGems",
     "money",
     [] { return StaticChallenge::shared().buypvptimes; },
     -1,
     Code::Gems,
     [] { buyPvpTimes(1); },
     {},
     setting("daily/arenaDay/fights", 17)},
    {"MopUpRunsGems",
     "money",
     [] { return dungeons().getBuyClearOutTimesCost(); },
     -1,
     Code::Gems,
     [] { buyDungeonCleanOutTimes(1); },
     {},
     setting("pay", 60)},
    {"IdleBagGems", "money", [] { return HookProxy::shared().getBagExtendCost(); }, -1, Code::Gems,
     [] { hookExtend(1); }},
    {"ShopRefreshGems", "money", [] { return StaticShop::shared().refreshMoney; }, -1, Code::Gems, refreshShop},
    {"LotteryRefreshGems",
     "money",
     [] { return StaticShop::shared().lottery.refresh; },
     -1,
     Code::Gems,
     refreshLotteryList,
     {},
     {},
     [] { getLotteryList(); }},
    {"LotteryTicketsGems", "money", [] { return 200; }, -1, Code::Gems, [] { buylotteryFree(200); }},
    {"FriendSlotsGems", "money", friendSlotsPrice, -1, Code::Gems, buyFriendListMax},
    {"BagSlotsGems", "money", bagSlotsPrice, -1, Code::Gems, buyEquipageListMax},
    {"EliteRefreshGems", "money", [] { return dungeons().getEliteCost(); }, -1, Code::Gems, resetEliteTimes},
    // Past the day's free refreshes.
    {"TaskRefreshGems",
     "money",
     paidTaskRefresh,
     -1,
     Code::Gems,
     refreshTaskList,
     {},
     setting("daily/tasks/refreshes", 10)},
    {"WishBoxPoints", "wishPoint", [] { return firstBox().point; }, -1, Code::WishPoints,
     [] { openBox(firstBox().id, 1); }},
};

// Whether the events show that shortage: the refusal's dialog, or the toast of its own text.
bool shows(const std::vector<std::string>& events, int code) {
    const std::string refusal = fmt::format(" {:#x}", code), toast = "ShowToast " + tr(errorTextKey(code));
    return std::ranges::any_of(events, [&](const std::string& event) {
        return (event.starts_with("NetError ") && event.ends_with(refusal)) || event == toast;
    });
}
// The code of the last refusal among the events, 0 for none.
int lastRefusal(const std::vector<std::string>& events) {
    int code = 0;
    for (const std::string& event : events)
        if (event.starts_with("NetError ")) code = std::stoi(event.substr(event.rfind(' ') + 1), nullptr, 16);
    return code;
}

class Boundaries : public ServerFixture, public testing::WithParamInterface<std::tuple<Boundary, bool>> {
protected:
    Boundaries() : ServerFixture("veteran") {}
    ~Boundaries() override { Files::shared().setSearchPaths(searched); }

    const std::vector<std::string> searched = Files::shared().getSearchPaths();
};

TEST_P(Boundaries, TheGameSendsExactlyWhatTheServerAccepts) {
    const auto& [boundary, over] = GetParam();
    enter(false);
    Files::shared().setSearchPaths(contentSearchPaths(gGetDeviceLanguage()));
    parseStaticTables(true); // the tables shipped, then the server's, as the launch and the loader take them
    downloadVersionedFiles();
    parseStaticTables(false);
    if (!boundary.also.isNull()) control(boundary.also);
    net.getSelfInfo();
    boundary.tell();
    deliver();
    control(setting(boundary.quantity, boundary.edge() + (over ? boundary.past : 0)));
    net.getSelfInfo(); // to learn of it
    boundary.tell();
    deliver();
    takeEvents();

    const bool sends = boundary.check ? boundary.check() : checkCurrency(boundary);
    const std::vector<std::string> shown = takeEvents();
    boundary.send(); // as the game would, and asked anyway where the game holds it back
    deliver();
    const int answer = lastRefusal(takeEvents());

    EXPECT_EQ(answer, over ? static_cast<int>(boundary.shortage) : 0) << "the server's answer";
    EXPECT_EQ(sends, answer == 0) << "the game's decision";
    if (!sends) {
        const bool said = boundary.says && (std::ranges::count(shown, "ShowAlert " + boundary.says()) > 0 ||
                                            std::ranges::count(shown, "ShowToast " + boundary.says()) > 0);
        EXPECT_TRUE(said || shows(shown, answer)) << "the game shows another shortage than the server's";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, Boundaries, testing::Combine(testing::ValuesIn(kBoundaries), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "OnePast" : "AtTheEdge");
                         });

} // namespace
} // namespace velmora
