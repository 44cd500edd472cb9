// Raids: at each refresh goblins wait on stages that the player has reached, and a simulated player may call him to
// one of theirs. A goblin met in the tower joins the raid list of its finder. Its wounds are kept for everyone who
// may fight it, the finder and those he invited, until it dies or runs away; simulated helpers strike as time passes.
#pragma once

#include "server/player/Context.h"

namespace server {

enum class GoblinType { Normal = 0, Advanced = 1 };
enum class GoblinMark { None = 0, Killer = 1, Mvp = 2 };

constexpr int kGoblinsPlaced = 2;
constexpr int kAdvancedOneIn = 4;
/// A simulated helper strikes so often, for this share of the full life.
constexpr int kHelperBlowSeconds = 10 * kMinute;
constexpr int kHelperBlowPercent = 10;
constexpr int kFullFightPower = 3;
/// A full fight strikes with this many times the attack.
constexpr int kFullFightAttack = 3;

/// A simulated helper, and since when he strikes.
struct GoblinHelper {
    int gid = 0;
    Int since = 0;

    void fields(Archive& a) { a("gid", gid)("since", since); }
};

struct Goblin {
    int index = 0;
    int finder = 0;
    GoblinType type = GoblinType::Normal;
    int stage = 0;
    int level = 0;
    Int life = 0, lifeCur = 0;
    Int leaveAt = 0;
    Int settledAt = 0;        ///< The helpers' blows up to here are counted.
    std::vector<int> invited; ///< Who may fight it besides the finder.
    std::vector<GoblinHelper> helpers;
    std::vector<int> challengers; ///< In the order of their first blow.
    std::map<int, Int> hurt;
    int killer = 0;

    void fields(Archive& a) {
        a("index", index)("finder", finder)("type", type)("stage", stage)("level", level)("life", life);
        a("lifeCur", lifeCur)("leaveAt", leaveAt)("settledAt", settledAt)("invited", invited)("helpers", helpers);
        a("challengers", challengers)("hurt", hurt)("killer", killer);
    }

    bool mayAct(int gid) const;
    /// Adds a blow; the one that brings the life to 0 kills.
    void wound(int gid, Int damage);
    /// The helpers' blows that have come due, until it dies or runs away.
    void settle(Int now);
    GoblinMark markOf(int gid) const;
};

/// The coins and the item that a challenger of a dead goblin earns.
struct GoblinReward {
    Int coin = 0;
    int item = 0;
};
GoblinReward goblinReward(const TableFiles& tables, const Goblin& goblin, int gid);

} // namespace server
