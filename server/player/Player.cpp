/*
 * Holds the character's own rules: refilling gauges, finding and removing pieces, judging lessons,
 * and naming the fields of the saved record.
 */
#include "server/player/Player.h"

#include "server/base/Error.h"

#include <algorithm>

namespace server {

// Adds a point for each due time passed and keeps the time left over. With 3 points of 10, a next
// point due at 100 and 60 seconds a point, a call at 230 gives 6 points and sets the next to 280.
// Points above the maximum stay, and a full gauge clears its time, so that time spent full earns
// nothing.
void Gauge::regenerate(Int now, int maximum, int secondsPerPoint) {
    if (nextAt == 0) nextAt = now + secondsPerPoint;
    for (; points < maximum && nextAt <= now; nextAt += secondsPerPoint) ++points;
    if (points >= maximum) nextAt = 0;
}

int Player::itemCount(int id) const {
    return items.contains(id) ? items.at(id) : 0;
}

Piece& Player::piece(int index) {
    const auto found = std::ranges::find(pieces, index, &Piece::index);
    require(found != pieces.end(), Error::NotFound);
    return *found;
}

namespace {

constexpr int kTrainLesson = 3, kTechLesson = 4, kEnhanceLesson = 7;

/// The last step of each lesson.
const std::map<int, int> kLessonEnds = {{1, 23}, {2, 3}, {3, 4}, {4, 3}, {5, 2},
                                        {6, 2},  {7, 5}, {8, 2}, {9, 3}, {10, 8}};

} // namespace

// An unknown lesson is not due; a known one without a recorded step is. Lesson 2 ends at step 3,
// so it is due at step 2 and no longer at 3.
bool Player::lessonDue(int part) const {
    const auto end = kLessonEnds.find(part);
    if (end == kLessonEnds.end()) return false;
    const auto reached = lessonSteps.find(part);
    return reached == lessonSteps.end() || reached->second < end->second;
}

void Player::finishLessons() {
    lessonSteps = kLessonEnds;
}

// The lesson's step alone is not enough: one positive value, level or enhanced piece closes the
// offer. Other lessons have no free step.
bool Player::mayTakeGuidedStep(int part) const {
    const auto positive = [](int value) { return value > 0; };
    if (!lessonDue(part)) return false;
    switch (part) {
    case kTrainLesson: return std::ranges::none_of(trainValues, positive);
    case kTechLesson: return std::ranges::none_of(techLevels, positive);
    case kEnhanceLesson: return std::ranges::none_of(pieces, positive, &Piece::enhanceLevel);
    default: return false;
    }
}

void Player::removePiece(int index) {
    // Erasing nothing means that the index was not in the bag, and the command is refused.
    require(std::erase_if(pieces, [index](const Piece& piece) { return piece.index == index; }) > 0, Error::NotFound);
}

void Player::fields(Archive& a) {
    a("gid", gid)("fid", fid)("name", name)("sex", sex)("avatar", avatar)("createTime", createTime)("day", day);
    a("level", level)("exp", exp)("coin", coin)("money", money)("pay", pay)("energy", energy)("power", power);
    a("technologyPoint", technologyPoint)("wishPoint", wishPoint)("lotteryFree", lotteryFree);
    a("pvpCoin", pvpCoin)("wbCoin", wbCoin)("title", title)("dungeonMax", dungeonMax)("lessonSteps", lessonSteps);
    a("techLevels", techLevels)("trainValues", trainValues)("proficiencyLevels", proficiencyLevels);
    // A record saved with shorter lists reads as zeros for what it lacks.
    techLevels.resize(kTechnologies);
    trainValues.resize(kTrainedValues);
    proficiencyLevels.resize(kSlotCount);
    a("items", items)("pieces", pieces)("bagSize", bagSize)("lastPieceIndex", lastPieceIndex);
    a("lasting", lasting)("daily", daily);
}

} // namespace server
