#include "game/core/screen/Framework.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/VisibleRect.h"

namespace velmora {

namespace {

constexpr std::string_view kClosePicture = "btn_close", kCloseHandler = "lose"; // onBtnClose, onCloseBtnClick...

// The visible close buttons of a screen, which it hides.
std::vector<Weak<Node>> hideCloseButtons(Node& screen) {
    std::vector<Weak<Node>> hidden;
    const auto visit = [&](const auto& self, Node& node) -> void {
        if (!node.isVisible()) return;
        if (isCloseButton(node)) {
            node.setVisible(false);
            hidden.emplace_back(&node);
        }
        for (const auto& child : node.getChildren()) self(self, *child);
    };
    visit(visit, screen);
    return hidden;
}

} // namespace

bool isCloseButton(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    if (!button || button->getActionName().find(kCloseHandler) == std::string::npos) return false;
    const Ref<Texture>& picture = button->getBackground()->getFrame().texture;
    return picture && picture->getFile().find(kClosePicture) != std::string::npos;
}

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
    mReadied.clear(); // what the old state's screens would have opened
    state->setName(name);
    state->setUserData(std::move(data));
    // Its pictures stay for a return, while the renderer's texture budget lasts.
    if (const Ref<Node> old = std::exchange(mCurState, state)) old->removeFromParent();
    mStateLayer->addChild(state);
    // A dialog left open lies over the new state as it lay over the old one.
    if (!mCoveredCloses.empty())
        std::ranges::move(hideCloseButtons(*state), std::back_inserter(mCoveredCloses.front()));
    post("ChangeState", name);
}

void Framework::changeToLastState() {
    if (!mLastStateName.empty()) changeState(mLastStateName);
}

void Framework::popup(std::string name, Value data) {
    mScene->unschedule("ready " + name); // too late to ready it
    mPendingDialogs.push_back({std::move(name), std::move(data)});
    popupNext();
}

void Framework::popupNext() {
    // A dialog that is asked for from a load handler waits until the one being built is open.
    while (!mBuildingDialog && !mPendingDialogs.empty()) {
        DialogInfo info = std::move(mPendingDialogs.front());
        mPendingDialogs.pop_front();

        Dialog::msDialogLayer -= Dialog::kLayerStep;
        Ref<Dialog> dialog = takeReadied(info.name, info.data);
        const bool readied = static_cast<bool>(dialog);
        if (!readied) dialog = build(info.name);

        if (!dialog) log::warning("no dialog named {}", info.name);
        if (!dialog || dialog->isClosed()) {
            resetDialogLayer();
            continue;
        }
        Node* under = mDialogs.empty() ? mCurState.get() : mDialogs.back().get();
        mCoveredCloses.push_back(under ? hideCloseButtons(*under) : std::vector<Weak<Node>>{});
        mDialogs.push_back(dialog);
        if (!readied) {
            dialog->setName(std::move(info.name));
            dialog->setUserData(std::move(info.data));
        }
        dialog->popup();
    }
}

Ref<Dialog> Framework::build(const std::string& name) {
    mBuildingDialog = true;
    Ref<Dialog> dialog = mStateManager->getDialog(name);
    mBuildingDialog = false;
    return dialog;
}

void Framework::ready(std::string name, Value data) {
    if (mBuildingDialog) return; // a load handler's: the layer of what it would open is not known yet
    // It goes with the screen that will open it: the top dialog, or the state.
    Node* opener = mDialogs.empty() ? mCurState.get() : mDialogs.back().get();
    // In the next frame, so that the opener's own opening neither builds it nor shares the decoder with it.
    mScene->scheduleOnce(
        "ready " + name, 0,
        [this, name, data = std::move(data), opener = Weak<Node>(opener), changes = mStateChanges]() mutable {
            if (changes == mStateChanges && isOpen(opener.get()))
                readyNow(std::move(name), std::move(data), std::move(opener));
        });
}

bool Framework::isOpen(const Node* screen) const {
    if (!screen) return false;
    if (screen == mCurState.get()) return true;
    return std::ranges::find(mDialogs, screen, &Ref<Dialog>::get) != mDialogs.end();
}

void Framework::readyNow(std::string name, Value data, Weak<Node> opener) {
    std::erase_if(mReadied, [&](const Readied& readied) { return readied.name == name; });
    // Its pictures decode on the workers and are placed in frames that open nothing, its texts rasterised at the end
    // of this frame.
    const TextureCache::AskingAhead asking;
    // At the layer it takes over the top screen, which it will open over.
    const int top = Dialog::msDialogLayer;
    Dialog::msDialogLayer -= Dialog::kLayerStep;
    const Ref<Dialog> dialog = build(name);
    Dialog::msDialogLayer = top;
    if (!dialog || dialog->isClosed()) return log::warning("no dialog named {} to ready", name);
    dialog->setName(name);
    dialog->setUserData(data);
    dialog->fill();
    Label::rasteriseAhead(*dialog);
    mReadied.push_back({std::move(name), std::move(data), std::move(opener), dialog});
}

Ref<Dialog> Framework::takeReadied(const std::string& name, const Value& data) {
    const auto at = std::ranges::find(mReadied, name, &Readied::name);
    if (at == mReadied.end()) return nullptr;
    const Readied readied = std::move(*at);
    mReadied.erase(at);
    // Readied under another top screen, its controls would rank with that one's; with other data, it shows them.
    return readied.dialog->getLayer() == Dialog::msDialogLayer && readied.data.isSameAs(data) ? readied.dialog
                                                                                              : nullptr;
}

void Framework::removeDialog(const Dialog* dialog) {
    if (const auto at = std::ranges::find_if(mDialogs, [&](const Ref<Dialog>& open) { return open.get() == dialog; });
        at != mDialogs.end()) {
        const auto index = at - mDialogs.begin();
        std::vector<Weak<Node>> covered = std::move(mCoveredCloses[static_cast<std::size_t>(index)]);
        mCoveredCloses.erase(mCoveredCloses.begin() + index);
        mDialogs.erase(at);
        // What it would have opened later goes with it.
        std::erase_if(mReadied, [&](const Readied& readied) {
            const Node* opener = readied.opener.get();
            return !opener || opener == dialog;
        });
        // The next dialog up now lies over that screen; with none, its close buttons show again.
        if (static_cast<std::size_t>(index) < mCoveredCloses.size())
            std::ranges::move(covered, std::back_inserter(mCoveredCloses[static_cast<std::size_t>(index)]));
        else
            for (const Weak<Node>& close : covered)
                if (Node* button = close.get()) button->setVisible(true);
    }
    if (!mBuildingDialog) resetDialogLayer();
}

void Framework::resetDialogLayer() {
    Dialog::msDialogLayer = mDialogs.empty() ? Dialog::kStateLayer : mDialogs.back()->getLayer();
}

} // namespace velmora
