/*
 * Binds the layout, builds the floor and the hero, and keeps the header and the side panel in line
 * with the run's data. Loading subscribes to the messages first, then reads the map, then places
 * the nodes against the screen's corners and closes the panel. Touches are refused until
 * enableInput runs, which may have to wait for the opening talk. The panel's nodes have fixed open
 * and closed places: the switch button slides them, and placePanel then sets the exact resting
 * state. The run itself lives in DungeonsProxy, and the refresh methods only copy it to the labels
 * and the bar.
 */
#include "game/view/tower/TowerScene.h"

#include <array>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/UserImage.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/tower/TowerRole.h"
#include "game/widgets/Badges.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(TowerScene);

namespace {

constexpr int kSpeedLessonRoad = 2, kSpeedLesson = 9; // the road on which the lesson of quick battle runs

// The lower number is served first, so buttons get a touch before the map, which would otherwise
// take it.
constexpr int kScreenPriority = -2, kButtonPriority = -3;
constexpr int kRoleZ = 40, kLifeFrameZ = 5, kLifeTextZ = 10;
constexpr float kPanelSeconds = 0.1f;
constexpr float kLabelGap = 5;

constexpr std::array sNodeMapId{1, 2, 3, 4, 5, 6, 7, 8, 5, 1, 2, 4, 7, 5, 2, 1, 8, 3, 4, 1, 7, 6, 23, 24};

// A side panel node's two places, before the shift to its corner.
struct PanelPlace {
    Vec2 closed, open;
};
constexpr PanelPlace kAddLifePlace{{570, 70}, {570, 195}};
constexpr PanelPlace kEquipPlace{{570, 70}, {480, 160}};
constexpr PanelPlace kQuitPlace{{570, 70}, {445, 70}};
constexpr PanelPlace kDetailPlace{{100, 930}, {100, 900}};
constexpr PanelPlace kSpeedPlace{{-140, 60}, {20, 60}};
constexpr PanelPlace kItemInfoPlace{{186, 0}, {0, 0}};
// Farther out than the closed place: the button slides to -200, then placePanel sets it, hidden,
// at -140.
constexpr Vec2 kSpeedAway{-200, 60};

// A label followed by another, 5 units to its right.
void follow(Label* after, const Label* value) {
    // Starts from the value's right edge, whatever its anchor: at x 100 and width 40, an anchor of
    // 0 puts the next label at 145 and an anchor of 0.5 at 125. The width depends on the text, so
    // call this after setString.
    after->setPositionX(value->getPosition().x + value->getContentSize().width * (1 - value->getAnchorPoint().x) +
                        kLabelGap);
}

} // namespace

// Both states get the same picture, so that pressing the button does not bring back an earlier
// one.
void setPicture(Button* button, const std::string& image) {
    button->setBackground(image, Button::State::Normal);
    button->setBackground(image, Button::State::Highlighted);
}

namespace {

DungeonsProxy& dungeons() {
    return DungeonsProxy::shared();
}

UserProxy& users() {
    return UserProxy::shared();
}

} // namespace

// Nodes count from 1, so node 9 reads the entry at index 8. Zero, negative numbers and numbers
// past the end of the table fall back to the first entry.
int TowerScene::artSet(int node) {
    return node >= 1 && node <= static_cast<int>(sNodeMapId.size()) ? sNodeMapId[node - 1] : sNodeMapId[0];
}

// Lessons show no talk at all. Otherwise the skip setting decides, except on the stage equal to
// dungeonMax, where the talk is shown in any case.
bool TowerScene::showsConversation() {
    const UserProxy& user = users();
    if (user.inLesson() || user.lessonPart == LessonId::kFirstTower) return false;
    return !DungeonsProxy::isSkipCaption() || dungeons().tower.stageId == dungeons().dungeonMax;
}

// The strings are the names that tie the layout's nodes and button actions to this class, so
// renaming a member must leave its string alone unless the layout changes with it.
void TowerScene::bind(layout::Binder& b) {
    b.member("mNodeBase", mNodeBase);
    b.member("mNodeLife", mNodeLife);
    b.member("mNodeDetail", mNodeDetail);
    b.member("mTitle", mTitle);
    b.member("mTitleBg", mTitleBg);
    b.member("mIconAtk", mIconAtk);
    b.member("mAtk", mAtk);
    b.member("mAtkPlus", mAtkPlus);
    b.member("mIconDef", mIconDef);
    b.member("mDef", mDef);
    b.member("mDefPlus", mDefPlus);
    b.member("mBtnQuit", mBtnQuit);
    b.member("mNodeQuit", mNodeQuit);
    b.member("mLabelExit", mLabelExit).text("Exit");
    b.member("mBtnAddLife", mBtnAddLife);
    b.member("mNodeAddLife", mNodeAddLife);
    b.member("mLabelAddLife", mLabelAddLife).text("AddLife");
    b.member("mBtnView", mBtnView);
    b.member("mNodeEquip", mNodeEquip);
    b.member("mLabelEquip", mLabelEquip).text("Loot");
    b.member("mBtnSpeed", mBtnSpeed);
    b.member("mNodeSpeed", mNodeSpeed);
    b.member("mAnimFreeCount", mAnimFreeCount);
    b.member("mBtnShow", mBtnShow);
    b.member("mBtnArrow", mBtnArrow);
    b.member("mAvatar", mAvatar);
    b.member("mAvatarBg", mAvatarBg);
    b.member("mNodeItemInfo", mNodeItemInfo);
    b.member("mGemAtk", mGemAtk);
    b.member("mGemDef", mGemDef);
    b.member("mGemHP", mGemHP);
    b.member("mGemAtkTitle", mGemAtkTitle).text("Attack");
    b.member("mGemDefTitle", mGemDefTitle).text("Defense");
    b.member("mGemHPTitle", mGemHPTitle).text("Life");
    b.action("onBtnQuit", &TowerScene::onBtnQuit);
    b.action("onBtnSpeed", &TowerScene::onBtnSpeed);
    b.action("onBtnAddLife", &TowerScene::onBtnAddLife);
    b.action("onBtnView", &TowerScene::onBtnView);
    b.action("onBtnShow", &TowerScene::onBtnShow);
    b.action("onBtnArrow", &TowerScene::onBtnArrow);
}

void TowerScene::onLoaded() {
    playMusic("sound/music_pve.mp3");
    setTouchEnabled(true);
    setTouchPriority(kScreenPriority);
    for (Button* button : {mBtnQuit, mBtnAddLife, mBtnView, mBtnSpeed, mBtnShow, mBtnArrow})
        button->setTouchPriority(kButtonPriority);
    // Has to come before loadMap, which may open the talk whose closing message enables input.
    observeRun();
    mTitle->setString(dungeons().getCurStageName());
    loadMap();

    const bool special = dungeons().tower.isSpecial;
    // A special run starts with the plain picture even if the saved setting is on.
    setPicture(mBtnSpeed, dungeons().isSkipAnimation() && !special ? "dixia_speed_on01.png" : "dixia_speed01.png");
    // Halves the hero's step of 0.2 seconds to 0.1.
    gActionSpeed = 0.5f;
    setPicture(mBtnArrow, DungeonsProxy::isArrowTip() ? "dixia_arrow_on.png" : "dixia_arrow_off.png");

    const UserVO& player = users().user;
    mAvatar->setAvatar(player.avatar);
    mAvatar->setVipLevel(users().getVipLevel());
    mAvatar->setGid(player.gid);
    // Before the map, which takes every touch at its own priority.
    mAvatar->mBtnBg->setTouchPriority(kButtonPriority);

    // The shift is added to the layout's own position, so this block must run only once for each
    // load.
    for (Node* node : {static_cast<Node*>(mAvatar), static_cast<Node*>(mAvatarBg), static_cast<Node*>(mNodeLife)})
        node->setPosition(node->getPosition() + corner(Corner::LeftTop));
    mBtnShow->setPosition(mBtnShow->getPosition() + corner(Corner::RightBottom));
    mNodeSpeed->setPosition(mNodeSpeed->getPosition() + corner(Corner::LeftBottom));
    for (Node* node : {static_cast<Node*>(mTitle), static_cast<Node*>(mTitleBg)})
        node->setPosition(node->getPosition() + corner(Corner::Bottom));

    _refreshAnimFreeCount();
    _closeUI();
    // The first lesson moves on as the floor opens.
    QNPlayerGuide::shared().nextStep();

    // A special run has no panel switch, so the quit button takes its place for good. The switch
    // has already been moved to its corner above, and its position is used without a further
    // shift.
    if (special) {
        mBtnSpeed->setVisible(false);
        mBtnSpeed->setEnabled(false);
        mBtnShow->setVisible(false);
        mBtnShow->setEnabled(false);
        mNodeSpeed->setVisible(false);
        mNodeQuit->setScale(1);
        mNodeQuit->setVisible(true);
        mNodeQuit->setPosition(mBtnShow->getPosition());
    }
    if (dungeons().tower.road == kSpeedLessonRoad) QNPlayerGuide::startIfDue(kSpeedLesson);

    if (mStage) {
        mGemAtk->setString("+" + gTQCommaPrint(mStage->atkGem));
        mGemDef->setString("+" + gTQCommaPrint(mStage->defGem));
        mGemHP->setString("+" + gTQCommaPrint(mStage->hp));
    }
    // Placed only now, since the widths follow from the numbers just set.
    follow(mGemAtkTitle, mGemAtk);
    follow(mGemDefTitle, mGemDef);
    follow(mGemHPTitle, mGemHP);
}

void TowerScene::loadMap() {
    mRole = mNodeBase->addChild(TowerRole::create(users().user.sex), kRoleZ);
    mRole->setScene(this);
    // Input stays off and mLife stays null after a failed read, yet onLoaded still runs to its
    // end; the scene is left only through the scheduled call.
    if (!_readMap()) {
        // A run without its floor cannot be played: leave it, as quitting does, once this frame is over.
        scheduleOnce("quit", 0, {this, [this] { _quit(); }});
        return;
    }

    auto life = ProgressText::create("blood_xiaoditu_b.png", "Linux Libertine.ttf", 20);
    life->setMode(kValueOfMaximum);
    life->label->setPosition(life->getContentSize().center());
    mLife = mNodeLife->addChild(life, 10);
    // The frame lies over the bar and under its numbers.
    mLife->addChild(Sprite::create("blood_xiaoditu_l.png"), kLifeFrameZ);
    mLife->label->setZOrder(kLifeTextZ);
    mLife->label->setAnchorPoint({0.5f, 0.5f});
    mLife->label->setPosition(mLife->timer->getPosition());

    const UserVO& player = users().user;
    // The hero's own values are written once here. During the run only the bonus labels after them
    // change, in _refreshAtk.
    mAtk->setString(gTQMKPrint(player.atk));
    follow(mAtkPlus, mAtk);
    mDef->setString(gTQMKPrint(player.def));
    follow(mDefPlus, mDef);
    _refresh();

    TowerTileInfo& start = mGrid[mRole->getTile().y][mRole->getTile().x];
    // With nothing to say, or in a lesson, play starts at once. Otherwise the start tile is marked
    // done, and either the skip setting starts play or the end of the talk does.
    if (start.conversationBefore == 0 || users().inLesson()) {
        enableInput();
    } else {
        start.done = true;
        if (DungeonsProxy::isSkipCaption() && dungeons().tower.stageId != dungeons().dungeonMax)
            enableInput();
        else
            Framework::shared().popup("DlgConversation", start.conversationBefore);
    }
    buildTapEffect();
}

// The only place that opens the map to touches. Any way into play has to pass here, or
// onTouchBegan keeps refusing.
void TowerScene::enableInput() {
    mRole->enter();
    mInputOn = true;
}

void TowerScene::_refreshAtk() {
    const TowerInfo& run = dungeons().tower;
    mAtkPlus->setString(formatText(" (+%s) ", gTQMKPrint(run.atk)));
    mDefPlus->setString(formatText(" (+%s) ", gTQMKPrint(run.def)));
}

void TowerScene::_refreshLife() {
    // The bar exists only after the floor has been read.
    if (!mLife) return;
    // The range is set before the value, so the value is measured against the current full life.
    mLife->setRange(0, static_cast<float>(users().user.life));
    mLife->setPecent(static_cast<float>(dungeons().tower.life));
}

void TowerScene::_refresh() {
    _refreshAtk();
    _refreshLife();
}

void TowerScene::_refreshAnimFreeCount() {
    // The count of free uses matters only to a player who cannot skip yet, and not in special
    // runs; at zero it is hidden as well.
    const bool counted = !dungeons().canSkipAnimation() && !dungeons().tower.isSpecial;
    mAnimFreeCount->setCount(dungeons().freeAnimTimes);
    mAnimFreeCount->setVisible(counted && dungeons().freeAnimTimes > 0);
}

// Moves a node outwards into the margin beside the design area: with a margin of (30, 20), LeftTop
// gives (-30, 20) and RightBottom gives (30, -20). Bottom shifts downwards only.
Vec2 TowerScene::corner(Corner which) const {
    const Vec2 margin = VisibleRect::msBlackPoint;
    switch (which) {
    case Corner::LeftTop: return {-margin.x, margin.y};
    case Corner::RightTop: return {margin.x, margin.y};
    case Corner::LeftBottom: return {-margin.x, -margin.y};
    case Corner::RightBottom: return {margin.x, -margin.y};
    case Corner::Bottom: return {0, -margin.y};
    }
    return {};
}

// Puts every node of the side panel where it rests, open or closed.
void TowerScene::placePanel(bool open) {
    // Sets the full position rather than adding to the old one, so repeated calls do not make the
    // nodes drift.
    const auto place = [&](Node* node, const PanelPlace& places, Corner at) {
        node->setPosition((open ? places.open : places.closed) + corner(at));
    };
    place(mNodeAddLife, kAddLifePlace, Corner::RightBottom);
    place(mNodeEquip, kEquipPlace, Corner::RightBottom);
    // In a special run the quit button is left where onLoaded put it, since it is the only button
    // there.
    if (!dungeons().tower.isSpecial) place(mNodeQuit, kQuitPlace, Corner::RightBottom);
    // Shrunk away, they take no touch either.
    for (Node* node : {mNodeAddLife, mNodeEquip}) {
        node->setScale(open ? 1 : 0);
        node->setVisible(open);
    }
    if (!dungeons().tower.isSpecial) {
        mNodeQuit->setScale(open ? 1 : 0);
        mNodeQuit->setVisible(open);
    }
    place(mNodeDetail, kDetailPlace, Corner::LeftTop);
    mNodeDetail->setVisible(open);
    // Undoes the fade-out of the closing slide; otherwise the node would come back transparent.
    mNodeDetail->setOpacity(255);
    // While quick battle is locked its button stays where the layout puts it.
    if (dungeons().canSkipAnimation() && !dungeons().tower.isSpecial) {
        place(mNodeSpeed, kSpeedPlace, Corner::LeftBottom);
        mNodeSpeed->setVisible(open);
    }
    place(mNodeItemInfo, kItemInfoPlace, Corner::RightTop);
    mNodeItemInfo->setVisible(open);
    mNodeItemInfo->setOpacity(255);
    setPicture(mBtnShow, open ? "dixia_yicang.png" : "dixia_zhankai.png");
    // Frees the switch button again, which onBtnShow had locked for the length of the slide.
    mPanelMoving = false;
    mPanelOpen = open;
}

void TowerScene::_openUI() {
    placePanel(true);
}

void TowerScene::_closeUI() {
    placePanel(false);
}

// Slides the panel to its other state. Taps are ignored until it settles, and mPanelOpen changes
// only then, in placePanel.
void TowerScene::onBtnShow() {
    if (mPanelMoving) return;
    mPanelMoving = true;
    // Copied now because the callback at the end needs the state from before the slide.
    const bool closing = mPanelOpen;
    const auto slide = [&](Node* node, const PanelPlace& places, Corner at) {
        // placePanel hid these nodes when the panel closed, so an opening slide would not be seen
        // without this.
        node->setVisible(true);
        const Vec2 to = (closing ? places.closed : places.open) + corner(at);
        node->runAction(act::spawn(act::moveTo(kPanelSeconds, to), act::scaleTo(kPanelSeconds, closing ? 0 : 1)));
    };
    slide(mNodeAddLife, kAddLifePlace, Corner::RightBottom);
    slide(mNodeEquip, kEquipPlace, Corner::RightBottom);
    if (!dungeons().tower.isSpecial) slide(mNodeQuit, kQuitPlace, Corner::RightBottom);
    const auto fade = [&](Node* node, const PanelPlace& places, Corner at) {
        node->setVisible(true);
        const Vec2 to = (closing ? places.closed : places.open) + corner(at);
        node->runAction(act::spawn(act::moveTo(kPanelSeconds, to),
                                   closing ? act::fadeOut(kPanelSeconds) : act::fadeIn(kPanelSeconds)));
    };
    fade(mNodeDetail, kDetailPlace, Corner::LeftTop);
    fade(mNodeItemInfo, kItemInfoPlace, Corner::RightTop);
    if (dungeons().canSkipAnimation() && !dungeons().tower.isSpecial) {
        mNodeSpeed->setVisible(true);
        const Vec2 to = (closing ? kSpeedAway : kSpeedPlace.open) + corner(Corner::LeftBottom);
        // Only the closing slide ends with a hide; when the panel opens, the button stays in view.
        mNodeSpeed->runAction(act::sequence(act::moveTo(kPanelSeconds, to), closing ? act::hide() : nullptr));
    }
    // Waits as long as the slides last, then sets the resting state exactly. The guide moves on
    // only after that, when the buttons stand in their final places.
    runAction(act::after(kPanelSeconds, {this, [this, closing] {
                                             closing ? _closeUI() : _openUI();
                                             QNPlayerGuide::shared().nextStepFrom(*mBtnShow);
                                         }}));
}

// Flips the saved setting and paints the button to match. The map is not touched, so this also
// works while the hero is walking.
void TowerScene::onBtnArrow() {
    playClick();
    const bool shown = !DungeonsProxy::isArrowTip();
    mRole->setArrowState(shown);
    setPicture(mBtnArrow, shown ? "dixia_arrow_on.png" : "dixia_arrow_off.png");
    DungeonsProxy::saveArrowTip(shown);
}

// A retry of the stage builds the next tower screen first; its music goes on.
void TowerScene::onCleanup() {
    if (Framework::shared().getCurStateName() != "TowerScene") playMainMusic();
}

} // namespace velmora
