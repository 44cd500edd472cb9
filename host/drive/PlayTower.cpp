// The climber on a tower floor: he takes what is free, reads each foe's card, and fights what he can afford while
// keeping enough life for the boss.
#include <regex>

#include "host/drive/PlayThrough.h"

namespace host {

namespace {

constexpr double kStepSeconds = 0.5, kPanelSeconds = 1, kCardSeconds = 3;
// A fight is taken when the life left covers its expected loss this many times over; in want of anything better, when
// it covers it once.
constexpr double kMargin = 1.25;

Floor floorOf(const Json& answer) {
    Floor floor{.heroX = answer["hero"][0].asInt(), .heroY = answer["hero"][1].asInt()};
    for (const Json& tile : answer["tiles"].elements())
        floor.tiles.push_back(
            {.x = tile[0].asInt(), .y = tile[1].asInt(), .kind = tile[2].asString(), .colour = tile[3].asInt()});
    return floor;
}

const FloorTile* firstOf(const std::vector<FloorTile>& tiles, std::initializer_list<std::string_view> kinds) {
    const auto found = std::ranges::find_if(tiles, [&](const FloorTile& tile) {
        return std::ranges::find(kinds, std::string_view(tile.kind)) != kinds.end();
    });
    return found == tiles.end() ? nullptr : &*found;
}

std::string tileCommand(const FloorTile& tile) {
    return fmt::format("tile {} {}", tile.x, tile.y);
}

} // namespace

void Climber::onTower(const Json& view) {
    const Json answer = run("floor");
    if (!answer["ok"].asBool() || answer["moving"].asBool() || !answer["input"].asBool()) return wait(kStepSeconds);
    // Another run: what was known of the floor is gone.
    static const std::regex kTitle(R"(^(\d+)-(\d+) )");
    std::string title;
    for (const Json& text : view["texts"].elements()) {
        std::smatch match;
        const std::string shown = text.asString();
        if (std::regex_search(shown, match, kTitle)) {
            title = shown;
            mStage = std::stoi(match[1]) * 100 + std::stoi(match[2]);
        }
    }
    if (mLastState != "TowerScene" || title != mStageTitle) {
        mFoes.clear();
        mHeroKnown = false;
        mStageTitle = title;
    }
    if (!mHeroKnown) return readHero();

    const Floor floor = floorOf(answer);
    // The life bar reads "left/full".
    const auto [life, fullLife] = firstFraction(view);
    const std::vector<FloorTile> near = reachableObjects(floor);
    // Free things first: a key opens its door, a gem adds for the rest of the run, a copper lock costs nothing.
    if (const FloorTile* tile = firstOf(near, {"key", "attack-gem", "defence-gem", "box"})) return act(*tile);
    const FloorTile* potion = firstOf(near, {"potion"});
    if (potion && life + mPotion <= fullLife) return act(*potion);

    // Each foe's card is read once: the boss's wherever it stands, a monster's once the hero can walk up to it.
    const FloorTile* boss = firstOf(floor.tiles, {"boss"});
    if (boss && !mFoes.contains({boss->x, boss->y})) return void(mFoes[{boss->x, boss->y}] = readCard(*boss));
    for (const FloorTile& tile : near)
        if (tile.kind == "monster" && !mFoes.contains({tile.x, tile.y}))
            return void(mFoes[{tile.x, tile.y}] = readCard(tile));

    const auto lossTo = [&](const FloorTile* tile) -> std::optional<int> {
        const auto known = tile ? mFoes.find({tile->x, tile->y}) : mFoes.end();
        return known != mFoes.end() && known->second ? expectedLoss(mHero, *known->second) : std::nullopt;
    };
    const FloorTile* cheapest = nullptr;
    std::optional<int> cheapestLoss;
    for (const FloorTile& tile : near)
        if (const auto loss = tile.kind == "monster" ? lossTo(&tile) : std::nullopt;
            loss && (!cheapestLoss || *loss < *cheapestLoss))
            cheapest = &tile, cheapestLoss = loss;

    const auto potions = std::ranges::count(floor.tiles, std::string("potion"), &FloorTile::kind);
    const bool bossNear = boss && firstOf(near, {"boss"});
    const std::optional<int> bossLoss = lossTo(boss);
    // What the boss will take, with the margin, must still be there after a monster's fight and the potions.
    const double reserve = boss && bossLoss ? *bossLoss * kMargin : 0;
    const bool affords = cheapestLoss && *cheapestLoss * kMargin < life &&
                         life - *cheapestLoss + static_cast<double>(potions * mPotion) >= reserve;
    if (affords) return fight(*cheapest);
    if (bossNear && bossLoss && *bossLoss * kMargin < life) return fight(*boss);
    if (!boss)
        if (const FloorTile* exit = firstOf(near, {"exit"})) return act(*exit);
    if (potion) return act(*potion);
    if (cheapestLoss && *cheapestLoss < life) return fight(*cheapest);
    if (bossNear && bossLoss && *bossLoss < life) return fight(*boss);
    giveUp(fmt::format("no fight to be won with {} of {} life, {} attack and {} defence", life, fullLife, mHero.atk,
                       mHero.def));
}

// The tower's side panel shows attack and defence, with what the run adds, and what a potion heals.
void Climber::readHero() {
    const bool wasOpen = tryTo("expect mAtk");
    if (!wasOpen) openPanel();
    const auto value = [&](const char* member) {
        return readNumber(run(fmt::format("read {}", member))["text"].asString());
    };
    mHero.atk = value("mAtk") + value("mAtkPlus");
    mHero.def = value("mDef") + value("mDefPlus");
    mPotion = value("mGemHP");
    if (!wasOpen) {
        must("tap onBtnShow");
        wait(kPanelSeconds);
    }
    mHeroKnown = true;
}

void Climber::openPanel() {
    must("tap onBtnShow");
    wait(kPanelSeconds);
}

std::optional<Fighter> Climber::readCard(const FloorTile& tile) {
    must(tileCommand(tile));
    if (!tryTo(fmt::format("until DlgMonsterInfo {}", kCardSeconds))) return std::nullopt;
    const auto value = [&](const char* member) {
        return readNumber(run(fmt::format("read {}", member))["text"].asString());
    };
    const Fighter foe{.atk = value("mAtk"), .def = value("mDef"), .life = value("mLife")};
    must("tap onBtnClose");
    wait(kStepSeconds);
    return foe;
}

void Climber::act(const FloorTile& tile) {
    must(tileCommand(tile));
    if (tile.kind.ends_with("gem")) mHeroKnown = false;
    wait(kStepSeconds);
}

void Climber::fight(const FloorTile& tile) {
    must(tileCommand(tile));
    must(fmt::format("until DlgMonsterInfo {}", kCardSeconds));
    must("tap onBtnFight");
    wait(kStepSeconds);
}

// No fight is to be won: the player leaves the floor.
void Climber::giveUp(const std::string& why) {
    ++mResult.lost;
    if (!tryTo("expect onBtnQuit")) openPanel();
    must("tap onBtnQuit");
    must("until AlertDialog 3");
    must("tap onOkBtnClick");
    wait(1);
    mFoes.clear();
    if (mGoal.firstStage > 0) moveOn(why);
}

} // namespace host
