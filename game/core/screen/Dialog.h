// The base of every dialog: a layer over a mask that swallows the touches which the dialog's controls do not take.
// Those controls outrank the mask by themselves, also when they are added later; none needs a priority of its own.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace velmora {

class Dialog : public Layer {
public:
    static constexpr int kStateLayer = -10; // with no dialog open
    static constexpr int kLayerStep = 8;    // from one mask to the next
    static constexpr int kControlLead = 5;  // of a dialog's controls over its mask
    static constexpr float kFirstMaskOpacity = 80, kMaskOpacity = 130;

    // The touch priority of the top mask; while a dialog loads, that of its own. The framework's: a control ranks by
    // `priorityAhead`, since this moves on as soon as another dialog opens.
    static inline int msDialogLayer = kStateLayer;
    // The opacity of the next mask. An opener may set it just before `Framework::popup`.
    static inline float msDialogOpacity = kFirstMaskOpacity;

    // The touch priority of the mask under that node, whatever has opened above it since.
    static int layerOf(const Node* node);
    // For a control that must rank apart from its siblings: `lead` (1 to kLayerStep - 1) ahead of the mask of the
    // dialog that holds it, so that it stays under any newer dialog, also when it is built or redrawn while one is
    // open. The second form is for a node already inside its dialog; in the state it counts from kStateLayer.
    int priorityAhead(int lead) const { return mLayer - lead; }
    static int priorityAhead(const Node& node, int lead) { return layerOf(&node) - lead; }

    Dialog();

    // Redraws the dialog from its data. Called once: when it opens, or when it is readied (`Framework::ready`).
    virtual void refresh() {}
    // A second call does nothing.
    virtual void close();
    // The handler of most close buttons: the click, then `close`.
    void onBtnClose();

    bool isClosed() const { return mClosed; }
    int getLayer() const { return mLayer; }
    bool getReturnClose() const { return mReturnClose; }

protected:
    bool mReturnClose = true;

private:
    friend class Framework;

    void popup();
    void fill();

    const int mLayer = msDialogLayer;
    Node* mContainer = nullptr;
    bool mClosed = false, mFilled = false;
};

} // namespace velmora
