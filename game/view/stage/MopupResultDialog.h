// The results of a mop-up, played one run after another: each line first says it is running, then shows what the
// run paid. The list scrolls and the close button shows once the last line has started.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class MopupResultDialog : public Dialog {
public:
    static constexpr float kRewardDelay = 1.2f, kLineDelay = 1.5f, kCloseFade = 0.5f;
    static constexpr int kRunningTag = 10220;

    void bind(layout::Binder& b);
    void onLoaded();

    void _addLine();
    void _addLine1();
    void _showClose();

    int getRunIndex() const { return mRun; }
    Node* getContent() const { return mContent; }

    ScrollView* mScroll = nullptr;
    Button* mBtnClose = nullptr;

private:
    Node *mContent = nullptr, *mLine = nullptr;
    int mRun = -1;
    int mRows = 1;
    float mHeight = 0, mTotal = 0; // the current line's icon rows; the running height, 0 or below
};

} // namespace velmora
