/*
 * Checks the log of timed finds, the bag that they fill and the text of a log line. The tests
 * queue events in the shared HookProxy, fix the device clock and run frames; a find that has come
 * due moves from the waiting events to the played ones, gets a line in the log and, if unmarked
 * and the bag has room, enters the bag. Time stands still between clock settings, so each test
 * decides exactly what is due.
 */
#include "game/view/hook/SpriteHook.h"

#include "engine/base/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/hook/HookProxy.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/hook/HookLog.h"
#include "game/view/hook/SpriteHookPackage.h"
#include "game/widgets/RichText.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

constexpr std::int64_t kServerNow = 1'767'607'200; // 2026-01-05 10:00:00
constexpr int kOre = 8000;

// Each find brings two pieces of the same item, so one find that is added raises getAllCount by 2.
// The flag marks a find as already in the bag.
HookEventInfo itemFind(std::int64_t time, bool inBag = false) {
    return {.time = time, .kind = HookEventKind::Prop, .subId = 1, .prop = {kOre, 2}, .inBag = inBag};
}

struct SpriteHookTest : ViewTest {
    SpriteHookTest() {
        hook.bagMax = 50;
        GlobalProxy::shared().serverTime = kServerNow;
        setDeviceClock(kServerNow);
    }
    ~SpriteHookTest() override { forgiveFamilyPictures(); }

    // The clock returns the same copied value until it is set again, however many frames run.
    static void setDeviceClock(std::int64_t now) {
        World::shared().setClock([now] { return static_cast<double>(now); });
    }
    // All the log's lines, one text each.
    static std::vector<std::string> lines(SpriteHook& dialog) {
        std::vector<std::string> texts;
        for (const Ref<Node>& line : dialog.getLog()->getLines()) {
            std::string text;
            collectText(*line, text);
            texts.push_back(text);
        }
        return texts;
    }
    // Collects depth first, a label's own text before that of its children, so a line made of
    // several labels reads as one string.
    static void collectText(const Node& node, std::string& text) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) text += label->getString();
        for (const auto& child : node.getChildren()) collectText(*child, text);
    }
    static int linesContaining(SpriteHook& dialog, const std::string& part) {
        const auto all = lines(dialog);
        return static_cast<int>(
            std::ranges::count_if(all, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    HookProxy& hook = HookProxy::shared();
};

TEST_F(SpriteHookTest, FindsComeDueByTheServersClockNotTheDevicesOwn) {
    // The device runs an hour fast; the second find is due a second after the server's now.
    constexpr std::int64_t kDeviceNow = kServerNow + 3600;
    GlobalProxy& global = GlobalProxy::shared();
    // These two values pair a server time with the device time at which it arrived. The server's
    // now is then kServerNow + (device clock - kDeviceNow), which starts at exactly kServerNow. By
    // the device's clock alone both finds would be due at once.
    global.replyTime = kServerNow;
    global.receivedAt = kDeviceNow;
    setDeviceClock(kDeviceNow);
    hook.events = {itemFind(kServerNow), itemFind(kServerNow + 1)};
    auto& dialog = open<SpriteHook>("SpriteHook");
    frames(1);
    EXPECT_EQ(hook.playedEvents.size(), 1u);
    EXPECT_EQ(hook.events.size(), 1u);
    EXPECT_EQ(hook.getAllCount(), 2);
    EXPECT_EQ(linesContaining(dialog, "[2026-01-05 10:00:00]"), 1);
    EXPECT_EQ(linesContaining(dialog, "(00:00:01)"), 1); // the wait for the next one, as every timer reads

    setDeviceClock(kDeviceNow + 1); // the server's clock follows
    frames(2);
    EXPECT_EQ(hook.playedEvents.size(), 2u);
    EXPECT_EQ(hook.getAllCount(), 4);
}

TEST_F(SpriteHookTest, AMarkedFindIsToldButNotAddedAndAFullBagSaysSo) {
    // The first find is marked and adds nothing; the second adds its 2 pieces although the limit
    // is 1, because fullness is judged by what the bag held before.
    hook.events = {itemFind(kServerNow - 2, true), itemFind(kServerNow - 1)};
    hook.bagMax = 1;
    auto& dialog = open<SpriteHook>("SpriteHook");
    frames(1);
    EXPECT_EQ(hook.getAllCount(), 2); // the second fitted while the bag was still empty
    EXPECT_EQ(linesContaining(dialog, "@: "), 2);

    hook.events = {itemFind(kServerNow)};
    frames(1);
    EXPECT_EQ(hook.getAllCount(), 2);
    // A stretch of eight bytes from inside the text is enough to recognise the message, without
    // relying on how its start is shown.
    EXPECT_EQ(linesContaining(dialog, tr("hook_bagfull").substr(2, 8)), 1);
    EXPECT_TRUE(find(dialog, "mBagFull")->isVisible());
}

TEST_F(SpriteHookTest, ReopeningTellsTheLatestTenAgainWithoutAddingThem) {
    // All twelve times lie 100 to 89 seconds in the past, so nothing is left waiting when the
    // dialog opens.
    for (int i = 0; i < 12; ++i) hook.events.push_back(itemFind(kServerNow - 100 + i));
    open<SpriteHook>("SpriteHook").close();
    frames(1);
    // The count is taken after the first telling, so that the reopened dialog is held to that
    // value and not to a fixed number.
    const int count = hook.getAllCount();
    auto& again = open<SpriteHook>("SpriteHook");
    frames(1);
    EXPECT_EQ(hook.playedEvents.size(), 10u);
    EXPECT_EQ(linesContaining(again, "@: "), 10);
    EXPECT_EQ(hook.getAllCount(), count);
}

TEST_F(SpriteHookTest, TheLuckyHoursEndOnTheSecond) {
    hook.dropEndTime = kServerNow + 2;
    auto& dialog = open<SpriteHook>("SpriteHook");
    frames(1);
    EXPECT_EQ(dialog.mLuckyTime->getString(), "00:00:02");
    // The end is exclusive: with 2 seconds left the timer runs, and with 0 left the hours are
    // already over.
    setDeviceClock(kServerNow + 2);
    frames(1);
    EXPECT_EQ(dialog.mLuckyTime->getString(), tr("NotEnable"));
    EXPECT_EQ(dialog.mLuckyTime->getColor(), (Color{255, 0, 0}));
}

TEST(HookPanel, RowsOfFiveWhateverTheItemCounts) {
    // The first row makes 140 and each further row adds 120: 6 entries need two rows, 260, and 11
    // need three, 380. An empty panel keeps a height of 100.
    const std::pair<int, float> cases[] = {{0, 100}, {1, 140}, {5, 140}, {6, 260}, {11, 380}};
    for (const auto& [entries, height] : cases) EXPECT_EQ(hookPanelHeight(entries), height) << entries;
}

TEST_F(SpriteHookTest, TheLogsLineCarriesTheFindInItsOwnColour) {
    HookEventInfo piece{.time = kServerNow, .kind = HookEventKind::Equip, .subId = 2};
    piece.equip = {.id = 7, .templateId = 11020101};
    piece.equip.loadBaseInfo();
    const Color color = piece.equip.getNameColor();
    const std::string line = hookEventLine(piece);
    EXPECT_TRUE(line.starts_with("@: |255|0|128|")) << line;
    EXPECT_NE(line.find(formatText("[%s]|%d|%d|%d", piece.equip.getName(), color.r, color.g, color.b)),
              std::string::npos)
        << line;
    EXPECT_NE(hookEventLine(itemFind(kServerNow)).find("]|0|255|0"), std::string::npos);
    // Every run is whole: four pieces each.
    EXPECT_EQ((std::ranges::count(line, '|') + 1) % 4, 0) << line;
}

TEST_F(SpriteHookTest, APieceInTheBagShowsItselfAfterTheBagIsReplaced) {
    EquipInfo first{.id = 1, .templateId = 11020101}, second{.id = 2, .templateId = 12030111};
    first.loadBaseInfo();
    second.loadBaseInfo();
    hook.normalEquips = {first};
    auto& bag = open<SpriteHookPackage>("SpriteHookPackage");
    std::vector<std::string>& screens = recordScreens();
    // A sync brings another piece into the place that the icon was drawn for.
    hook.normalEquips = {second};
    EquipIcon* icon = nullptr;
    for (const auto& child : bag.mScroll->getContainer()->getChildren())
        if (auto* found = dynamic_cast<EquipIcon*>(child.get())) icon = found;
    ASSERT_NE(icon, nullptr);
    icon->onBtnClick();
    EXPECT_EQ(screens, std::vector<std::string>{"AwardEquipDialog"});
    ASSERT_TRUE(icon->getInfo());
    // The click must lead to the piece that was drawn, id 1, so the icon can't look its piece up
    // again by its place in the bag, where id 2 now is.
    EXPECT_EQ(icon->getInfo()->id, 1);
    const auto* shown = Framework::shared().getTopDialog();
    // The screen may only have been recorded and not opened, so the dialog's own data is checked
    // just when it is really on top.
    if (shown && shown->getName() == "AwardEquipDialog") {
        EXPECT_EQ(shown->getUserData().as<EquipInfo>().id, 1);
    }
}

} // namespace
} // namespace velmora
