// A character, real or simulated: what several features share. The rest lives in `state<T>()` and `today<T>()`.
#pragma once

#include "server/player/Piece.h"
#include "server/player/States.h"

namespace server {

/// A stock that refills by itself, a point at a time.
struct Gauge {
    int points = 0;
    Int nextAt = 0; ///< 0 while it is full.

    void regenerate(Int now, int maximum, int secondsPerPoint);
    void fields(Archive& a) { a("points", points)("nextAt", nextAt); }
};

struct Player {
    int gid = 0;
    int fid = 0;
    std::string name;
    int sex = 0; ///< 0 until the character is made.
    int avatar = 0;
    Int createTime = 0;
    Int day = 0; ///< The server day that `today` belongs to.

    int level = 1;
    int exp = 0;
    int coin = 0;
    int money = 0; ///< Gems.
    int pay = 0;   ///< Gems ever bought; decides the VIP level.
    int technologyPoint = 0;
    int wishPoint = 0;
    int lotteryFree = 0;
    int pvpCoin = 0;
    int wbCoin = 0;
    Gauge energy;
    Gauge power;

    int title = 0;
    int dungeonMax = 101;
    std::map<int, int> lessonSteps;
    static constexpr std::size_t kTechnologies = 3, kTrainedValues = 3;
    std::vector<int> techLevels = std::vector<int>(kTechnologies);
    std::vector<int> trainValues = std::vector<int>(kTrainedValues);
    std::vector<int> proficiencyLevels = std::vector<int>(kSlotCount);

    std::map<int, int> items; ///< Count by id, never 0.
    std::vector<Piece> pieces;
    int bagSize = 0;
    int lastPieceIndex = 0;

    States lasting;
    States daily;

    /// A feature's own record, made on first use.
    template <class T>
    T& state() {
        return lasting.get<T>();
    }
    /// The same, but it starts afresh with each server day.
    template <class T>
    T& today() {
        return daily.get<T>();
    }

    int itemCount(int id) const;
    /// Whether the character has not yet reached the last step of that lesson.
    bool lessonDue(int part) const;
    /// Whether the free step of the training, technology or enhancement lesson may be taken: while that lesson is
    /// due and nothing has been trained, researched or enhanced yet, as the client's own test of the lesson says.
    bool mayTakeGuidedStep(int part) const;
    /// Records every lesson as finished.
    void finishLessons();
    /// Refuses an index that is not in the bag.
    Piece& piece(int index);
    void removePiece(int index);

    void fields(Archive& a);
};

} // namespace server
