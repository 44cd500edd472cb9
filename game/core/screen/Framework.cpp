#include "game/core/screen/Framework.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/VisibleRect.h"

namespace velmora {

Framework::Framework() : mScene(Node::create()) {
    for (Node** layer : {&mBackgroundLayer, &mStateLayer, &mTickerLayer, &mDialogLayer, &mTopLayer})
        *layer = mScene->addChild(Layer::create());
    resetDialogLayer();
    Dialog::msDialogOpacity = Dialog::kFirstMaskOpacity;
}

void Framework::init() {
    for (const auto& layer : mScene->getChildren())
        layer->setPosition(VisibleRect::leftBottom() + VisibleRect::msBlackPoint);
    if (!mScene->isOnScene()) Director::shared().runScene(mScene);
}

void Framework::changeState(std::string name, Value data) {
    // The new state already answers to its name while it is built, and the old one is still there.
    std::string beforeLast = std::exchange(mLastStateName, std::exchange(mCurStateName, name));
    const int changesBefore = mStateChanges;
    const Ref<Node> state = mStateManager->getState(name);
    if (!state) {
        log::warning("no state named {}", name);
        mCurStateName = std::exchange(mLastStateName, std::move(beforeLast));
        return;
    }
    if (mStateChanges != changesBefore) return state->removeFromParent(); // its load handler has moved on already

    ++mStateChanges;
    state->setName(name);
    state->setUserData(std::move(data));
    // Its pictures stay for a return, while the renderer's texture budget lasts.
    if (const Ref<Node> old = std::exchange(mCurState, state)) old->removeFromParent();
    mStateLayer->addChild(state);
    post("ChangeState", name);
}

void Framework::changeToLastState() {
    if (!mLastStateName.empty()) changeState(mLastStateName);
}

void Framework::popup(std::string name, Value data) {
    mPendingDialogs.push_back({std::move(name), std::move(data)});
    popupNext();
}

void Framework::popupNext() {
    // A dialog that is asked for from a load handler waits until the one being built is open.
    while (!mBuildingDialog && !mPendingDialogs.empty()) {
        DialogInfo info = std::move(mPendingDialogs.front());
        mPendingDialogs.pop_front();

        Dialog::msDialogLayer -= Dialog::kLayerStep;
        mBuildingDialog = true;
        const Ref<Dialog> dialog = mStateManager->getDialog(info.name);
        mBuildingDialog = false;

        if (!dialog) log::warning("no dialog named {}", info.name);
        if (!dialog || dialog->isClosed()) {
            resetDialogLayer();
            continue;
        }
        mDialogs.push_back(dialog);
        dialog->setName(std::move(info.name));
        dialog->setUserData(std::move(info.data));
        dialog->popup();
    }
}

void Framework::removeDialog(const Dialog* dialog) {
    std::erase(mDialogs, dialog);
    if (!mBuildingDialog) resetDialogLayer();
}

void Framework::resetDialogLayer() {
    Dialog::msDialogLayer = mDialogs.empty() ? Dialog::kStateLayer : mDialogs.back()->getLayer();
}

} // namespace velmora
