/*
 * Builds the list of daily goals and carries out what each row's button asks for. A refresh throws
 * the rows away and makes new ones from the shared goal list, each with its own copy of a goal and
 * a pointer back to the dialog. A tap travels from the row to the dialog, which either asks the
 * server for the reward or leads to the place where the goal is done. Server replies come back as
 * notifications that refresh the list, so no row is patched in place.
 */
#include "game/view/task/DailyTaskDialog.h"

#include <cmath>

#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/net/task/TaskCommands.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/home/MainMenu.h"
#include "game/view/shop/DlgBuyCoin.h"
#include "game/view/stage/EliteScene.h"
#include "game/view/task/TaskRules.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(DailyTaskDialog);
LAYOUT_CLASS(DailyTaskItem);

namespace {

constexpr Vec2 kLeftMiddle{0, 0.5f};
constexpr float kAfterPicture = 5, kAfterLabel = 10, kIconY = -15, kAfterReward = 5;
constexpr int kIconDepth = 1;
const Color kGoalColor{255, 255, 169}, kCountColor{225, 225, 225}, kClaimedColor{201, 181, 165};

// Goal types by what their Go button does.
enum GoalType {
    kClearStages = 1,
    kElite = 2,
    kSpecial = 3,
    kArena = 4,
    kEnhance = 5,
    kRecast = 6,
    kBuyCoins = 7,
    kIdentify = 8,
    kTrain = 9,
    kProficiency = 10,
};

// The tab is set before the state changes, so that the main menu's static choice is already in
// place when the new screen is built. The dialog is not used again after it closes.
void enterState(DailyTaskDialog& dialog, int tab, const char* state) {
    dialog.close();
    MainMenu::msCurBtn = tab;
    Framework::shared().changeState(state);
}

} // namespace

Ref<DailyTaskItem> DailyTaskItem::create() {
    return layout::create<DailyTaskItem>();
}

void DailyTaskItem::bind(layout::Binder& b) {
    b.member("mBg", mBg);
    b.member("mTaskIcon", mTaskIcon);
    b.member("mTask", mTask);
    b.member("mRewardTitle", mRewardTitle).text("Award");
    b.member("mTaskCount", mTaskCount);
    b.member("mClaimed", mClaimed);
    b.member("mBtnGo", mBtnGo);
    b.member("mNodeReward", mNodeReward);
    b.member("mNodeGray", mNodeGray);
    b.action("onBtnGo", &DailyTaskItem::onBtnGo);
    // The widgets can be used only from here on, since the calls above fill in the members.
    mTask->setColor(kGoalColor);
    mRewardTitle->setColor(kGoalColor);
    mTaskCount->setColor(kCountColor);
    mClaimed->setColor(kClaimedColor);
    mBtnGo->setTitle(tr("Go"));
}

// Settles the row's look in a fixed order: claimed or expired first, then claimable, then open. A
// goal that is both claimed and claimable therefore shows as claimed and has no button.
void DailyTaskItem::setTaskInfo(const DailyTask& goal, ScrollView& scroll) {
    mGoal = goal;
    mBtnGo->setScrollView(&scroll);
    mTaskIcon->setFrame(goal.getIconName());
    mTask->setString(goal.getDesc());
    // A timed goal shows its hours in place of progress: a start of 12 and an end of 14 read
    // 12:00~14:00.
    mTaskCount->setString(goal.isTimed() ? formatText("%d:00~%d:00", goal.claimStart, goal.claimEnd)
                                         : groupedRatio(goal.progress, goal.target));
    // The grey cover and the visibility flags are reset first, so that a second call on the same
    // row does not keep the look of the earlier goal.
    mNodeGray->removeAllChildren();
    mClaimed->setVisible(false);
    mBtnGo->setVisible(true);
    if (goal.claimed || goal.expired()) {
        // A failed creation only leaves out the grey cover; the button is still hidden and the
        // status text still shown.
        if (const Ref<KVGraySprite> gray = KVGraySprite::create("daily_task_bg.png")) {
            gray->setScale(kGrayScale);
            mNodeGray->addChild(gray);
        }
        mBtnGo->setVisible(false);
        mClaimed->setVisible(true);
        mClaimed->setString(tr(goal.claimed ? "Claimed" : "Expired"));
    } else if (goal.canClaim()) {
        mBg->setImage("daily_task_reward.png");
        mBtnGo->setTitle(tr("Claim"));
    } else {
        mBg->setImage("daily_task_bg.png");
        mBtnGo->setTitle(tr("Go"));
        // A timed goal that can't be claimed at the moment has nowhere to lead to, so it gets no
        // button.
        mBtnGo->setVisible(!goal.isTimed());
    }
    // The reward line starts after the measured title, whose width depends on the translated text:
    // a title at 100 that is 60 wide puts it at 165.
    mNodeReward->setPositionX(mRewardTitle->getPosition().x + mRewardTitle->getContentSize().width + kAfterReward);
    _buildReward(scroll);
}

// Lays the rewards out from left to right with x as the running edge. Each piece is placed at x
// and then moves it on by its width and gap, so the order of the calls is the order on screen.
// Amounts of zero are left out.
void DailyTaskItem::_buildReward(ScrollView& scroll) {
    mNodeReward->removeAllChildren();
    float x = 0;
    const auto add = [&](const Ref<Node>& node, float width, float gap) {
        node->setAnchorPoint(kLeftMiddle);
        node->setPosition({x, 0});
        x += width + gap;
        mNodeReward->addChild(node);
    };
    const auto label = [&](const std::string& text) {
        const Ref<Label> made = Label::create(text, kDefaultFont, kLineFontSize);
        add(made, made->getContentSize().width, kAfterLabel);
    };
    // The gap after a picture is smaller than the one after its text, which keeps the pairs apart.
    // From x 0, a picture 30 wide puts its text at 35, and a text 40 wide puts the next picture at
    // 85.
    const auto amount = [&](const char* picture, const std::string& text) {
        const Ref<Sprite> icon = Sprite::create(picture);
        add(icon, std::round(icon->getContentSize().width), kAfterPicture);
        label(text);
    };
    const MultiReward& reward = mGoal.reward;
    if (reward.coin >= 1) amount("icon_coin.png", formatText("x %d", reward.coin));
    if (reward.money > 0) amount("icon_money.png", formatText("x %d", reward.money));
    if (reward.energyFull > 0) amount("icon_energy.png", formatText("+%d", reward.energyFull));
    for (const auto& [id, count] : reward.props) {
        const Ref<ItemIcon> icon = ItemIcon::create(id, false);
        icon->setScale(kIconScale);
        icon->setPosition({x, kIconY});
        icon->mBtn->setScrollView(&scroll);
        mNodeReward->addChild(icon, kIconDepth);
        // Item icons are drawn at 0.3 of their size, so the scaled width counts here. An icon 100
        // wide at x 0 moves the edge to 35, where its count begins.
        x = std::round(x + kAfterPicture + kIconScale * icon->getContentSize().width);
        label(formatText("x %d", count));
    }
}

void DailyTaskItem::onBtnGo() {
    if (!mTarget) return;
    // Asks the same questions as the row's look, again at the moment of the tap, so a goal that
    // has since expired is not sent as a claim.
    if (mGoal.canClaim() && !mGoal.claimed && !mGoal.expired())
        mTarget->_getRewardClick(mGoal);
    else
        mTarget->_goClick(mGoal);
}

void DailyTaskDialog::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mScrollView", mScrollView);
    b.member("mTitle", mTitle).text("DailyTask");
    b.member("mDesc", mDesc).text("DailyTaskDesc");
    b.action("onBtnClose", &DailyTaskDialog::onBtnClose);
}

void DailyTaskDialog::onLoaded() {
    SpriteFrameCache::shared().addSheet("dailytask.plist");
    observe(this, {"GetDailyTaskReward"}, [this] {
        showToast(tr("OperationSuccess"));
        refresh();
    });
    // These replies can come while the dialog is open, because some goals are done in popups or
    // through notifications that leave it on screen.
    observe(this, {"Train", "GemFactoryIdentify", "GemFactoryIdentifyAll", "BuyCoin", "UpgradeProficiency"},
            &DailyTaskDialog::refresh);
}

void DailyTaskDialog::refresh() {
    // The scroll position is read before the rows go and the container is resized, so that a
    // refresh after a claim can bring the player back to the same place.
    const float remembered = mScrollView->getContentOffset().y;
    Node& container = *mScrollView->getContainer();
    container.removeAllChildren();
    Node* rows = container.addChild(Node::create());

    const std::vector<DailyTask> ordered = tasks::dailyOrder(GlobalProxy::shared().dailyTasks);
    float y = 0;
    for (const DailyTask& goal : ordered) {
        const Ref<DailyTaskItem> row = DailyTaskItem::create();
        row->setTarget(this);
        row->setTaskInfo(goal, *mScrollView);
        row->setPosition({0, y});
        rows->addChild(row);
        // Row n stands at n × 131, which leaves a gap of 10 between rows 121 high.
        y += kRowStep;
    }
    const float height = tasks::dailyContentHeight(static_cast<int>(ordered.size()));
    // The new size is set before the offset, which is worked out from the same height.
    mScrollView->setContainerSize({DailyTaskItem::kSize.width, height});
    mScrollView->setContentOffset({0, tasks::dailyOffset(mScrollView->getViewSize().height, height, remembered)});
}

// Nothing changes on screen yet: the GetDailyTaskReward notification brings the toast and the new
// list.
void DailyTaskDialog::_getRewardClick(const DailyTask& goal) {
    getDailyTaskReward(goal.type);
}

void DailyTaskDialog::_goClick(const DailyTask& goal) {
    playClick();
    switch (goal.type) {
    case kClearStages: return enterState(*this, static_cast<int>(MainTab::Pve), "BigMapScene");
    case kElite:
        // The elite screen reads its stage from a static member, so the furthest one is set before
        // the change of state.
        EliteScene::msCurStage = DungeonsProxy::shared().eliteMax;
        return enterState(*this, MainMenu::kNoTab, "EliteScene");
    case kSpecial: return enterState(*this, MainMenu::kNoTab, "SpecialSelectScene");
    case kArena: return enterState(*this, static_cast<int>(MainTab::Pvp), "ChallengeScene");
    case kEnhance:
    case kRecast: return enterState(*this, static_cast<int>(MainTab::Equip), "PacketScene");
    case kBuyCoins:
        // The popup is opened by name and takes no arguments here, so its content is set up
        // beforehand.
        DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, tr("BuyCoin"), 0);
        return Framework::shared().popup("DlgBuyCoin");
    case kIdentify: return Framework::shared().popup("IdentifyGemDialog");
    // Training and proficiency are only announced, and the dialog stays open at this point.
    case kTrain: return post("OpenTrain");
    case kProficiency: return post("OpenProficiency");
    // A goal of an unlisted type only plays the click.
    default: return;
    }
}

} // namespace velmora
