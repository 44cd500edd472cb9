#include "game/view/tower/dialogs/TileDialogs.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/widgets/CheckBox.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

struct TileDialogsTest : ViewTest, Lifetime {
    int moves = 0;
    bool withChoice = false;

    TileDialogsTest() {
        observe(this, {"kVCTowerMoveTo"}, [this](const NotificationObserver& n) {
            ++moves;
            withChoice = !n.getObject().isEmpty();
        });
    }
    template <class T>
    static Ref<T> openOn(const char* name, TowerObjectType type, int param) {
        return &open<T>(name, TowerTileInfo{.x = 2, .y = 3, .type = type, .param = param});
    }
};

TEST_F(TileDialogsTest, AKeyCardShowsItsDoorAndADoorCardItsKeyWithoutAUseButton) {
    const struct {
        TowerObjectType type;
        const char *tip, *picture;
    } cases[] = {{TowerObjectType::Key, "KeyClickTip", "tower_door_2.png"},
                 {TowerObjectType::Door, "DoorClickTip", "tower_key_2.png"}};
    for (const auto& c : cases) {
        DlgDungeonItem::msShowUse = true;
        const auto card = openOn<DlgDungeonItem>("DlgDungeonItem", c.type, 2);
        EXPECT_FALSE(member<Button>(*card, "mBtnUse").isVisible());
        EXPECT_FALSE(member<Label>(*card, "mName").isVisible());
        EXPECT_EQ(member<Label>(*card, "mDetail").getString(), tr(c.tip));
        EXPECT_EQ(member<Button>(*card, "mBtnClose").getPosition().x, 320);
        const auto& other = member<Sprite>(*card, "mIcon2");
        EXPECT_TRUE(other.isVisible());
        EXPECT_EQ(other.getFrame().rect, SpriteFrameCache::shared().get(c.picture).rect) << c.picture;
        card->onBtnClose();
    }
    EXPECT_EQ(moves, 0);
}

TEST_F(TileDialogsTest, AnItemCardTakesItsUseButtonFromTheOpenerAndUsingItWalksThere) {
    DlgDungeonItem::msShowUse = false;
    const auto gem = openOn<DlgDungeonItem>("DlgDungeonItem", TowerObjectType::Gem, 1);
    EXPECT_FALSE(member<Button>(*gem, "mBtnUse").isEnabled());
    EXPECT_EQ(member<Label>(*gem, "mName").getString(), tr("PVEDefGem"));
    EXPECT_FALSE(member<Sprite>(*gem, "mIcon2").isVisible());
    gem->onBtnClose();

    DlgDungeonItem::msShowUse = true;
    const auto box = openOn<DlgDungeonItem>("DlgDungeonItem", TowerObjectType::Box, 2);
    EXPECT_TRUE(member<Button>(*box, "mBtnUse").isEnabled());
    box->onBtnUse();
    EXPECT_TRUE(box->isClosed());
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(withChoice);
}

TEST_F(TileDialogsTest, TickingNeverAgainStoresThePotionTipAsOffWhicheverButtonCloses) {
    const struct {
        bool tick, use, tipAfter;
    } cases[] = {{true, true, false}, {true, false, false}, {false, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        DungeonsProxy::saveEatHPTip(!c.tipAfter);
        const auto warning = openOn<DlgDungeonHP>("DlgDungeonHP", TowerObjectType::Potion, 1);
        warning->getCheckBox().select(c.tick);
        if (c.use)
            warning->onBtnUse();
        else
            warning->onBtnClose();
        EXPECT_TRUE(warning->isClosed());
        EXPECT_EQ(DungeonsProxy::isEatHPTip(), c.tipAfter) << c.tick << c.use;
    }
    EXPECT_EQ(moves, 2);
}

} // namespace
} // namespace velmora
