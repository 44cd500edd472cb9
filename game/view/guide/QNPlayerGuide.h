// The tutorial's overlay: the guide, her words, frames and arrows over the screen the player is on, and a filter that
// lets touches through only in the holes of the step on screen. Screens start, advance and leave the lessons; the
// overlay only draws a step and keeps `UserProxy`'s lesson state.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/tables/records/Lessons.h"

namespace engine {
class ColorLayer;
}

namespace velmora {

class QNPlayerGuide : public Node, public Singleton<QNPlayerGuide> {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr int kNextPriority = -135; // ahead of the overlay's own filter
    static constexpr int kBagLesson = 10;
    static constexpr float kFilterPitch = 67.5f, kFilterLeft = 15, kRowPitch = 120;

    QNPlayerGuide();

    // Shows that step of that lesson, if the lessons hold it.
    void changeStep(int part, int step);
    // Advances the running lesson one step or ends it. Does nothing while no step shows.
    void nextStep();
    // Takes the step off the screen; the lesson goes on where it was at the next call. While the lesson runs, the
    // overlay only steps aside for the walk, the fight or the result that the step led to: it draws nothing, and lets
    // touches through only onto the dialogs opened since, so that nothing else can move the lesson on meanwhile. A
    // refused request ends that: the player tries again as he likes, and the lesson waits for its next step aside.
    void exit();
    // Whether the step on screen points at that control: one of its holes lies over the control's middle.
    bool pointsAt(const Node& control) const;
    // A control's own advance: the lesson moves on only when its step points at that control.
    void nextStepFrom(const Node& control);
    void onBtnNext();

    // The award notice of a step, if the step has an award.
    bool _showAward(int part, int step);
    void _getAward();

    // The screens' hooks. A screen that opens a lesson starts it at step 1 when it is due and no lesson runs.
    static void startIfDue(int part);
    // The world map starts the first lesson, or advances it when a step of it shows.
    static void onWorldMapLoaded();
    // The bag's equipment page advances the first lesson, and starts or advances an armed enhancement or bag lesson.
    static void onBagLoaded();

    // The holes of the step on screen, in drawing order.
    const std::vector<ColorLayer*>& getHoles() const { return mHoles; }
    // The step's Next button, null for a step that has none.
    const Node* getNext() const { return mNext; }
    // The guide's picture (hidden where it found no room) and the panel with her words, null when the step shows no
    // guide.
    const Node* getFigure() const { return mFigure; }
    const Node* getPanel() const { return mPanel; }
    // What the guide must leave clear of the step itself, in the world: its holes, frames, arrows and bubbles.
    std::vector<Rect> getMarks() const;
    // She looks at the screen under the step and moves where what she leaves clear has moved. She does so by herself at
    // once when the screen's make-up changes, and else a few times a second.
    void lookAgain();
    // Whether a step is on screen (an error's alert may still hide it for a while).
    bool isShown() const { return getParent() != nullptr && mLook == Look::Step; }
    bool isAside() const { return getParent() != nullptr && mLook == Look::Aside; }
    // Whether an alert that reports an error stands over the lesson: the overlay then steps aside.
    static bool isPausedByError();

    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    enum class Look { Step, Aside };

    void _remove();
    bool _passesAside() const;
    void _draw(int part, int step, const xmlStepInfo& info);
    void _drawElement(const DWValues& element, Node& node, int part, int step);
    void _followErrors(float);
    void _clearDrawing();
    void _keepClear(float);
    void _place();
    // What a look at the screen costs little to see: which state and dialog are on top, and how many nodes there are.
    struct Glance {
        const void* state = nullptr;
        const void* dialog = nullptr;
        bool closing = false;
        std::size_t dialogs = 0;
        int nodes = 0;
        bool operator==(const Glance&) const = default;
    };
    static Glance _glance();

    Node* mContainer = nullptr;
    std::vector<ColorLayer*> mHoles;
    Node* mNext = nullptr;
    Node* mGirl = nullptr;
    Node* mFigure = nullptr;
    Node* mPanel = nullptr;
    Vec2 mWanted;                              // where the lesson puts the panel, in the guide's element
    std::vector<Rect> mMarks;                  // in the container
    std::vector<std::vector<Rect>> mKeptClear; // what the guide was last placed around, in her element
    Glance mGlance;                            // at her last look
    float mSinceLook = 0;                      // seconds
    Look mLook = Look::Step;
    // The dialogs that were open when the overlay stepped aside: a touch on them stays the overlay's.
    std::vector<Weak<Node>> mBefore;
};

} // namespace velmora
