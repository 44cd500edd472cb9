/*
 * Checks how a piece of equipment is drawn, by the full icon from its data and by the simpler
 * image from an id and an evolve level. The same icon is drawn several times over, and the
 * children of its holder nodes are counted to show that nothing of an earlier drawing is left.
 * Tests that tap the icon or let its movie run first add it to the dialog layer, because a newly
 * created icon belongs to no scene.
 */
#include "game/view/equip/EquipIcon.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/view/equip/EquipImage.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

constexpr int kWhiteHelm = 11000111, kGoldHelm = 13000111, kGreenHelm = 15000111;

struct EquipIconTest : ViewTest {
    ~EquipIconTest() override { forgiveFamilyPictures(); }

    // Returns a piece by value with its base info already loaded, so a test can change holes, gems
    // or affixes without touching another test's piece.
    static EquipInfo piece(int templateId, int evolveLevel = 0) {
        EquipInfo equip{.id = 1, .templateId = templateId, .evolveLevel = evolveLevel};
        equip.loadBaseInfo();
        return equip;
    }
    // Asks for the four holes 0 to 3. A hole that was drawn without a socket gives null and is not
    // counted.
    static int socketCount(const EquipIcon& icon) {
        int count = 0;
        for (int hole = 0; hole < 4; ++hole) count += icon.getSocket(hole) != nullptr;
        return count;
    }
    // 0 none, 1 motes, 2 and 3 the auras, as the holders show them.
    static int shownTier(const Node& upper, const Node& lower) {
        // A filled upper holder means tier 3, whatever the lower one contains. Otherwise the first
        // child of the lower holder decides: a particle system is tier 1, anything else tier 2,
        // and no child tier 0.
        if (!upper.getChildren().empty()) return 3;
        if (lower.getChildren().empty()) return 0;
        return dynamic_cast<const ParticleSystem*>(lower.getChildren().front().get()) ? 1 : 2;
    }
};

TEST(EquipTier, GreenPiecesClimbSlowerThanTheOthers) {
    // A green piece is still at tier 0 at level 2, reaches 1 by level 3, 2 by level 5 and 3 by
    // level 7, and stays there at 9. For the other qualities shown the tier equals the level, so
    // gold at 2 gives 2, but levels outside the range, such as 4 or -1, give 0.
    const struct {
        EquipQuality quality;
        int level, tier;
    } cases[] = {{EquipQuality::Green, 2, 0},  {EquipQuality::Green, 3, 1},  {EquipQuality::Green, 5, 2},
                 {EquipQuality::Green, 7, 3},  {EquipQuality::Green, 9, 3},  {EquipQuality::Gold, 2, 2},
                 {EquipQuality::Orange, 3, 3}, {EquipQuality::Orange, 4, 0}, {EquipQuality::White, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(evolveTier(c.quality, c.level), c.tier) << c.level;
}

TEST_F(EquipIconTest, TheFirstQualityIsBlueOnlyWithAnAffix) {
    const auto icon = EquipIcon::create();
    EquipInfo plain = piece(kWhiteHelm);
    icon->setInfo(&plain, false, EquipDetailType::Info, EquipIconGemShowType::None);
    EXPECT_TRUE(showsPicture(*icon->mBg, "equip_bg_white.jpg"));
    // One affix, even an empty one, is enough to turn the ground of the same piece from white to
    // blue at the next drawing.
    plain.affixes.push_back({});
    icon->setInfo(&plain, false, EquipDetailType::Info, EquipIconGemShowType::None);
    EXPECT_TRUE(showsPicture(*icon->mBg, "equip_bg_blue.jpg"));
}

TEST_F(EquipIconTest, SocketsFollowTheGemModeAndADrawingLeavesNothingOfTheLastOne) {
    const auto icon = EquipIcon::create();
    EquipInfo equip = piece(kGoldHelm, 2);
    // Hole 0 is empty and hole 1 holds gem 8101. Mode All must therefore draw both sockets, Filled
    // only the second and None neither.
    equip.holeCount = 2;
    equip.gems = {0, 8101};
    icon->setInfo(&equip, false, EquipDetailType::Info, EquipIconGemShowType::All);
    EXPECT_EQ(icon->getSocket(0)->getPosition(), Vec2(80, 266));
    EXPECT_EQ(icon->getSocket(1)->getPosition(), Vec2(80, 131));
    EXPECT_EQ(icon->getSocket(1)->getChildren().size(), 2u); // the socket and its gem
    EXPECT_EQ(shownTier(*icon->mNodeEvolveEffect, *icon->mNodeEvolveEffect1), 2);
    icon->setInfo(&equip, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
    EXPECT_EQ(socketCount(*icon), 1);
    // The filled socket keeps the number of its hole and does not move up to 0.
    EXPECT_NE(icon->getSocket(1), nullptr);
    icon->setInfo(&equip, false, EquipDetailType::Info, EquipIconGemShowType::None);
    EXPECT_EQ(socketCount(*icon), 0);
    EXPECT_EQ(icon->mNodeIcon->getChildren().size(), 1u);
}

TEST_F(EquipIconTest, TheEnhancementBarShowsOnlyAboveLevelZeroAndGreenPiecesHideTheirLevel) {
    const auto icon = EquipIcon::create();
    EquipInfo equip = piece(kGoldHelm);
    icon->setInfo(&equip, true, EquipDetailType::Info, EquipIconGemShowType::None);
    EXPECT_FALSE(icon->mNodeStar->isVisible());
    EXPECT_TRUE(icon->mLevel->isVisible());
    EXPECT_EQ(icon->mLevel->getString(), "LV. 10");
    equip = piece(kGreenHelm);
    // The green piece at the highest enhancement turns both checks round: the bar shows and the
    // level is hidden.
    equip.enhanceLevel = kMaxEnhanceLevel;
    icon->setInfo(&equip, true, EquipDetailType::Info, EquipIconGemShowType::None);
    EXPECT_TRUE(icon->mNodeStar->isVisible());
    EXPECT_FALSE(icon->mLevel->isVisible());
    ASSERT_EQ(icon->mNodeStar->getChildren().size(), 2u); // the ground and one bar, however often it is drawn
    EXPECT_TRUE(showsPicture(dynamic_cast<Sprite&>(*icon->mNodeStar->getChildren()[1]), "img_16.png"));
}

TEST_F(EquipIconTest, OnlyAnIconWithUserDataTakesTapsAndANullPieceKeepsTheDrawing) {
    const auto icon = EquipIcon::create();
    Framework::shared().getLayerDialog()->addChild(icon);
    EquipInfo equip = piece(kGoldHelm);
    icon->setInfo(&equip, false, EquipDetailType::Own, EquipIconGemShowType::None);
    EXPECT_FALSE(icon->mBtnClick->isEnabled());
    icon->setUserData(1);
    // A null piece leaves the drawn one in place, yet the button now takes taps, because user data
    // has been set since the last call.
    icon->setInfo(nullptr, false, EquipDetailType::Info, EquipIconGemShowType::None);
    EXPECT_TRUE(icon->mBtnClick->isEnabled());
    EXPECT_EQ(icon->getInfo()->templateId, kGoldHelm);
    auto& asked = recordScreens();
    tap(middleOf(*icon->mBtnClick));
    EXPECT_THAT(asked, testing::ElementsAre("AwardEquipDialog"));
}

TEST_F(EquipIconTest, TheEvolveMovieFadesOnePictureIntoTheNextUnderTenSparkles) {
    const auto icon = EquipIcon::create();
    Framework::shared().getLayerDialog()->addChild(icon);
    EquipInfo equip = piece(kGoldHelm);
    icon->setInfo(&equip, false, EquipDetailType::Info, EquipIconGemShowType::None);
    // This pointer is used again after the movie. The old picture is only faded to 0 and stays a
    // child until the next setInfo clears the holder.
    Sprite* before = icon->getPicture();
    icon->playEvolveMovie();
    // The old picture, the new one and ten sparkles make twelve. The 180 frames that follow give
    // the fade time to finish.
    EXPECT_EQ(icon->mNodeIcon->getChildren().size(), 12u);
    frames(60 * 3);
    EXPECT_EQ(before->getOpacity(), 0);
    EXPECT_TRUE(icon->getPicture()->isVisible());
    EXPECT_EQ(icon->getPicture()->getOpacity(), 255);
    icon->setInfo(&equip, false, EquipDetailType::Info, EquipIconGemShowType::None);
    EXPECT_EQ(icon->mNodeIcon->getChildren().size(), 1u); // the next drawing clears the movie
}

TEST_F(EquipIconTest, TheImageTakesItsFrameFromTheIdAndKeepsItsDrawingForNone) {
    const auto image = EquipImage::create();
    // Only the id is known here and no affixes, and the white piece gets the blue ground, unlike a
    // plain piece in the full icon.
    image->setItemID(kWhiteHelm, 0);
    EXPECT_TRUE(showsPicture(*image->mQuality, "equip_bg_blue.jpg"));
    image->setItemID(kGreenHelm, 3);
    EXPECT_EQ(shownTier(*image->mNodeEvolveEffect, *image->mNodeEvolveEffect1), 1);
    image->setItemID(EquipImage::kNone, 0);
    EXPECT_TRUE(showsPicture(*image->mQuality, "equip_bg_green.jpg"));
    EXPECT_EQ(shownTier(*image->mNodeEvolveEffect, *image->mNodeEvolveEffect1), 1);
}

} // namespace
} // namespace velmora
