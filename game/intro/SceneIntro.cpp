/*
 * Plays the intro as a chain of 22 timed steps, about 79 seconds in all. Loading builds the first
 * picture and starts step 0; each step starts its animations and schedules its successor, and the
 * last one schedules the change to the login scene. Animations run on their own beside that chain,
 * so the waits in the table and the durations in the steps have to be kept in tune. The sprites
 * live in a scene layer that is emptied between pictures, while the caption and the skip button
 * stay outside it.
 */
#include "game/intro/SceneIntro.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"

namespace velmora {

LAYOUT_CLASS(SceneIntro);

namespace {

constexpr const char* kLoginScene = "LoginScene";
constexpr float kCaptionFontSize = 28;
constexpr Size kCaptionBox{580, 200};
constexpr Vec2 kCaptionAt{320, 100};
constexpr float kFirstCaptionFade = 3;

// From each step's start to the next step's.
constexpr float kWaits[SceneIntro::kSteps] = {3,    0.5f, 5, 3,    7.5f, 3.1f, 3, 9, 2, 2.1f, 1.1f,
                                              4.1f, 2.1f, 1, 1.1f, 6,    2.1f, 8, 3, 5, 2.1f, 5};

Ref<Sprite> picture(const char* file, Vec2 at, int opacity = 255) {
    auto sprite = Sprite::create(file);
    sprite->setPosition(at);
    sprite->setOpacity(opacity);
    return sprite;
}

} // namespace

// A step outside the table gives 0 instead of reading past its ends.
float SceneIntro::waitAfter(int step) {
    return step >= 0 && step < kSteps ? kWaits[step] : 0;
}

void SceneIntro::bind(layout::Binder& b) {
    b.member("mBtnSkip", mBtnSkip).text("Jump");
    b.action("onBtnSkip", &SceneIntro::onBtnSkip);
}

// Uses mBtnSkip at once, so bind must have run before.
void SceneIntro::onLoaded() {
    // Skip button and caption get high orders to stay above the pictures, which are added to the
    // scene layer later on.
    mBtnSkip->setZOrder(kSkipZ);
    mSceneLayer = addChild(Node::create());
    const auto caption = Label::create({}, kDefaultFont, kCaptionFontSize);
    caption->setDimensions(kCaptionBox);
    caption->setHorizontalAlignment(HAlign::Left);
    caption->setVerticalAlignment(VAlign::Top);
    caption->setPosition(kCaptionAt);
    caption->setZOrder(kCaptionZ);
    mCaption = addChild(caption); // beside the scene layer, so that emptying it leaves the caption
    _restart();
    _nextStep();
}

// Sets up the first picture with everything still unseen: background and figure at opacity 0, the
// star hidden. Steps 0, 1 and 4 bring them in.
void SceneIntro::_restart() {
    mSceneLayer->removeAllChildren();
    mBackground = mSceneLayer->addChild(picture("intromovie/scene01.jpg", {320, 480}, 0));
    mStar = mSceneLayer->addChild(picture("intromovie/scene01_star.png", {277, 708}));
    mStar->setVisible(false);
    mStar->setScale(0.1f);
    mFigure = mSceneLayer->addChild(picture("intromovie/scene01_juese.png", {410, 216}, 0));
    mFigure->setScale(1.2f);
    mCaption->setString({});
    mStep = 0;
}

void SceneIntro::_nextStep() {
    // Counted up before the step runs, so getStep gives the number of the step that comes next: 1
    // right after loading.
    const int step = mStep++;
    _runStep(step);
    if (step == kSteps - 1) {
        scheduleOnce("end", waitAfter(step), {this, [this] { _playEnd(); }});
    } else {
        scheduleOnce("step", waitAfter(step), {this, [this] { _nextStep(); }});
    }
}

void SceneIntro::_showCaption(const char* key, float fadeSeconds) {
    // A fade-out of the previous caption may still be running and would work against the new
    // fade-in.
    mCaption->stopAllActions();
    mCaption->setOpacity(0);
    mCaption->setString(tr(key));
    mCaption->runAction(act::fadeIn(fadeSeconds));
}

void SceneIntro::_fadeOut(Node* node, float seconds) {
    if (node) node->runAction(act::fadeOut(seconds));
}

void SceneIntro::_runStep(int step) {
    switch (step) {
    case 0: mBackground->runAction(act::fadeIn(3)); break;
    case 1:
        _showCaption("intro01", kFirstCaptionFade);
        mStar->setVisible(true);
        mStar->runAction(act::repeatForever(act::rotateBy(1, 60)));
        // Takes 0.5 seconds, exactly this step's wait, so the pulse of step 2 takes over at scale
        // 0.8. The rotation runs on beside it.
        mStar->runAction(act::scaleTo(0.5f, 0.8f));
        break;
    case 2:
        mStar->runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 0.8f))));
        break;
    case 3: _fadeOut(mCaption, 2); break;
    case 4:
        _showCaption("intro02");
        mFigure->runAction(act::spawn(act::moveTo(2.5f, {360, 266}), act::scaleTo(2.5f, 1.0f), act::fadeIn(2.5f)));
        break;
    case 5:
        for (Node* node : {static_cast<Node*>(mCaption), static_cast<Node*>(mBackground), static_cast<Node*>(mFigure)})
            _fadeOut(node, 2);
        // The longest fade here takes 3 seconds; the wait of 3.1 lets it end before step 6 removes
        // the sprites.
        _fadeOut(mStar, 3);
        break;
    case 6:
        mSceneLayer->removeAllChildren();
        // The layer held these sprites, so the pointers must not outlive its emptying. mBackground
        // is replaced on the next line.
        mStar = mFigure = nullptr;
        mBackground = mSceneLayer->addChild(picture("intromovie/scene02.jpg", {640, 480}, 0));
        mBackground->setScaleX(1.25f);
        mBackground->runAction(act::fadeIn(2));
        break;
    case 7:
        _showCaption("intro03");
        // Pans from centre x 640 to 0 in 8 seconds; the step's wait of 9 leaves the picture at
        // rest for one more.
        mBackground->runAction(act::moveBy(8, {-640, 0}));
        break;
    case 8:
        _fadeOut(mCaption, 2);
        _fadeOut(mBackground, 2);
        break;
    case 9:
        mSceneLayer->removeAllChildren();
        mBackground = mSceneLayer->addChild(picture("intromovie/scene03.jpg", {320, 480}, 0));
        mBackground->runAction(act::fadeIn(2));
        break;
    case 10:
        _showCaption("intro04");
        mDemon = mSceneLayer->addChild(picture("intromovie/scene03_demon.png", {321, 1400}));
        // Demon and hero rush in from above and below within 1 second, and the wait of 1.1 lets
        // both arrive before step 11 moves them again.
        mDemon->runAction(act::easeIn(act::moveTo(1, {321, 632}), 4));
        mHero = mSceneLayer->addChild(picture("intromovie/scene03_hero.png", {393.5f, -440}));
        mHero->runAction(act::easeIn(act::moveTo(1, {393.5f, 246.5f}), 4));
        break;
    case 11:
        // A slow drift of 50 towards each other: the hero rises from 246.5 to 296.5 while the
        // demon sinks from 632 to 582.
        mHero->runAction(act::moveTo(4, {393.5f, 296.5f}));
        mDemon->runAction(act::moveTo(4, {321, 582}));
        break;
    case 12:
        for (Node* node : {static_cast<Node*>(mCaption), static_cast<Node*>(mHero), static_cast<Node*>(mDemon)})
            _fadeOut(node, 2);
        break;
    case 13:
        mHero->removeFromParent();
        mDemon->removeFromParent();
        mHero = mDemon = nullptr;
        _showCaption("intro05");
        mSword = mSceneLayer->addChild(picture("intromovie/scene04_jian.png", {320, 1400}));
        mSword->runAction(act::easeIn(act::moveTo(1, {320, 600.5f}), 3));
        // 69.5 degrees every 0.05 seconds is nearly four turns a second, and it never ends by
        // itself; step 14 has to stop it.
        mSword->runAction(act::repeatForever(act::rotateBy(0.05f, 69.5f)));
        break;
    case 14:
        mSword->stopAllActions();
        // The fall lasts as long as the step's wait, 1 second, so its last frame may not have run
        // yet, and the spin stops at an arbitrary angle. Both are set to their final values here.
        mSword->setPosition({320, 600.5f});
        mSword->setRotation(0);
        mLight = mSceneLayer->addChild(picture("intromovie/scene04_jian_light.png", {320, 600.5f}, 0));
        mLight->setAdditive(true);
        mLight->runAction(act::fadeTo(1, 250));
        break;
    // One cycle takes 3 + 3 seconds, the same as this step's wait, so it ends near opacity 200.
    case 15: mLight->runAction(act::repeatForever(act::sequence(act::fadeTo(3, 100), act::fadeTo(3, 200)))); break;
    case 16:
        _fadeOut(mCaption, 2);
        _fadeOut(mSword, 2);
        // The endless pulse would fight the fade-out. Setting 200, where a cycle ends, gives the
        // fade a fixed start without a visible jump.
        mLight->stopAllActions();
        mLight->setOpacity(200);
        _fadeOut(mLight, 2);
        break;
    case 17:
        mSword->removeFromParent();
        mLight->removeFromParent();
        mSword = mLight = nullptr;
        _showCaption("intro06");
        mTombstone = mSceneLayer->addChild(picture("intromovie/scene05_tombstone.png", {389, 485.5f}, 0));
        mTombstone->runAction(act::fadeIn(2));
        break;
    case 18:
        _fadeOut(mCaption, 2);
        _fadeOut(mTombstone, 2);
        break;
    case 19: _showCaption("intro07"); break;
    case 20: _fadeOut(mCaption, 2); break;
    case 21:
        mTombstone->removeFromParent();
        mTombstone = nullptr;
        mBackground->runAction(act::scaleTo(2, 5));
        // Fades during the second half of the zoom and is dark after 3 seconds; the wait of 5
        // leaves 2 more before the login scene.
        mBackground->runAction(act::sequence(act::delay(1), act::fadeOut(2)));
        break;
    default: break;
    }
}

void SceneIntro::_playEnd() {
    Framework::shared().changeState(kLoginScene);
}

void SceneIntro::onBtnSkip() {
    Framework::shared().changeState(kLoginScene);
}

} // namespace velmora
