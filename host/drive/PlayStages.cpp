// The run over the stages: before each, the server makes the player what the content expects him to be there.
#include "host/drive/PlayThrough.h"

namespace host {

int nextStage(int stage) {
    constexpr int kStagesPerMap = 10;
    return stage % 100 < kStagesPerMap ? stage + 1 : (stage / 100 + 1) * 100 + 1;
}

void Climber::prepareStage(int stage) {
    if (stage > mGoal.lastStage) {
        mDone = true;
        return;
    }
    mStepsSinceClear = 0;
    mResult.script.clear(); // the stage's replay starts here
    must(fmt::format(R"(control {{"expect": {}}})", stage));
    // The game learns of it as after any change on another device: it is started afresh.
    mGame.relaunch();
    mResult.script.emplace_back("relaunch");
    must("enter");
    mLastState.clear();
}

void Climber::reportStage(int stage, const std::string& why) {
    fmt::print("{}\n", Json{{"stage", stage}, {"cleared", why.empty()}, {"why", why}}.toString());
    std::fflush(stdout);
}

void Climber::moveOn(const std::string& why) {
    mResult.failed.push_back(mNextStage);
    mResult.reasons.push_back(fmt::format("{}: {}", mNextStage, why));
    reportStage(mNextStage, why);
    prepareStage(mNextStage = nextStage(mNextStage));
}

} // namespace host
