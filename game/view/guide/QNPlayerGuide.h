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
    // Takes the overlay off the screen; the lesson goes on where it was at the next call.
    void exit();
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
    bool isShown() const { return getParent() != nullptr; }
    // Whether an alert that reports an error stands over the lesson: the overlay then steps aside.
    static bool isPausedByError();

    bool onTouchBegan(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    void _draw(int part, int step, const xmlStepInfo& info);
    void _drawElement(const DWValues& element, Node& node, int part, int step);
    void _followErrors(float);

    Node* mContainer = nullptr;
    std::vector<ColorLayer*> mHoles;
};

} // namespace velmora
