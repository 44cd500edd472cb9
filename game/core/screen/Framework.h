// Owns all that the player sees: one scene of five layers, one state at a time, and a stack of dialogs above it.
// A screen's parameter becomes its user data once its layout has loaded, so it is read in `refresh` or `onEnter`.
#pragma once

#include <deque>

#include "game/core/screen/Dialog.h"
#include "game/core/screen/StateManager.h"

namespace velmora {

// A button that closes its screen, by its cross and its handler (a row's delete button wears the same cross).
bool isCloseButton(const Node& node);

class Framework : public Singleton<Framework> {
public:
    Framework();

    // Centres the layers on the screen and runs the scene.
    void init();

    // Never replaced, so a delayed call that must outlast a state can run on it.
    Node* getScene() const { return mScene.get(); }
    Node* getLayerBackground() const { return mBackgroundLayer; }
    Node* getLayerTicker() const { return mTickerLayer; }
    Node* getLayerDialog() const { return mDialogLayer; }
    Node* getLayerTop() const { return mTopLayer; }

    StateManager* getStateManager() const { return mStateManager.get(); }
    void setStateManager(std::unique_ptr<StateManager> manager) { mStateManager = std::move(manager); }

    // Open dialogs stay open. Posts "ChangeState" with the new name.
    void changeState(std::string name, Value data = {});
    void changeToLastState();
    const std::string& getCurStateName() const { return mCurStateName; }
    Node* getCurState() const { return mCurState.get(); }

    // A dialog readied under that name with the same parameter opens as it was readied; with another, it is built anew.
    void popup(std::string name, Value data = {});
    // Builds and fills, in the next frame, a dialog that the top screen will open later by itself (an offer once an
    // animation has run), off the scene, so that its texts are rasterised in that frame and its pictures readied
    // (decoded on the workers, placed in frames that open nothing), and none of it waits for the frame that opens
    // the dialog. Its `refresh` runs then. It is kept for `popup` until the state changes or the screen that readied
    // it closes; one readied under a top dialog that has changed since is built anew as it opens.
    void ready(std::string name, Value data = {});
    // Bottom first. Each bears the name that it was opened by.
    const std::vector<Ref<Dialog>>& getDialogs() const { return mDialogs; }
    Dialog* getTopDialog() const { return mDialogs.empty() ? nullptr : mDialogs.back().get(); }

private:
    friend class Dialog;

    struct DialogInfo {
        std::string name;
        Value data;
    };
    struct Readied {
        std::string name;
        Value data;
        Weak<Node> opener; // it is dropped as that closes
        Ref<Dialog> dialog;
    };

    void popupNext();
    Ref<Dialog> build(const std::string& name);
    Ref<Dialog> takeReadied(const std::string& name, const Value& data);
    void readyNow(std::string name, Value data, Weak<Node> opener);
    bool isOpen(const Node* screen) const;
    void removeDialog(const Dialog* dialog);
    void resetDialogLayer();

    Ref<Node> mScene;
    Node *mBackgroundLayer, *mStateLayer, *mTickerLayer, *mDialogLayer, *mTopLayer;
    std::unique_ptr<StateManager> mStateManager;

    Ref<Node> mCurState;
    std::string mCurStateName, mLastStateName;
    int mStateChanges = 0;

    std::vector<Ref<Dialog>> mDialogs;
    // Beside each dialog, the close buttons of the screen under it that it hides: one close button shows at a time.
    std::vector<std::vector<Weak<Node>>> mCoveredCloses;
    std::deque<DialogInfo> mPendingDialogs;
    std::vector<Readied> mReadied;
    bool mBuildingDialog = false;
};

} // namespace velmora
