#include "game/view/stage/HelperContent.h"

#include <algorithm>
#include <set>

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/stage/HelperItem.h"

namespace velmora {

LAYOUT_CLASS(HelperContent);

namespace {

constexpr float kTitleFontSize = 30;
constexpr Color kTitleColor{211, 148, 105};
constexpr float kListWidth = 640;

struct LessonHelper {
    int gid, level, pay, atk, def;
};
constexpr LessonHelper kLessonHelpers[] = {
    {2, 2, 0, 13, 11}, {5, 9, 0, 14, 13}, {6, 6, 0, 16, 13}, {13, 3, 20, 13, 12}};

} // namespace

HelperRows helperRows(const std::vector<FriendInfo>& list, int selfGid) {
    HelperRows rows;
    std::set<int> friends;
    for (const FriendInfo& helper : list)
        if (!helper.isStranger) {
            friends.insert(helper.gid);
            rows.friends.push_back(helper);
        }
    for (const FriendInfo& helper : list)
        if (helper.isStranger && helper.gid != selfGid && !friends.contains(helper.gid))
            rows.strangers.push_back(helper);
    return rows;
}

std::vector<FriendInfo> lessonHelpers(const std::string& language) {
    static const std::array<const char*, 4> kEnglish{"Bram", "Ysolde", "Corwin", "Maelis"},
        kTraditional{"布朗", "伊索德", "柯溫", "梅莉絲"}, kOther{"布朗", "伊索德", "柯温", "梅莉丝"};
    const auto& names = language == "en_us" ? kEnglish : language == "zh_tw" ? kTraditional : kOther;
    std::vector<FriendInfo> helpers;
    for (std::size_t i = 0; i < std::size(kLessonHelpers); ++i) {
        const LessonHelper& row = kLessonHelpers[i];
        helpers.push_back({.gid = row.gid,
                           .name = names[i],
                           .avatar = 1,
                           .sex = Sex::Male,
                           .level = row.level,
                           .pay = row.pay,
                           .atk = row.atk,
                           .def = row.def,
                           .isStranger = true});
    }
    std::stable_sort(helpers.begin(), helpers.end());
    return helpers;
}

Ref<HelperContent> HelperContent::create() {
    return layout::create<HelperContent>();
}

void HelperContent::bind(layout::Binder& b) {
    b.member("mScrollView", mScrollView);
}

void HelperContent::onLoaded() {
    observe(this, {"DungeonGetHelperList"}, &HelperContent::refresh);
    observe(this, {"BuyEnergy"}, &HelperContent::_enableAll);
    // A refused start frees the chosen row, so that the same companion can be chosen again.
    observe(this, {kNetError}, [this](const NotificationObserver& seen) {
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        if (error && error->cmd == "DungeonStart") _enableAll();
    });
    VisibleRect::scrollViewSizse(mScrollView);
    if (UserProxy::shared().inLesson()) {
        DungeonsProxy::shared().helperList = lessonHelpers(gGetDeviceLanguage());
        refresh();
        QNPlayerGuide::shared().nextStep();
    } else {
        dungeonGetHelperList();
    }
}

// Built from the bottom up: the wanderers and their title, then the divider, the friends and theirs.
void HelperContent::refresh() {
    Node& list = *mScrollView->getContainer();
    list.removeAllChildren();
    mRows.clear();
    const HelperRows rows = helperRows(DungeonsProxy::shared().helperList, UserProxy::shared().user.gid);
    float y = _addTitle(list, "Stranger", _addRows(list, rows.strangers, 0));
    if (!rows.friends.empty()) {
        const Ref<Sprite> divider = Sprite::create("vip_jindulan.png");
        divider->setPosition({VisibleRect::center().x, y});
        list.addChild(divider);
        y = _addTitle(list, "Friend",
                      _addRows(list, rows.friends, y + divider->getContentSize().height + kDividerAfter));
    }
    const Size view = mScrollView->getViewSize();
    mScrollView->setContainerSize({kListWidth, y});
    mScrollView->setContentOffset({0, view.height - y});
    if (UserProxy::shared().inLesson()) mScrollView->setDraggable(false);
}

float HelperContent::_addRows(Node& list, const std::vector<FriendInfo>& helpers, float y) {
    for (const FriendInfo& helper : helpers) {
        const Ref<HelperItem> row = HelperItem::create(helper);
        row->setPosition({0, y});
        row->setTarget({this, &HelperContent::_itemClick});
        mRows.push_back(list.addChild(row));
        y += kRowHeight;
    }
    return y;
}

float HelperContent::_addTitle(Node& list, const std::string& key, float y) {
    const Ref<Label> title = Label::create(tr(key));
    title->setFontSize(kTitleFontSize);
    title->setColor(kTitleColor);
    const float height = title->getContentSize().height;
    title->setPosition({VisibleRect::center().x, y + kTitleGap + height / 2});
    list.addChild(title);
    return y + kTitleGap + height + kTitleAfter;
}

// The chosen row stays disabled while its start is on its way, so that a second tap cannot send it again.
void HelperContent::_itemClick(HelperItem& chosen) {
    for (HelperItem* row : mRows) row->select(row != &chosen);
    TowerInfo& tower = DungeonsProxy::shared().tower;
    tower.helper = chosen.getHelper();
    if (gCheckEnergy(DungeonsProxy::shared().getCurNodeInfo().energy)) dungeonStart(tower.stageId, tower.helper.gid);
}

void HelperContent::_enableAll() {
    for (HelperItem* row : mRows) row->select(true);
}

} // namespace velmora
