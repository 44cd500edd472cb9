/*
 * Drives the equipment dialogs with pieces made in code, reading back their labels, buttons and
 * node trees. The fixture replaces the HTTP transport with one that returns an empty response, and
 * it records toasts and request bodies, so a test can tell a refusal shown to the player from a
 * command sent. A piece usually goes into EquipProxy's bag first; a dialog is opened on it, and a
 * posted notification then plays the server's reply. Because replies redraw the dialogs from the
 * proxies, a test changes the bag or the user before it posts.
 */
#include "engine/http/HttpClient.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/view/equip/EquipDetail.h"
#include "game/view/equip/EquipDetailDialog.h"
#include "game/view/equip/EquipEvolve.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/equip/EquipMergeScene.h"
#include "game/view/equip/EquipRecast.h"
#include "game/view/equip/EquipRefine.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// Picked for what the tables say of them: the helm belongs to a suit and the gold blade to none,
// the gold blade has no recipe for a third evolution, and the yellow blade can be compared with
// the gold one.
constexpr int kGoldBlade = 13020601, kYellowBlade = 12020601, kGreenHelm = 15000111;

struct EquipDialogsTest : ViewTest {
    EquipDialogsTest() {
        // The sink stands as the owner of both registrations, this one and the HTTP observer
        // below.
        observe(&sink, {kShowToast},
                [this](const NotificationObserver& o) { toasts.push_back(*o.getObject().get<std::string>()); });
        HttpClient::shared().setTransport(
            [](const HttpRequest&, const HttpTimeouts&, std::stop_token) { return HttpResponse{}; });
        HttpClient::shared().setObserver(
            {&sink, [this](const HttpRequest& request) { bodies.push_back(request.body); }});
        // Level and coins are high so that they do not get in the way; tests about a shortage
        // lower them. The bag is shared, so pieces from earlier tests are removed, which also
        // frees the small ids used here.
        UserProxy::shared().user.level = 60;
        UserProxy::shared().user.coin = 1'000'000;
        EquipProxy::shared().equips.clear();
    }
    ~EquipDialogsTest() override { forgiveFamilyPictures(); }

    // Loads the table data before the piece enters the bag and returns the reference that addEquip
    // gives, so a test can still adjust the piece before opening a dialog.
    static EquipInfo& add(int templateId, int id, int main = 100) {
        EquipInfo piece{.id = id, .templateId = templateId, .mainValue = main};
        piece.loadBaseInfo();
        return EquipProxy::shared().addEquip(piece);
    }
    // Every label's text under the node, in tree order.
    static std::vector<std::string> texts(const Node& node) {
        std::vector<std::string> found;
        // A hidden label is left out, but the walk goes on below hidden nodes, so their children
        // are still visited.
        if (const auto* label = dynamic_cast<const Label*>(&node); label && label->isVisible())
            found.push_back(label->getString());
        for (const auto& child : node.getChildren())
            for (std::string& text : texts(*child)) found.push_back(std::move(text));
        return found;
    }
    // Matches a label's whole text, so "+1" does not count as found in "+11".
    static bool shows(const Node& node, const std::string& text) { return std::ranges::count(texts(node), text) > 0; }
    // Counts the node itself and everything below it, hidden or not, so a leftover that is merely
    // invisible is still noticed.
    static int countOf(const Node& node, const std::function<bool(const Node&)>& is) {
        int count = is(node) ? 1 : 0;
        for (const auto& child : node.getChildren()) count += countOf(*child, is);
        return count;
    }
    static int bars(const Node& node) {
        return countOf(node, [](const Node& n) { return dynamic_cast<const ProgressBar*>(&n) != nullptr; });
    }

    struct Sink : Lifetime {
    } sink;
    // Looks for the name together with its closing quote, either percent-encoded or plain. Without
    // the quote, "IntensifyEquipageByMoney" would also be found inside
    // "IntensifyEquipageByMoneyByGuide".
    bool sent(std::string_view command) const {
        return std::ranges::any_of(bodies, [&](const std::string& body) {
            return body.find(std::string(command) + "%22") != std::string::npos ||
                   body.find(std::string(command) + "\"") != std::string::npos;
        });
    }

    std::vector<std::string> toasts, bodies;
};

TEST_F(EquipDialogsTest, ThePanelPlacesFiveAffixesInTwoColumnsAndKeepsOneBar) {
    EquipInfo& blade = add(kGoldBlade, 1);
    blade.enhanceLevel = 3;
    blade.holeCount = 2;
    blade.gems = {0, 0};
    for (int i = 0; i < 5; ++i) blade.affixes.push_back({.type = AffixType::Attack, .value = 10 + i});
    EquipDetailDialog& dialog = open<EquipDetailDialog>("EquipDetailDialog", blade);
    EquipDetail& panel = *dialog.mEquipDetail;
    // Opening has already drawn the panel once. A second pass that added to the first would leave
    // two bars and double the affixes.
    panel.refresh();

    EXPECT_EQ(bars(*panel.mNodeStar), 1);
    EXPECT_TRUE(panel.mEnhanceProperty->isVisible());
    const Node& holder = *panel.mNodeAffix->getChildren().front();
    // Columns stand at x 100 and 330, and a new line starts 30 lower after two affixes. The fifth
    // (i = 4) is therefore back in the left column at 353 - 2 * 30 = 293.
    const Vec2 expected[] = {{100, 353}, {330, 353}, {100, 323}, {330, 323}, {100, 293}};
    // An affix adds two nodes to the holder, so the first node of affix i is child 2 * i.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(holder.getChildren()[2 * i]->getPosition(), expected[i]) << i;

    // Two holes mean that indices 0 and 1 are in use and index 2 stays hidden.
    EXPECT_TRUE(panel.mChangeGemNodes[1]->isVisible());
    EXPECT_FALSE(panel.mChangeGemNodes[2]->isVisible());
    // The hole buttons lie on the other tab and must not take touches until it is in front.
    EXPECT_FALSE(panel.getHoleButton(0)->isEnabled()); // the affix tab is in front
    tap(middleOf(*panel.mTab2));
    EXPECT_TRUE(panel.getHoleButton(0)->isEnabled());
    EXPECT_FALSE(panel.mBtnSuit->isVisible()); // a gold piece has no suit
    EXPECT_EQ(dialog.getGemButtons().size(), 2u);
    EXPECT_EQ(dialog.getGemButtons()[1]->getPosition(), EquipDetailDialog::kHoleButtonAt[1]);
}

TEST_F(EquipDialogsTest, TheComparisonAndTheSuitFollowTheWornPieces) {
    EquipInfo& worn = add(kYellowBlade, 1, 60);
    worn.equipped = true;
    add(kGoldBlade, 2, 100);
    EquipDetailDialog& dialog = open<EquipDetailDialog>("EquipDetailDialog", *EquipProxy::shared().getEquip(2));
    // The opened piece has 100 against the worn one's 60, hence "+40". The second panel holds the
    // worn piece, which differs from itself by nothing.
    EXPECT_EQ(dialog.mEquipDetail->mChangeValue->getString(), "+40");
    EXPECT_EQ(dialog.mEquipDetail->mChangeValue->getColor(), EquipDetail::kGainColor);
    EXPECT_EQ(dialog.mEquipDetail2->mChangeValue->getString(), "0"); // the worn piece against itself
    dialog.close();

    EquipInfo& helm = add(kGreenHelm, 3);
    helm.equipped = true;
    EquipDetailDialog& suit = open<EquipDetailDialog>("EquipDetailDialog", helm);
    // The two blades are still in the bag, yet they do not count as pieces to slide to from the
    // helm.
    EXPECT_EQ(suit.mBtnNext->getParent(), nullptr); // nothing else to slide to
    EXPECT_FALSE(suit.mBtnLoad->isEnabled());
    EquipDetail& panel = *suit.mEquipDetail;
    ASSERT_TRUE(panel.mBtnSuit->isVisible());
    tap(middleOf(*panel.mBtnSuit));
    EXPECT_TRUE(panel.isSuitShown());
    // The helm is the first piece of its suit and the only one worn, so the first name has the
    // worn colour and the next the missing one.
    EXPECT_EQ(panel.mSuitNames[0]->getColor(), EquipDetail::kWornSuitColor);
    EXPECT_EQ(panel.mSuitNames[1]->getColor(), EquipDetail::kMissingSuitColor);
    EXPECT_EQ(panel.mBonuses[0]->getColor(), EquipDetail::kMissingSuitColor); // one piece reaches no tier
}

TEST_F(EquipDialogsTest, ASuitOfMorePiecesThanLinesOrWithoutABonusRowShowsWhatFits) {
    StaticItem& items = StaticItem::shared();
    // Works on the table itself. The loop below stops at kSuitPieces + 1 entries, one more than
    // the panel has lines for, so writing a name for each piece would run past the labels.
    std::vector<xmlEquipInfo>& suit = items.suits.at(suitOfTemplate(kGreenHelm));
    while (suit.size() <= EquipDetail::kSuitPieces) suit.push_back(suit.front());
    items.suitBonuses.erase(suitOfTemplate(kGreenHelm));
    EquipDetailDialog& dialog = open<EquipDetailDialog>("EquipDetailDialog", add(kGreenHelm, 1));
    EquipDetail& panel = *dialog.mEquipDetail;
    tap(middleOf(*panel.mBtnSuit));
    // The helm is not worn, so the count starts at 0. The total is the suit's full size, not the
    // number of lines shown.
    EXPECT_EQ(panel.mSuitCount->getString(), formatText("0/%d", static_cast<int>(suit.size())));
    EXPECT_TRUE(panel.mSuitNames.back()->isVisible());
    EXPECT_FALSE(panel.mBonusTitle->isVisible());
    for (const Label* bonus : panel.mBonuses) EXPECT_FALSE(bonus->isVisible());
}

TEST_F(EquipDialogsTest, TheAwardShowsAPieceOutsideTheBagWithoutSuitOrGemButtons) {
    // Never added to the bag, so the panel must keep the piece it was handed and cannot find it by
    // id.
    EquipInfo prize{.id = 77, .templateId = kGreenHelm, .mainValue = 40, .enhanceLevel = 2};
    prize.loadBaseInfo();
    AwardEquipDialog& dialog = open<AwardEquipDialog>("AwardEquipDialog", prize);
    EquipDetail& panel = *dialog.mEquipDetail;
    EXPECT_EQ(panel.getPiece()->id, 77);
    EXPECT_EQ(panel.mProperty->getString(), "40");
    // The helm does have a suit, so the button is missing because of the dialog and not because of
    // the piece.
    EXPECT_FALSE(panel.mBtnSuit->isVisible());
    tap(middleOf(*panel.mTab2));
    EXPECT_FALSE(panel.getHoleButton(0)->isVisible());
    // A redraw that looked the piece up in the bag would find nothing here.
    post("IntensifyEquipage", 101); // another piece's reply redraws it as it was given
    EXPECT_EQ(panel.getPiece()->enhanceLevel, 2);
}

TEST_F(EquipDialogsTest, TheOperationsRefuseInTheirOrderAndEvolvingStopsAtTheCap) {
    auto& asked = recordScreens();
    EquipInfo& blade = add(kGoldBlade, 1);
    blade.locked = true;
    // The blade is both locked and set with a gem, yet each tap brings a single toast: the first
    // reason that applies ends the checks.
    blade.gems = {8101};
    EquipDetailDialog& dialog = open<EquipDetailDialog>("EquipDetailDialog", blade);
    tap(middleOf(*dialog.mBtnSell));
    tap(middleOf(*dialog.mBtnResolve));
    EXPECT_THAT(toasts, testing::ElementsAre(tr("NCError2000003a"), tr("NCError2000003a")));
    dialog.close();

    toasts.clear();
    EquipInfo& worn = add(kGoldBlade, 2);
    worn.equipped = true;
    EquipDetailDialog& second = open<EquipDetailDialog>("EquipDetailDialog", worn);
    tap(middleOf(*second.mBtnResolve));
    EXPECT_THAT(toasts, testing::ElementsAre(tr("NoResolveHaveEquip")));
    second.close();

    EquipInfo& helm = add(kGreenHelm, 3);
    helm.evolveLevel = 9;
    // Cleared so that the last recorded screen comes from the steps below and not from the dialogs
    // opened earlier.
    asked.clear();
    EquipDetailDialog& top = open<EquipDetailDialog>("EquipDetailDialog", helm);
    tap(middleOf(*top.mBtnEvolve));
    // Level 9 is the cap and brings an alert in place of the evolution screen; level 8, tried
    // below, still gets through.
    EXPECT_EQ(asked.back(), "AlertDialog");
    // The alert lies over the dialog, so it has to go first.
    Framework::shared().getTopDialog()->close();
    top.close();
    EquipProxy::shared().getEquip(3)->evolveLevel = 8;
    EquipDetailDialog& below = open<EquipDetailDialog>("EquipDetailDialog", *EquipProxy::shared().getEquip(3));
    tap(middleOf(*below.mBtnEvolve));
    EXPECT_EQ(asked.back(), "EquipEvolve");
}

TEST_F(EquipDialogsTest, AfterAnEvolutionTheDialogIgnoresItsButtonsForSixSeconds) {
    EquipInfo& blade = add(kGoldBlade, 1);
    EquipDetailDialog& dialog = open<EquipDetailDialog>("EquipDetailDialog", blade);
    post("EvolveEquipage", blade);
    EXPECT_TRUE(dialog.isBusy());
    // The tap reaches a visible button, but while the dialog is busy it must have no effect.
    tap(middleOf(*dialog.mBtnClose));
    EXPECT_FALSE(dialog.isClosed());
    // Six seconds at 60 frames each, plus ten frames so that the check does not fall on the very
    // last one.
    frames(60 * 6 + 10);
    EXPECT_FALSE(dialog.isBusy());
    tap(middleOf(*dialog.mBtnClose));
    EXPECT_TRUE(dialog.isClosed());
}

TEST_F(EquipDialogsTest, TheEnhancementKeepsOneBarBlinksWhenCoinsAreShortAndStopsAtTheTop) {
    EquipInfo& blade = add(kGoldBlade, 1);
    blade.enhanceLevel = 9;
    EquipMergeScene& dialog = open<EquipMergeScene>("EquipMergeScene", blade);
    // Exactly the price, the edge case: it is enough, and the price must not blink until one more
    // coin is gone.
    UserProxy::shared().user.coin = blade.getEnhanceNeedCoin();
    // Two different purchases each redraw the dialog, and the single bar shows that a redraw
    // replaces the old one.
    post("BuyCoin");
    post("BuyItem");
    EXPECT_EQ(bars(*dialog.mNodeStar), 1);
    EXPECT_EQ(dialog.mProperty->getString(),
              formatText("%d -> %d ", blade.getEnhanceMainProperty(), blade.getEnhanceMainProperty() + 10));
    EXPECT_FALSE(dialog.mNeedCoin->numberOfRunningActions() > 0); // exactly enough
    UserProxy::shared().user.coin -= 1;
    post("BuyCoin");
    // The blinking is an action running on the label, so a count above zero stands for it.
    EXPECT_TRUE(dialog.mNeedCoin->numberOfRunningActions() > 0);

    // The bag is raised to level 10 before the reply is posted, because the dialog draws the new
    // level from the piece and takes just the outcome from the reply.
    EquipProxy::shared().getEquip(1)->enhanceLevel = 10;
    post("IntensifyEquipage", EquipMergeScene::kSucceeded);
    EXPECT_EQ(toasts.back(), tr("EnhanceSuccess"));
    // At the top level there is no next step, so there is no chance to show, both buttons are off
    // and the bar is full.
    EXPECT_EQ(dialog.mChance->getString(), "N/A");
    EXPECT_FALSE(dialog.mBtnEnhance->isEnabled());
    EXPECT_FALSE(dialog.mBtnEnhanceByMoney->isEnabled());
    EXPECT_EQ(dialog.getBar()->getPercentage(), 100);
    // Any outcome other than kSucceeded would do to show the other toast; the level stays as it
    // is.
    post("IntensifyEquipage", 100);
    EXPECT_EQ(toasts.back(), tr("NCError2000000f"));
}

TEST_F(EquipDialogsTest, TheSureStepOfTheEnhancementLessonIsSentWithoutGems) {
    auto& asked = recordScreens();
    // With no money, the request can go out only if the lesson lets it through.
    UserProxy::shared().user.money = 0;
    EquipMergeScene& dialog = open<EquipMergeScene>("EquipMergeScene", add(kGoldBlade, 1));
    tap(middleOf(*dialog.mBtnEnhanceByMoney));
    EXPECT_EQ(asked.back(), "BuyMoneyDialog"); // outside the lesson the store opens
    EXPECT_FALSE(sent("IntensifyEquipageByMoney"));
    Framework::shared().getTopDialog()->close(); // the store lies over the dialog
    // The lesson changes both the check and the command: the same button now skips the store and
    // sends the guide's version.
    UserProxy::shared().lessonPart = LessonId::kEnhance;
    tap(middleOf(*dialog.mBtnEnhanceByMoney));
    EXPECT_TRUE(sent("IntensifyEquipageByMoneyByGuide"));
    // The proxy is shared, so a lesson left on would change how later tests behave.
    UserProxy::shared().lessonPart = LessonId::kNone;
}

TEST_F(EquipDialogsTest, AnEvolutionWithoutARecipeOrPackOffersNeitherAndAPurchaseCountsOnce) {
    // With evolveLevel 2, the next evolution is the third.
    EquipInfo& capped = add(kGoldBlade, 1); // its third evolution has no recipe
    capped.evolveLevel = 2;
    EquipEvolve& none = open<EquipEvolve>("EquipEvolve", capped);
    EXPECT_FALSE(none.hasRecipe());
    EXPECT_FALSE(none.mBtnEvolve->isEnabled());
    EXPECT_TRUE(none.mNodeMats->getChildren().empty());
    none.close();
    EquipInfo& purple = add(16070711, 3); // the last quality has no packs
    purple.enhanceLevel = 10;
    // The dialog opened here is not kept in a variable, so the next line closes it as the one on
    // top.
    EXPECT_FALSE(open<EquipEvolve>("EquipEvolve", purple).mBtnMat->isVisible());
    Framework::shared().getTopDialog()->close();

    EquipInfo& blade = add(kGoldBlade, 2);
    blade.enhanceLevel = 10;
    EquipEvolve& dialog = open<EquipEvolve>("EquipEvolve", blade);
    const std::size_t materials = dialog.mNodeMats->getChildren().size();
    // If there were no materials, comparing the count after the purchases would prove nothing.
    ASSERT_GT(materials, 0u);
    EXPECT_TRUE(dialog.mBtnMat->isVisible());
    // The notification comes twice, and the material nodes must be replaced each time and not
    // added to those already there.
    post("BuyLimitItem2");
    post("BuyLimitItem2");
    EXPECT_EQ(dialog.mNodeMats->getChildren().size(), materials);
    // One caption plus three rows of five nodes makes 16.
    EXPECT_EQ(dialog.mNodeChange->getChildren().size(), 1u + 3 * 5); // the caption and three rows
}

TEST_F(EquipDialogsTest, ARecastOfferShowsLockedAffixesInTheirPlaces) {
    EquipInfo& blade = add(kGoldBlade, 1);
    // The lock is on the middle affix, so an offer drawn without regard to positions would show in
    // the wrong place.
    blade.affixes = {{.type = AffixType::Attack, .value = 11},
                     {.type = AffixType::Life, .value = 22, .locked = true},
                     {.type = static_cast<AffixType>(4), .value = 3}};
    EquipRecast& dialog = open<EquipRecast>("EquipRecast", blade);
    EXPECT_FALSE(dialog.mBtnSave->isEnabled());
    // The offer has an entry for each place, the locked one included. The 99 stands under the lock
    // and has to give way to the piece's own 22.
    EquipProxy::shared().recastAffixes = {{.type = AffixType::Defence, .value = 33},
                                          {.type = AffixType::Attack, .value = 99},
                                          {.type = AffixType::Str, .value = 44}};
    post("ResetEquipageExt");
    EXPECT_TRUE(dialog.hasOffer());
    const std::vector<std::string> shown = texts(*dialog.mNodeAffix);
    // Counting is needed because a single "+22" would already be there before any offer.
    EXPECT_EQ(std::ranges::count(shown, "+22"), 2);   // its own, and again as the locked one
    EXPECT_EQ(std::ranges::count(shown, "+99"), 0);   // the offer's entry under the lock is not shown
    EXPECT_EQ(std::ranges::count(shown, "[1/1]"), 1); // the type that does not refine
    EXPECT_TRUE(shows(*dialog.mNodeAffix, "+33"));
    EXPECT_TRUE(shows(*dialog.mNodeAffix, "+44"));
    EXPECT_TRUE(dialog.mBtnSave->isEnabled());
}

TEST_F(EquipDialogsTest, RefiningRowsShowTheNextValueTheCapAndTheWayOn) {
    EquipInfo& blade = add(kGoldBlade, 1);
    // A refining level adds a tenth of the value here: 10 becomes 11 at the first level and 20 at
    // the tenth. So the fresh affix offers "+11" with a maximum of 20, the full one shows "+20",
    // and the last one has a type that does not refine.
    blade.affixes = {{.type = AffixType::Attack, .value = 10},
                     {.type = AffixType::Life, .value = 10, .refineLevel = 10},
                     {.type = static_cast<AffixType>(4), .value = 3}};
    EquipRefine& dialog = open<EquipRefine>("EquipRefine", blade);
    const Node& rows = *dialog.mNodeAffix;
    for (const std::string& text :
         {std::string("Lv.[0/10]"), std::string("+10  -->  +11"), formatText(" (%s: +%d)", tr("Max"), 20),
          std::string("Lv.[10/10]"), std::string("+20")})
        EXPECT_TRUE(shows(rows, text)) << text;
    EXPECT_TRUE(shows(rows, tr("CantRefine")));
    // A full affix points to evolving as long as the piece can still evolve. The yellow blade
    // below, with its affix just as full, gets the plain message instead.
    EXPECT_TRUE(shows(rows, tr("GoEvolveTips"))); // a gold piece evolves twice
    dialog.close();

    EquipInfo& yellow = add(kYellowBlade, 2);
    yellow.affixes = {{.type = AffixType::Attack, .value = 10, .refineLevel = 10}};
    EXPECT_TRUE(shows(*open<EquipRefine>("EquipRefine", yellow).mNodeAffix, tr("RefineFull")));
}

} // namespace
} // namespace velmora
