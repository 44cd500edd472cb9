// The run over the stages: before each, the server makes the player what the content expects him to be there.
#include "host/drive/PlayThrough.h"

namespace host {

void Climber::prepareStage(int stage) {
    if (stage > mGoal.lastStage) {
        mDone = true;
        return;
    }
    mStepsSinceClear = 0;
    must(fmt::format(R"(control {{"expect": {}}})", stage));
    // The game learns of it as after any change on another device: it is started afresh.
    mGame.relaunch();
    must("enter");
    mLastState.clear();
}

} // namespace host
