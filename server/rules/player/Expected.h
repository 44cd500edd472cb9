// The hero that the content expects at each stage: one who has cleared every stage before it once, in order, with
// only what they gave, who wears each stage's prize when it beats what he wears, and who spends his coins on
// enhancement and slot proficiency and his technology points on technology as he goes.
#pragma once

#include "server/player/Player.h"
#include "server/world/TableFiles.h"

namespace server {

class ExpectedHero {
public:
    explicit ExpectedHero(const TableFiles& tables);

    /// What the stage gives once cleared: its experience, coins, technology points and prize, spent at once.
    void clear(const Json& stage);
    void gainExp(int amount);
    /// Wears a piece when its level allows and it beats what is worn in its slot; keeps it for later otherwise.
    void offer(int templateId);
    void spend();

    double averageProficiency() const;
    double averageEnhancement() const;

    Player player;
    std::vector<int> waiting; ///< Prizes above the hero's level.
    Int earned = 0, spent = 0;
    int technologySpent = 0;

private:
    bool isBetter(const Piece& old, const Piece& candidate) const;

    const TableFiles& mTables;
};

/// The hero as he reaches `stage`, having cleared the stages before it in the order of progress.
ExpectedHero expectedAt(const TableFiles& tables, int stage);

} // namespace server
