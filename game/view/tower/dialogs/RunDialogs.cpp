/*
 * Plays a stage's story as strips that slide in touch by touch, shows an opened box's award until
 * it has flown off or been closed by hand, and lists the loot of the run. The box and the loot
 * list read DungeonsProxy at refresh, while the conversation finds its lines by the id in the
 * dialog's user data. A conversation goes from refresh through _nextStep and _createNew, with
 * mShown counting the lines begun, and after the last one finish posts the end and closes. The box
 * dialog also moves the tutorial guide on, at refresh and after a guided close.
 */
#include "game/view/tower/dialogs/RunDialogs.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/view/battle/DropFlight.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/tower/dialogs/StageSummary.h"

namespace velmora {

LAYOUT_CLASS(DlgConversation);
LAYOUT_CLASS(DlgDungeonBox);
LAYOUT_CLASS(ViewEquipDialog);

namespace {

// One step of the stack: the content grows by this height for each line, and the older lines climb
// by the same amount, which leaves kLineHome free for the newest.
constexpr float kLineHeight = 150, kLineSlide = 0.1f;
constexpr Vec2 kLineHome{15, 65};
constexpr float kPortraitHeight = 96;
constexpr const char* kFont = "Linux Libertine.ttf";
constexpr float kFontSize = 20;
constexpr Color kNameColor{215, 167, 82}, kTextColor{153, 170, 180};
constexpr const char* kPlayerName = "{ROLE_NAME}";

constexpr Color kItemNameColor{255, 81, 255};
constexpr float kAwardNameSize = 18;
constexpr Vec2 kIconCorner{-56, -56};

Ref<Label> lineLabel(const std::string& text, Color color, Vec2 at) {
    auto label = Label::create(text, kFont, kFontSize);
    label->setColor(color);
    label->setAnchorPoint({0, 0});
    label->setPosition(at);
    return label;
}

} // namespace

// Roles and lines are parallel lists, so they are cut to the shorter one and filtered together:
// roles {0, 3, 5} with two lines leave just role 3 and its line. The rest of the dialog can then
// use one index for both lists and take the count of roles as the count of lines.
xmlConversation DlgConversation::spokenLines(const xmlConversation& conversation) {
    xmlConversation spoken{.id = conversation.id};
    const std::size_t n = std::min(conversation.roles.size(), conversation.lines.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (conversation.roles[i] == 0) continue;
        spoken.roles.push_back(conversation.roles[i]);
        spoken.lines.push_back(conversation.lines[i]);
    }
    return spoken;
}

std::string DlgConversation::withPlayerName(std::string text) {
    const std::string& name = UserProxy::shared().user.name;
    // The search goes on behind the inserted name, so a name that itself contains the placeholder
    // cannot keep the loop running forever.
    for (std::size_t at = text.find(kPlayerName); at != std::string::npos;
         at = text.find(kPlayerName, at + name.size()))
        text.replace(at, std::string_view(kPlayerName).size(), name);
    return text;
}

void DlgConversation::bind(layout::Binder& b) {
    b.member("mScroll", mScroll);
}

// Every touch on the screen is a step of the conversation.
void DlgConversation::onLoaded() {
    setTouchEnabled(true);
    setTouchPriority(priorityAhead(3));
    setSwallowsTouches(true);
}

void DlgConversation::refresh() {
    mConversation = spokenLines(StaticConversation::shared().getConversation(getUserData().as<int>()));
    mShown = 0;
    mAnimating = false;
    // The end is put off by an action of no delay, so that the dialog does not close from inside
    // its own refresh. It still goes through finish, and so posts the same notification as a
    // conversation that was read.
    if (mConversation.roles.empty()) {
        // Nothing to read: the tower goes on at once.
        runAction(act::after(0, {this, [this] { finish(); }}));
        return;
    }
    _nextStep();
}

void DlgConversation::_nextStep() {
    // Raised before the line exists, because the content height must already include it: the third
    // line makes the content 3 * 150 = 450 high.
    ++mShown;
    mScroll->setContainerSize({640, kLineHeight * static_cast<float>(mShown)});
    for (Node* line : mLines) line->runAction(act::moveBy(kLineSlide, {0, kLineHeight}));
    // The first line has no older ones to wait for and is made at once. A later line is made when
    // the others have had their 0.1 seconds to climb, and mAnimating holds touches back until it
    // has arrived.
    if (mLines.empty()) return _createNew();
    mAnimating = true;
    runAction(act::after(kLineSlide, {this, &DlgConversation::_createNew}));
}

void DlgConversation::_createNew() {
    // _nextStep has already counted this line, so the first call finds mShown at 1 and reads index
    // 0.
    const int index = mShown - 1;
    const int role = mConversation.roles[index];
    const bool player = role == xmlConversationRole::kPlayer;
    const UserVO& user = UserProxy::shared().user;

    const auto line = Node::create();
    // The player's strip starts beyond the left side and other speakers' beyond the right, with
    // the background mirrored to match. Both end at kLineHome.
    line->setPosition({player ? -520.0f : 660.0f, 75});
    const auto back = Sprite::create("bg_pve_conversation.png");
    back->setFlipX(!player);
    back->setAnchorPoint({0, 0});
    line->addChild(back);
    const auto portrait =
        Sprite::create(player ? formatText("avatar_%d.jpg", user.avatar) : formatText("head_%03d.jpg", role));
    // With the anchor in the lower left corner, the scaling below leaves that corner in place. A
    // picture 192 high gets the scale 96 / 192 = 0.5; one without a height keeps its own scale,
    // which avoids a division by zero.
    portrait->setAnchorPoint({0, 0});
    // Both faces stand the same height inside the strip, whatever the size of their pictures.
    if (const float height = portrait->getContentSize().height; height > 0)
        portrait->setScale(kPortraitHeight / height);
    portrait->setPosition({player ? 10.0f : 455.0f, 17.5f});
    line->addChild(portrait);
    const float textX = player ? 135 : 30;
    const std::string name = player ? user.name : xmlConversationRole{.id = role}.getName();
    line->addChild(lineLabel(withPlayerName(formatText("%s:", name)), kNameColor, {textX, 100}));
    const auto text =
        lineLabel(withPlayerName(StaticConversation::getText(mConversation.lines[index])), kTextColor, {textX, 5});
    text->setDimensions({430, 90});
    text->setHorizontalAlignment(HAlign::Left);
    line->addChild(text);

    // The container keeps the line once the local reference is gone. mLines holds plain pointers
    // to the same nodes, so that _nextStep can move them up.
    mLines.push_back(mScroll->getContainer()->addChild(line));
    line->runAction(
        act::sequence(act::moveTo(player ? 0.1f : 0.2f, kLineHome), act::call({this, [this] { mAnimating = false; }})));
}

bool DlgConversation::onTouchBegan(const Touch& /*touch*/) {
    // The touch is claimed even when it is ignored, so it does not go on to what lies under the
    // dialog.
    if (mAnimating || isClosed()) return true;
    playClick();
    // With three lines, refresh shows the first, two touches bring the second and third, and the
    // next touch ends the conversation.
    if (mShown < std::ssize(mConversation.roles))
        _nextStep();
    else
        finish();
    return true;
}

void DlgConversation::finish() {
    // The guard keeps the notification to one per conversation, even if finish is reached again
    // after the close.
    if (isClosed()) return;
    post("kVCTowerConversationFinish");
    close();
}

void DlgDungeonBox::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("78");
    b.member("mBtnClose", mBtnClose).text("Close");
    b.member("mNodeItem", mNodeItem);
    b.member("mRect", mRect);
    b.member("mRebate", mRebate);
    b.action("onBtnClose", &DlgDungeonBox::onBtnClose);
}

void DlgDungeonBox::refresh() {
    // The first tower lesson keeps the close button and the layout's own heights. Otherwise the
    // name, the item and its frame all sit 20 lower, and a shown award leaves without a tap.
    const bool lesson = UserProxy::shared().lessonPart == LessonId::kFirstTower;
    const auto name = Label::create({}, kFont, kAwardNameSize);
    name->setPosition({320, lesson ? 566.0f : 546.0f});
    Label& nameLine = *addChild(name);
    if (!lesson) {
        for (Node* node : {mNodeItem, mRect}) node->setPositionY(node->getPosition().y - 20);
    }
    const bool shown = showAward(nameLine);
    // An empty award has nothing to fly away with, so it is closed by hand.
    const bool closable = lesson || !shown;
    mBtnClose->setVisible(closable);
    mBtnClose->setEnabled(closable);
    if (shown && !lesson) flyIntoBag(nameLine);

    const int rebate = DungeonsProxy::shared().curAward.money;
    mRebate->setVisible(rebate > 0);
    if (rebate > 0) mRebate->setString(tr("OpenBoxRebateTip", gTQCommaPrint(rebate)));
    // The guide moves on last, when the close button already has its final visibility and state.
    QNPlayerGuide::shared().nextStep();
}

void DlgDungeonBox::onBtnClose() {
    // Whether the guide points at the button is asked while the dialog is still open; the guide
    // itself moves on after the close.
    const bool guided = QNPlayerGuide::shared().pointsAt(*mBtnClose);
    Dialog::onBtnClose();
    if (guided) QNPlayerGuide::shared().nextStep();
}

// Just one kind of award is drawn: coins that come with a piece or an item are not mentioned here.
// When there is none, the name stays empty, no sound plays, and refresh offers the close button
// instead.
bool DlgDungeonBox::showAward(Label& name) {
    const TowerCurAward& award = DungeonsProxy::shared().curAward;
    if (award.equip) {
        const auto icon = EquipIcon::create();
        icon->setInfo(&*award.equip, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        icon->setPosition(kIconCorner);
        icon->setScale(0.26f);
        icon->setBtnPriority(priorityAhead(2));
        mNodeItem->addChild(icon);
        name.setString(formatText("[%s]", award.equip->getName()));
        name.setColor(EquipInfo::getNameColor(award.equip->templateId));
        mRect->setVisible(false);
    } else if (award.propId > 0) {
        const auto icon = ItemIcon::create(award.propId, false);
        icon->setPosition(kIconCorner);
        icon->setScale(0.87f);
        mNodeItem->addChild(icon);
        name.setString(formatText("[%s]", xmlPropInfo::getName(award.propId)));
        name.setColor(kItemNameColor);
        mRect->setVisible(false);
    } else if (award.coin > 0) {
        const auto coins = Sprite::create("choujiang_tongbi03.png");
        coins->setPosition({-5, -20});
        mNodeItem->addChild(coins);
        name.setString(gTQCommaPrint(award.coin));
    } else {
        return false;
    }
    // Coins keep their frame; a piece or an item brings its own.
    playSound("sound/fight_drop.mp3");
    return true;
}

// The end of the flight closes the dialog, which is why refresh hides the close button in this
// case. The name vanishes after 0.8 * gActionSpeed seconds, so a value of 2 gives 1.6 seconds.
void DlgDungeonBox::flyIntoBag(Label& name) {
    const float s = gActionSpeed;
    mNodeItem->setScale(kDropStartScale);
    mNodeItem->runAction(dropFlight({this, [this] { close(); }}));
    name.runAction(act::sequence(act::delay(0.8f * s), act::hide()));
}

void ViewEquipDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("NowGetEquip");
    b.member("mScrollView", mScrollView);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &ViewEquipDialog::onBtnClose);
}

// Four columns of 125 fill the width of 500. The last frame starts at 10 + 375 = 385 and ends at
// 485, inside the content.
void ViewEquipDialog::refresh() {
    fillLootGrid(*mScrollView, DungeonsProxy::shared().tower,
                 {.left = 10, .width = 500, .priority = priorityAhead(4), .taps = true});
}

} // namespace velmora
