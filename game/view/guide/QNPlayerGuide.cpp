#include "game/view/guide/QNPlayerGuide.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/platform/Statistics.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/Lookup.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetController.h"
#include "game/net/NetErrors.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/guide/GuidePlacement.h"
#include "game/view/home/MainMenu.h"

namespace velmora {
namespace {

constexpr const char* kGirlPicture = "xinshou_jingling03.png";
constexpr const char* kPanelPicture = "xinshou_panel.png";
constexpr const char* kArrowPicture = "xinshou_jiantou01.png";
constexpr const char* kBubblePicture = "xinshou_shuoming_bg.png";
constexpr const char* kFramePicture = "xinshou_9.png";
constexpr const char* kNextUp = "next_up.png";
constexpr const char* kNextDown = "next_down.png";
constexpr const char* kNextSound = "sound/snd_btn_02.mp3";
constexpr std::string_view kGuidedCommand = "ByGuide"; // the end of the name of a command for a lesson's free step

// The panel's top left corner from the guide's element, where the lesson would have it. The panel is as tall as her
// words, with the Next button under them at its right.
constexpr Vec2 kPanelTopLeft{-270, 2};
constexpr float kPanelWidth = 600, kPanelPadding = 16, kLeastPanelHeight = 72;
constexpr Insets kPanelRim{24, 24, 24, 24};
constexpr float kGirlTextWidth = 560;
constexpr float kGirlFontSize = 24, kBubbleFontSize = 26;
constexpr Size kNextSize{160, 60};
constexpr float kNextRight = 20, kNextGap = 6;
constexpr float kLookEvery = 0.1f; // seconds between two looks at a screen that keeps its make-up
constexpr Vec2 kBubbleTextAt{30, -30};
constexpr Color kHoleColor{200, 200, 200};
constexpr float kArrowTravel = 15, kArrowSeconds = 0.4f;
constexpr int kArrowStill = 3;              // a larger `direct` leaves the arrow standing at the origin
constexpr int kFirstLessonPiece = 11020101; // the weapon that the first lesson puts on

// The dialogs that report an error. While one is open, the lesson waits for the player to answer it.
constexpr std::string_view kErrorDialogs[] = {"MaintainDialog"};

// An armed lesson starts as the bag opens from another screen. A dialog left open there (a quit prompt that a lost
// fight opened its dialog over) would stand under the overlay, which lets no touch reach it, with the back key held:
// the screen that sent the player on is left, so its dialogs go too.
void closeDialogsLeftBehind() {
    const std::vector<Ref<Dialog>> left = Framework::shared().getDialogs();
    for (auto dialog = left.rbegin(); dialog != left.rend(); ++dialog) (*dialog)->close();
}

int attribute(const DWValues& element, std::string_view name) {
    return static_cast<int>(element.get(name, -1));
}

// Each kind's elements in ascending order of the kind's name, and in document order within a kind.
std::vector<const DWValues*> drawingOrder(const xmlStepInfo& info) {
    std::vector<const DWValues*> order;
    for (const auto& [kind, elements] : info.elements)
        for (const DWValues& element : elements) order.push_back(&element);
    return order;
}

Rect grown(const Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

Rect around(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// What the guide leaves clear on the dialog on top, in the world: its texts, and its buttons with their titles. A
// list's rows count only where its clip shows them, and nothing counts that is faded to nothing.
struct Readable {
    std::vector<Rect> texts, buttons;
};

// `parentToWorld` is handed down so that each node costs one product rather than a walk up to the root.
void collectReadable(const Node& node, const Transform& parentToWorld, std::optional<Rect> clip, bool inButton,
                     const Rect& screen, Readable& found) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    const Transform toWorld = parentToWorld * node.nodeToParent();
    std::optional<Rect> box;
    const bool isButton = dynamic_cast<const Button*>(&node) != nullptr;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty())
        box = toWorld.apply(label->getTextBox());
    else if (const auto* atlas = dynamic_cast<const AtlasLabel*>(&node);
             (atlas && !atlas->getString().empty()) || isButton)
        box = toWorld.apply(Rect::of({}, node.getContentSize()));
    if (box) {
        Rect shown = box->intersection(screen);
        if (clip) shown = shown.intersection(*clip);
        if (!shown.isEmpty()) (inButton || isButton ? found.buttons : found.texts).push_back(shown);
    }
    if (const auto own = node.worldClip()) clip = clip ? clip->intersection(*own) : *own;
    for (const auto& child : node.getChildren())
        collectReadable(*child, toWorld, clip, inButton || isButton, screen, found);
}

void collectReadable(const Node& top, const Rect& screen, Readable& found) {
    const Node* parent = top.getParent();
    collectReadable(top, parent ? parent->nodeToWorld() : Transform{}, std::nullopt, false, screen, found);
}

bool movedInBagLesson(std::string_view kind) {
    return kind == "Mask" || kind == "Rect";
}

// Returns the room that the arrow takes in the element's node as it moves.
Rect addArrow(Node& node, int direct, int w, int h) {
    const auto arrow = Sprite::create(kArrowPicture);
    const float ah = arrow->getContentSize().height;
    struct Pointing {
        float rotation;
        Vec2 at, travel;
    };
    // The middles of the sides, on whole units.
    const int halfWidth = w / 2, halfHeight = h / 2;
    const auto middle = static_cast<float>(halfWidth), centre = static_cast<float>(halfHeight);
    const Pointing pointing[] = {
        {180, {middle, -ah * 0.5f}, {0, -kArrowTravel}},
        {0, {middle, h + ah * 0.5f}, {0, kArrowTravel}},
        {-90, {-ah * 0.5f, centre}, {-kArrowTravel, 0}},
        {90, {w + ah * 0.5f, centre}, {kArrowTravel, 0}},
    };
    if (direct <= kArrowStill) {
        const Pointing& way = pointing[direct];
        arrow->setRotation(way.rotation);
        arrow->setPosition(way.at);
        const auto out = act::moveBy(kArrowSeconds, way.travel);
        arrow->runAction(act::repeatForever(act::sequence(out, act::reverse(out))));
    }
    node.addChild(arrow);
    const Rect still = arrow->nodeToParent().apply(Rect::of({}, arrow->getContentSize()));
    if (direct > kArrowStill) return still;
    const Vec2 travel = pointing[direct].travel;
    return around(still, Rect::of(still.origin() + travel, still.size()));
}

} // namespace

QNPlayerGuide::QNPlayerGuide() {
    setName("QNPlayerGuide");
    mContainer = addChild(Node::create());
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void QNPlayerGuide::onEnter() {
    Node::onEnter();
    _followErrors(0);
    schedule("errors", 0, {this, &QNPlayerGuide::_followErrors});
    lookAgain();
    schedule("keepClear", 0, {this, &QNPlayerGuide::_keepClear});
    // A refused request ends the walk or the fight that the overlay stood aside for. A free step (a command
    // "…ByGuide") that the server no longer allows ends a later lesson: its opening over the refused button would hold
    // the player there. Any other refusal may pass, and the step stays for another touch.
    observe(this, {kNetError}, [this](const NotificationObserver& seen) {
        if (mLook == Look::Aside) return _remove();
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        UserProxy& user = UserProxy::shared();
        if (!error || !error->cmd.ends_with(kGuidedCommand) || user.lessonPart == LessonId::kFirstTower) return;
        if (error->code != static_cast<int>(NetErrorCode::NotAllowed)) return;
        user.lessonPart = user.lessonStep = LessonId::kNone;
        _remove();
    });
}

// Only the top open dialog counts: a lesson's own dialog opened above an older error keeps the lesson guarded.
bool QNPlayerGuide::isPausedByError() {
    const auto& dialogs = Framework::shared().getDialogs();
    const auto top = std::ranges::find_if(dialogs.rbegin(), dialogs.rend(),
                                          [](const Ref<Dialog>& dialog) { return !dialog->isClosed(); });
    if (top == dialogs.rend()) return false;
    const Dialog* dialog = top->get();
    if (std::ranges::count(kErrorDialogs, dialog->getName()) > 0) return true;
    const auto* alert = dynamic_cast<const AlertDialog*>(dialog);
    return alert && alert->reportsError();
}

// Hidden, the overlay and its Next button take no touch, so the alert can be answered; it comes back as it was.
void QNPlayerGuide::_followErrors(float) {
    setVisible(!isPausedByError());
    if (mLook == Look::Aside && !UserProxy::shared().inLesson()) _remove();
}

void QNPlayerGuide::_remove() {
    stopAllActions();
    removeFromParent();
    mLook = Look::Step;
    mBefore.clear();
}

void QNPlayerGuide::exit() {
    if (!UserProxy::shared().inLesson()) return _remove();
    stopAllActions();
    mLook = Look::Aside;
    _clearDrawing();
    mBefore.clear();
    for (const Ref<Dialog>& dialog : Framework::shared().getDialogs()) mBefore.emplace_back(dialog.get());
    if (getParent() == nullptr) Framework::shared().getLayerTop()->addChild(Ref(this));
}

// Only the top open dialog can be touched, and only when it opened after the overlay stepped aside.
bool QNPlayerGuide::_passesAside() const {
    if (!UserProxy::shared().inLesson()) return true;
    const auto& dialogs = Framework::shared().getDialogs();
    const auto top = std::ranges::find_if(dialogs.rbegin(), dialogs.rend(),
                                          [](const Ref<Dialog>& dialog) { return !dialog->isClosed(); });
    if (top == dialogs.rend()) return false;
    return std::ranges::none_of(mBefore, [&](const Weak<Node>& before) { return before.get() == top->get(); });
}

bool QNPlayerGuide::pointsAt(const Node& control) const {
    if (!isShown()) return false;
    const Vec2 middle = control.worldBox().center();
    return std::ranges::any_of(mHoles, [&](const ColorLayer* hole) { return hole->worldBox().contains(middle); });
}

void QNPlayerGuide::nextStepFrom(const Node& control) {
    if (pointsAt(control)) nextStep();
}

void QNPlayerGuide::changeStep(int part, int step) {
    _remove();
    mHoles.clear();
    const xmlStepInfo* info = StaticGlobal::shared().getStepInfo(part, step);
    if (!info) return;
    UserProxy& user = UserProxy::shared();
    user.lessonPart = part;
    user.lessonStep = step;
    if (part == LessonId::kFirstTower) {
        const std::string seen = formatText("part_%d_%d", part, step);
        Settings& settings = Settings::shared();
        if (!settings.getBool(seen)) {
            settings.setBool(seen, true);
            settings.flush();
            Statistics::shared().customEvent("Guide_4", formatText("%d_%d", part, step));
        }
    }
    _clearDrawing();
    if (info->sync) NetController::shared().updateGuideID(part, step);
    _draw(part, step, *info);
    Framework::shared().getLayerTop()->addChild(Ref(this));
    lookAgain();
}

void QNPlayerGuide::_draw(int part, int step, const xmlStepInfo& info) {
    const float edgeShift = VisibleRect::msBlackPoint.y;
    const EquipProxy& bag = EquipProxy::shared();
    for (const DWValues* element : drawingOrder(info)) {
        int x = attribute(*element, "x"), y = attribute(*element, "y");
        if (part == kBagLesson && movedInBagLesson(element->kind)) {
            if (step == 1) x = static_cast<int>(kFilterLeft + static_cast<float>(bag.guideType) * kFilterPitch);
            if (step == 2) y -= static_cast<int>(static_cast<float>(bag.guideIndex) * kRowPitch);
            if (step == 5) y -= static_cast<int>(static_cast<float>(bag.guideFlag) * kRowPitch);
        }
        Vec2 at{static_cast<float>(x), static_cast<float>(y)};
        if (info.offset == "top") at.y += edgeShift;
        if (info.offset == "bottom") at.y -= edgeShift;
        at.x += element->get("side") * VisibleRect::msBlackPoint.x; // beside a corner button of a wider screen
        const auto node = Node::create();
        node->setName(element->kind);
        node->setPosition(at);
        mContainer->addChild(node);
        _drawElement(*element, *node, part, step);
    }
}

void QNPlayerGuide::_drawElement(const DWValues& element, Node& node, int part, int step) {
    const int w = attribute(element, "w"), h = attribute(element, "h");
    if (element.kind == "Girl") {
        mGirl = &node;
        const auto figure = Sprite::create(kGirlPicture);
        figure->setAnchorPoint({0, 0});
        mFigure = node.addChild(figure);
        const auto panel = NineSlice::create(kPanelPicture);
        panel->setInsets(kPanelRim);
        panel->setAnchorPoint({0, 0});
        mPanel = node.addChild(panel);
        const auto text = Label::create(tr(formatText("ls_text_%d_%d_%d", part, step, 0)), kDefaultFont, kGirlFontSize);
        text->setDimensions({kGirlTextWidth, 0});
        text->setHorizontalAlignment(HAlign::Left);
        text->setColor(kBlack);
        text->setAnchorPoint({0, 1});
        panel->addChild(text);
        float height = kPanelPadding + text->getContentSize().height + kPanelPadding;
        if (element.get("btn", -1) > 0) {
            const bool draw = UserProxy::shared().isLessonEnd(part, step) && (part == 1 || part == 2);
            const auto next = Button::create(kNextUp, {this, [this] { onBtnNext(); }});
            next->setBackground(kNextDown, Button::State::Highlighted);
            next->setTitle(tr(draw ? "Draw" : "NextStep"));
            next->setTitleColor(kWhite);
            next->setTitleColor(kWhite, Button::State::Highlighted);
            next->setPreferredSize(kNextSize);
            next->setPosition({kPanelWidth - kNextRight - kNextSize.width / 2, kPanelPadding + kNextSize.height / 2});
            next->setZoomOnTouchDown(false);
            next->setTouchPriority(kNextPriority);
            next->setActionName("onBtnNext");
            mNext = panel->addChild(next);
            height += kNextGap + kNextSize.height;
        }
        height = std::max(height, kLeastPanelHeight);
        panel->setContentSize({kPanelWidth, height});
        text->setPosition({(kPanelWidth - kGirlTextWidth) / 2, height - kPanelPadding});
        mWanted = kPanelTopLeft - Vec2{0, height};
    } else if (element.kind == "Mask") {
        const auto hole = ColorLayer::create(kHoleColor, 0);
        hole->setContentSize({static_cast<float>(w), static_cast<float>(h)});
        mHoles.push_back(node.addChild(hole));
        mMarks.push_back(node.nodeToParent().apply(Rect::of({}, hole->getContentSize())));
        if (const int direct = attribute(element, "direct"); direct >= 0)
            mMarks.push_back(node.nodeToParent().apply(addArrow(node, direct, w, h)));
    } else if (element.kind == "Rect") {
        const auto frame = NineSlice::create(kFramePicture);
        frame->setAnchorPoint({0, 0});
        frame->setContentSize({static_cast<float>(w), static_cast<float>(h)});
        node.addChild(frame);
        mMarks.push_back(node.nodeToParent().apply(Rect::of({}, frame->getContentSize())));
        if (const float blink = element.get("blink", -1); blink > 0)
            frame->runAction(act::repeatForever(act::sequence(act::fadeIn(blink), act::fadeOut(blink))));
    } else if (element.kind == "Arrow") {
        const float flipX = attribute(element, "flipx") >= 1 ? -1.0f : 1.0f;
        const float flipY = attribute(element, "flipy") >= 1 ? -1.0f : 1.0f;
        node.setScaleX(flipX);
        node.setScaleY(flipY);
        const Sprite* bubble = node.addChild(Sprite::create(kBubblePicture));
        mMarks.push_back(
            node.nodeToParent().apply(bubble->nodeToParent().apply(Rect::of({}, bubble->getContentSize()))));
        if (element.has("textid")) {
            const auto text =
                Label::create(tr(formatText("ls_explain_%d_%d_%d", part, step, attribute(element, "textid"))),
                              kDefaultFont, kBubbleFontSize);
            text->setColor(kWhite);
            text->setPosition(kBubbleTextAt);
            text->setScaleX(flipX);
            text->setScaleY(flipY);
            node.addChild(text);
        }
    }
    // "Text", "Explain", "Light" and "Eb" leave their node empty.
}

void QNPlayerGuide::_clearDrawing() {
    mContainer->removeAllChildren();
    mHoles.clear();
    mMarks.clear();
    mKeptClear.clear();
    mNext = mGirl = mFigure = mPanel = nullptr;
}

std::vector<Rect> QNPlayerGuide::getMarks() const {
    std::vector<Rect> marks;
    const Transform toWorld = mContainer->nodeToWorld();
    for (const Rect& mark : mMarks) marks.push_back(toWorld.apply(mark));
    return marks;
}

// The screen under the step can change while it shows (a reply fills a dialog in, a list loads), so the guide looks
// again; she moves only when what she must leave clear has moved. A look walks every node of the screen, which costs
// a good part of a frame, so she takes one at once only when the screen's make-up changes (another state or dialog on
// top, nodes made or let go), and else a few times a second, for what moves or rewrites its words in place.
void QNPlayerGuide::_keepClear(float seconds) {
    if (!isShown()) return;
    mSinceLook += seconds;
    if (_glance() == mGlance && mSinceLook < kLookEvery) return;
    lookAgain();
}

void QNPlayerGuide::lookAgain() {
    mGlance = _glance();
    mSinceLook = 0;
    _place();
}

QNPlayerGuide::Glance QNPlayerGuide::_glance() {
    const Framework& framework = Framework::shared();
    const Dialog* top = framework.getTopDialog();
    return {framework.getCurState(), top, top && top->isClosed(), framework.getDialogs().size(), Node::liveCount()};
}

void QNPlayerGuide::_place() {
    if (!mGirl || !getParent()) return;
    const Rect screen = Director::shared().getVisibleRect();
    // The step's own marks and the dialog's texts, then its buttons, then its face from its first text or button to
    // its last: better left whole, where there is room. With no dialog open, the screen's own texts and buttons are
    // worth leaving clear too, where there is room.
    std::vector<std::vector<Rect>> tiers(3);
    for (const Rect& mark : getMarks()) tiers[0].push_back(mark);
    const Framework& framework = Framework::shared();
    Readable readable;
    if (const Dialog* top = framework.getTopDialog(); top && !top->isClosed()) {
        collectReadable(*top, screen, readable);
        tiers[0].insert(tiers[0].end(), readable.texts.begin(), readable.texts.end());
        tiers[1] = readable.buttons;
        for (const auto* kind : {&readable.texts, &readable.buttons})
            for (const Rect& box : *kind) tiers[2].push_back(tiers[2].empty() ? box : around(tiers[2].back(), box));
        if (!tiers[2].empty()) tiers[2] = {tiers[2].back()};
    } else if (const Node* state = framework.getCurState()) {
        collectReadable(*state, screen, readable);
        tiers[1] = readable.texts;
        tiers[2] = readable.buttons;
    }
    const Transform toGirl = mGirl->nodeToWorld().inverse();
    for (auto& tier : tiers)
        for (Rect& box : tier) box = toGirl.apply(grown(box, kGuideClearance));
    tiers.push_back({toGirl.apply(screen)}); // the screen too, when it turns
    if (tiers == mKeptClear) return;
    mKeptClear = tiers;
    const Rect area = tiers.back().front();
    tiers.pop_back();
    const GuidePlace place = placeGuide({mPanel->getContentSize(), mFigure->getContentSize()}, area, tiers, mWanted);
    mPanel->setScale(place.scale);
    mPanel->setPosition(place.panel.origin());
    mFigure->setScale(place.scale);
    mFigure->setVisible(place.figure.has_value());
    if (place.figure) mFigure->setPosition(place.figure->origin());
}

bool QNPlayerGuide::onTouchBegan(const Touch& touch) {
    if (mLook == Look::Aside) return !_passesAside();
    for (const ColorLayer* hole : mHoles) {
        const Vec2 local = hole->convertToNodeSpace(touch.location);
        const Size size = hole->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return false;
    }
    return true;
}

void QNPlayerGuide::nextStep() {
    UserProxy& user = UserProxy::shared();
    if (!user.inLesson()) return;
    // Off the screen since a refusal, the lesson waits for the player to take its way again.
    if (getParent() == nullptr) return;
    const int part = user.lessonPart, step = user.lessonStep;
    const xmlStepInfo* info = StaticGlobal::shared().getStepInfo(part, step);
    if (!info) return _remove(); // the lessons were replaced under a running one
    if (info->next == xmlStepInfo::kEnd) {
        // The server gives a step's gift the first time that the lesson gets there, and the gift is named as it comes.
        const int* reached = findRow(user.guideSteps, part);
        const bool gives = !reached || *reached < step;
        user.lessonPart = user.lessonStep = LessonId::kNone;
        if (part == LessonId::kFirstTower) {
            post("PopupLoginDialog");
            post("VNewLessonFinish");
        }
        NetController::shared().updateGuideID(part, step);
        _remove();
        if (gives) _showAward(part, step);
        return;
    }
    if (StaticGlobal::shared().hasStep(part, info->next)) changeStep(part, info->next);
}

void QNPlayerGuide::startIfDue(int part) {
    const UserProxy& user = UserProxy::shared();
    if (user.canLesson(part) && !user.inLesson()) shared().changeStep(part, 1);
}

void QNPlayerGuide::onWorldMapLoaded() {
    UserProxy& user = UserProxy::shared();
    if (!user.canLesson(LessonId::kFirstTower)) return;
    if (user.inLesson()) return shared().nextStep();
    auto& equips = EquipProxy::shared().equips;
    const auto piece = std::ranges::find(equips, kFirstLessonPiece, &EquipInfo::templateId);
    if (piece == equips.end()) return;
    piece->equipped = false; // the lesson has the player put it on
    shared().changeStep(LessonId::kFirstTower, 1);
    user.mapEntered = true;
}

void QNPlayerGuide::onBagLoaded() {
    const UserProxy& user = UserProxy::shared();
    const int part = user.lessonPart;
    if (part == LessonId::kFirstTower) return shared().nextStep();
    if (part != LessonId::kEnhance && part != LessonId::kBag) return;
    closeDialogsLeftBehind();
    if (user.lessonStep == LessonId::kNone) return shared().changeStep(part, 1);
    shared().nextStep();
}

void QNPlayerGuide::onBtnNext() {
    playSound(kNextSound);
    nextStep();
}

bool QNPlayerGuide::_showAward(int part, int step) {
    const xmlLessonAward* award = StaticGlobal::shared().getLessonAward(part, step);
    if (!award) return false;
    std::string text = tr("78");
    bool first = true;
    if (award->coin > 0) {
        text += formatText("%s %s", gTQCommaPrint(award->coin), tr("Coin"));
        first = false;
    }
    if (award->money > 0) {
        text += formatText(first ? "%s %s" : ",%s %s", gTQCommaPrint(award->money), tr("Money"));
        first = false;
    }
    if (award->wish > 0) text += formatText(first ? "%d %s" : ",%d %s", award->wish, tr("FriendPoint"));
    showAlert({.text = text, .onlyOneButton = true, .onOk = {this, &QNPlayerGuide::_getAward}});
    return true;
}

void QNPlayerGuide::_getAward() {
    UserProxy& user = UserProxy::shared();
    const int part = user.lessonPart;
    user.lessonPart = user.lessonStep = LessonId::kNone;
    if (part != LessonId::kFirstTower) return;
    MainMenu::msCurBtn = 2;
    Framework::shared().changeState("BigMapScene");
    Framework::shared().popup("DlgNotice");
}

} // namespace velmora
