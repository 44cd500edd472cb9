/*
 * Checks the menu's icon grid, its badges and its settings dialog. The grid arithmetic is tested
 * on plain numbers first; the fixture then loads the layout into the dialog layer and expects the
 * same positions there. Game state goes straight into the shared proxies before a view is built,
 * and a posted notification stands for the server answer that makes an open view redraw. The
 * settings tests tap boxes, then compare the stored keys and audio volumes after saving with those
 * after closing.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/menu/MenuGrid.h"
#include "game/view/menu/MenuScene.h"
#include "game/view/menu/MenuSceneContent.h"
#include "game/view/menu/SettingDialog.h"
#include "game/widgets/Badges.h"
#include "game/widgets/CheckBox.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

using S = SettingSwitch;

// Columns start at x 98 and stand 148 apart, four to a row; y grows upward, so the last row lies
// at 0. With 18 cells the last has index 17, and 17 % 4 = 1 puts it at 98 + 148. Extra height is
// shared by the rows: 320 / 5 adds 64 to 135.
TEST(MenuGrid, TheLastRowIsLeftAlignedAndCellsShareTheExtraHeight) {
    const struct {
        int shown;
        float extra;
        int rows;
        float cellHeight;
        Vec2 last;
    } cases[] = {{18, 0, 5, 135, {98 + 148, 0}},
                 {19, 0, 5, 135, {98 + 2 * 148, 0}},
                 {16, 0, 4, 135, {98 + 3 * 148, 0}},
                 {19, 320, 5, 135 + 64, {98 + 2 * 148, 0}}};
    for (const auto& c : cases) {
        const MenuGrid grid = MenuGrid::of(c.shown, c.extra);
        EXPECT_EQ(grid.rows, c.rows) << c.shown;
        EXPECT_FLOAT_EQ(grid.cellHeight, c.cellHeight);
        EXPECT_EQ(grid.captionAt(c.shown - 1), c.last) << c.shown;
        EXPECT_EQ(grid.captionAt(0), (Vec2{98, (c.rows - 1) * c.cellHeight}));
        EXPECT_EQ(grid.buttonAt(0).y - grid.captionAt(0).y, 69);
        EXPECT_EQ(grid.contentSize(), (Size{640, c.rows * c.cellHeight}));
    }
}

struct MenuTest : ViewTest {
    ~MenuTest() override { forgiveFamilyPictures(); }

    // The layer holds the node once it is added, which keeps the returned reference usable after
    // the local handle is gone. A further call adds another grid beside the first.
    static MenuSceneContent& grid() {
        const auto node = layout::load("MenuSceneContent").as<MenuSceneContent>();
        Framework::shared().getLayerDialog()->addChild(node);
        return *node;
    }
    static SettingDialog& settings() { return open<SettingDialog>("SettingDialog"); }
    static void toggle(SettingDialog& dialog, S which) {
        CheckBox& box = *dialog.getBox(which);
        tap(middleOf(box));
    }
};

// A hidden entry gives up its cell and the later ones move forward. With sharing, three entries
// stand in the fifth row; without it, two, so the content stays five rows high in both cases.
TEST_F(MenuTest, WithoutSharingTheBottomRowHoldsReforgeAndMerge) {
    const struct {
        int facebook;
        std::vector<MenuEntry> bottom;
    } cases[] = {{0, {MenuEntry::Reforge, MenuEntry::Merge}},
                 {1, {MenuEntry::Forge, MenuEntry::Reforge, MenuEntry::Merge}}};
    for (const auto& c : cases) {
        UserProxy::shared().facebook = c.facebook;
        MenuSceneContent& content = grid();
        EXPECT_EQ(content.getButton(MenuEntry::Share)->isVisible(), c.facebook > 0);
        EXPECT_FALSE(content.getButton(MenuEntry::Forum)->isVisible());
        EXPECT_FALSE(content.getCaption(MenuEntry::CDKey)->isVisible());
        for (int column = 0; column < std::ssize(c.bottom); ++column) {
            const Label& caption = *content.getCaption(c.bottom[column]);
            EXPECT_EQ(caption.getPosition(), (Vec2{98 + 148.0f * column, 0}));
            EXPECT_EQ(caption.getAnchorPoint(), (Vec2{0.5f, 0}));
        }
        EXPECT_EQ(content.getContentSize(), (Size{640, 5 * 135}));
    }
}

TEST_F(MenuTest, TheDailyBadgeTurnsRedOnceATaskCanBeClaimedAndActivityHidesTheEventMark) {
    GlobalProxy& global = GlobalProxy::shared();
    global.eventNew = true;
    global.dailyTasks = {};
    EXPECT_FALSE(grid().mNumDaily->isVisible());
    global.dailyTasks = {{.type = 1, .progress = 0, .target = 5}};
    MenuSceneContent& open = grid();
    EXPECT_TRUE(open.mNumDaily->isVisible());
    EXPECT_TRUE(showsPicture(*open.mNumDaily->mBg, "greendot.png"));
    // One finished task is enough for red, though the first still stands at 0 of 5. The proxy
    // changes before the notification, because the redraw reads it.
    global.dailyTasks.push_back({.type = 1, .progress = 5, .target = 5});
    post("GetDailyTaskReward");
    EXPECT_TRUE(showsPicture(*open.mNumDaily->mBg, "xinxi_tishi01.png"));

    recordScreens();
    EXPECT_TRUE(open.mNumEvent->isVisible());
    open.onBtnActivity();
    EXPECT_FALSE(open.mNumEvent->isVisible());
    EXPECT_THAT(asked, testing::ElementsAre("ActivityDialog"));
}

TEST_F(MenuTest, AFreshDeviceHasEveryBoxTickedButTheCaptions) {
    SettingDialog& dialog = settings();
    for (int i = 0; i < kSettingSwitchCount; ++i)
        EXPECT_EQ(dialog.getBox(static_cast<S>(i))->getIsSelect(), static_cast<S>(i) != S::Caption) << i;
}

TEST_F(MenuTest, SavingStoresTheInvertedSwitchesAndSetsTheVolumesAtOnce) {
    SettingDialog& dialog = settings();
    toggle(dialog, S::Music);
    toggle(dialog, S::EatHPTip);
    dialog.onBtnSave();
    const Settings& stored = Settings::shared();
    EXPECT_TRUE(stored.getBool(kMusicMutedKey));
    // This switch is stored in its own sense, unlike the muted key: an unticked box gives false.
    // The default of true makes a missing key fail here.
    EXPECT_FALSE(stored.getBool("HPTip", true));
    EXPECT_EQ(Audio::shared().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(Audio::shared().getEffectsVolume(), 1);
    for (const char* key : {"sound", "caption", "PushEnergyFull", "PushFreeLottery", "PushFridayMeet", "PushDailyTask",
                            "PushPowerFull", "PushWorldboss"})
        EXPECT_TRUE(stored.has(key)) << key; // unchanged ones are written too
    // The caption box was left unticked, and its inverse is what gets stored.
    EXPECT_TRUE(stored.getBool("caption"));
    EXPECT_TRUE(dialog.isClosed());

    // A newly opened dialog takes its ticks from the stored keys, so the music box starts unticked
    // and one tap turns it on again.
    SettingDialog& again = settings();
    EXPECT_FALSE(again.getBox(S::Music)->getIsSelect());
    toggle(again, S::Music);
    again.onBtnSave();
    EXPECT_FALSE(stored.getBool(kMusicMutedKey));
    EXPECT_FLOAT_EQ(Audio::shared().getBackgroundMusicVolume(), kMusicVolume);
}

TEST_F(MenuTest, ClosingDropsTheToggledBoxes) {
    // Read before the dialog opens, so the last check compares with the volume in force rather
    // than with a fixed number.
    const float effects = Audio::shared().getEffectsVolume();
    SettingDialog& dialog = settings();
    toggle(dialog, S::Sound);
    toggle(dialog, S::PushWorldboss);
    EXPECT_FALSE(dialog.getBox(S::Sound)->getIsSelect());
    dialog.onBtnClose();
    EXPECT_FALSE(Settings::shared().has("sound"));
    EXPECT_FALSE(Settings::shared().has("PushWorldboss"));
    EXPECT_EQ(Audio::shared().getEffectsVolume(), effects);
}

} // namespace
} // namespace velmora
