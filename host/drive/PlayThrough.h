// A scripted player who climbs the tower by touch alone: from the login screen through the lessons and stage after
// stage, deciding only from what the screen shows (buttons, texts, the pictures on the floor, the guide's holes).
#pragma once

#include <chrono>
#include <map>

#include "host/drive/FloorPlan.h"
#include "host/drive/GameProcess.h"

namespace host {

struct PlayGoal {
    int lastMap = 2; // the climb ends when the map after this one opens
    // For a run over the stages, each set up first as the content expects a player to reach it: 0 for a climb.
    int firstStage = 0, lastStage = 0;
    bool traces = false; // each command, and whether it succeeded, on standard error
};

struct PlayResult {
    std::string fault; // empty when the goal was reached
    std::vector<int> cleared, failed;
    std::vector<std::string> reasons; // of each stage that a run over the stages did not clear
    int lost = 0;                     // runs that ended without a clear
    double seconds = 0;               // of the game's clock
    std::map<std::string, int> sent;  // the commands that play sent, by name
    std::vector<std::string> paidFor; // those of them that cost gems or real money; none is wanted
    std::vector<std::string> unknown; // screens that no rule knew and that were left by their way out
    bool trapped = false;             // the run ended on a lesson's trap
    std::vector<std::string> script;  // the commands since the game last started: they replay a trap
};

PlayResult playThrough(GameProcess& game, const PlayGoal& goal);

// The first text that reads "N/M", from the top of the screen: the header's energy, the tower's life.
std::pair<int, int> firstFraction(const Json& view);

// The stage after that one in the order of progress: 110 leads to 201.
int nextStage(int stage);

// A line of JSON for the end of a run.
Json describe(const PlayResult& result, double wallSeconds);

class Climber {
public:
    Climber(GameProcess& game, PlayGoal goal) : mGame(game), mGoal(goal) {}

    PlayResult play();

private:
    using Clock = std::chrono::steady_clock;

    Json run(const std::string& line);
    bool tryTo(const std::string& line) { return run(line)["ok"].asBool(); }
    void must(const std::string& line);
    void wait(double seconds);
    void fail(std::string fault);
    bool hasButton(const Json& view, std::string_view action) const;
    bool tapFirst(const Json& view, std::initializer_list<const char*> actions);
    void takeRequests();

    // One look and one deed; false when the goal is reached.
    bool step();
    bool followGuide(const Json& view);
    void onScreen(const Json& view);
    void onDialog(const std::string& name, const Json& view);
    void onAlert(const Json& view);
    void onWorldMap(const Json& view);
    void onStageList(const Json& view);
    void leaveOtherScreen(const Json& view);

    // The tower (PlayTower.cpp).
    void onTower(const Json& view);
    void readHero();
    void openPanel();
    std::optional<Fighter> readCard(const FloorTile& tile);
    void act(const FloorTile& tile);
    void fight(const FloorTile& tile);
    void giveUp(const std::string& why);

    // The stage run (PlayStages.cpp).
    void prepareStage(int stage);
    // Notes the stage as not cleared, and sets up the next.
    void moveOn(const std::string& why);
    // A line of JSON on standard output as each stage ends; `why` it was not cleared, empty when it was.
    void reportStage(int stage, const std::string& why);

    GameProcess& mGame;
    PlayGoal mGoal;
    PlayResult mResult;
    std::string mLastState;
    int mStepsSinceClear = 0, mNamingTries = 0;
    int mNextStage = 0; // in a run over the stages, the stage that is set up and played now
    bool mDone = false;

    // What the player knows of the open floor.
    std::string mStageTitle;
    int mStage = 0; // as its title names it: 102 for "1-2"
    Fighter mHero;
    int mPotion = 0;
    bool mHeroKnown = false;
    std::map<std::pair<int, int>, std::optional<Fighter>> mFoes; // by tile; none for a card that could not be read
};

} // namespace host
