/*
 * Drives the game's small shared dialogs much as a player would: content or state is set, the
 * dialog is opened by name, and its widgets are then read or tapped at their middle. What a dialog
 * tells others is caught at the far end, by an opener that counts callbacks, a replaced host
 * channel that keeps the JSON calls, or a list of the screens asked for. Much content travels
 * through static or shared state such as initContent, msHelpID, msUrl and curAward, so it has to
 * be set before the dialog is opened.
 */
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/HostLink.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/Format.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticRole.h"
#include "game/view/common/AlertCheckDialog.h"
#include "game/view/common/AlertGemsDialog.h"
#include "game/view/common/DlgNotice.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/common/RewardDialog.h"
#include "game/view/equip/EquipIcon.h"
#include "game/widgets/CheckBox.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

struct Opener : Lifetime {
    std::vector<bool> checks;
    int firsts = 0, seconds = 0, levelUpCloses = 0;
    // Sampled inside the callback, so it tells whether a dialog was still open at the very moment
    // of the call. A check made after the tap could not tell that.
    bool dialogOpenAtClose = false;
    void onCheck(bool checked) { checks.push_back(checked); }
    void first() { ++firsts; }
    void second() { ++seconds; }
    void onLevelUpClose() {
        ++levelUpCloses;
        dialogOpenAtClose = Framework::shared().getTopDialog() != nullptr;
    }
};

struct CommonDialogsTest : ViewTest {
    ~CommonDialogsTest() override { forgiveFamilyPictures(); }

    // The host's calls, as JSON texts.
    std::vector<Json> hostCalls;
    // Puts a recorder in place of the host: texts that parse as JSON are kept in order, others are
    // dropped, and the answer is an empty string. The lambda writes into this fixture, so it may
    // be called only while the fixture lives.
    void recordHostCalls() {
        HostLink::shared().setOutward([this](const std::string& text) {
            if (auto call = Json::parse(text)) hostCalls.push_back(*call);
            return std::string();
        });
    }
};

TEST_F(CommonDialogsTest, TheCheckDialogTellsTheBoxAsItIsWhenTapped) {
    Opener opener;
    AlertCheckDialog::initContent("Recast?", "Do not ask again", {}, {}, false, false, {&opener, &Opener::onCheck});
    auto& dialog = open<AlertCheckDialog>("AlertCheckDialog");
    EXPECT_EQ(dialog.getCheckBox()->getPosition(), AlertCheckDialog::kCheckBoxAt);
    tap(middleOf(*dialog.getCheckBox()->getUncheckedButton())); // a real tap ticks it
    tap(middleOf(member<Button>(dialog, "mOkBtn")));
    // The callback gets the state of the box at the press on OK, so the tick made one tap earlier
    // arrives as a single true.
    EXPECT_THAT(opener.checks, testing::ElementsAre(true));
    EXPECT_TRUE(dialog.isClosed());
}

TEST_F(CommonDialogsTest, ACheckDialogWhoseOpenerHasGoneOnlyCloses) {
    auto opener = std::make_unique<Opener>();
    // With both flags true the box starts ticked and the Cancel button is hidden. The callback
    // sits in the last place, the one for Cancel, and the place before it, for OK, stays empty.
    AlertCheckDialog::initContent("Recast?", "Do not ask again", {}, {}, true, true, {},
                                  {opener.get(), &Opener::onCheck});
    auto& dialog = open<AlertCheckDialog>("AlertCheckDialog");
    EXPECT_TRUE(dialog.getCheckBox()->getIsSelect());
    EXPECT_FALSE(member<Button>(dialog, "mCancelBtn").isVisible());
    opener.reset();
    // The handler is called directly because the Cancel button is hidden. The opener is gone by
    // now, so closing is the only thing left to do.
    dialog.onBtnCancel();
    EXPECT_TRUE(dialog.isClosed());
}

// Opened with their content as their parameter, two of each kind keep their own, whichever was opened last.
TEST_F(CommonDialogsTest, CheckAndGemsDialogsOpenedWithTheirContentKeepTheirOwn) {
    Opener opener;
    auto& firstCheck = open<AlertCheckDialog>(
        "AlertCheckDialog", AlertCheckDialog::Content{.text = "Recast?", .tip = "Never ask", .check = true});
    auto& secondCheck = open<AlertCheckDialog>(
        "AlertCheckDialog",
        AlertCheckDialog::Content{.text = "Sell?", .tip = "Not today", .onOk = {&opener, &Opener::onCheck}});
    // Fields left out of Content keep their defaults. This dialog names no second label and so
    // hides its second button, just as the second check dialog above leaves out check and starts
    // unticked.
    auto& firstGems = open<AlertGemsDialog>(
        "AlertGemsDialog",
        AlertGemsDialog::Content{.title = "Hunt", .onBtn1 = {&opener, &Opener::first}, .label1 = "Go", .cost1 = 20});
    auto& secondGems = open<AlertGemsDialog>(
        "AlertGemsDialog",
        AlertGemsDialog::Content{.title = "Forge", .label1 = "Once", .cost1 = 5, .label2 = "Ten", .cost2 = 45});

    EXPECT_EQ(member<Label>(firstCheck, "mDesc").getString(), "Recast?");
    EXPECT_EQ(member<Label>(firstCheck, "mTip").getString(), "Never ask");
    EXPECT_TRUE(firstCheck.getCheckBox()->getIsSelect());
    EXPECT_EQ(member<Label>(secondCheck, "mDesc").getString(), "Sell?");
    EXPECT_FALSE(secondCheck.getCheckBox()->getIsSelect());
    EXPECT_EQ(member<Label>(firstGems, "mTitle").getString(), "Hunt");
    EXPECT_FALSE(member<Button>(firstGems, "mBtn2").isVisible());
    EXPECT_EQ(member<Label>(secondGems, "mTitle").getString(), "Forge");
    EXPECT_EQ(member<Button>(secondGems, "mBtn2").getTitle(), "Ten");

    // Both dialogs pressed here lie under a newer one, so their handlers are called directly and
    // not through taps. The unticked box of the second check dialog arrives as false.
    firstGems.onBtn1();
    secondCheck.onBtnOk();
    EXPECT_EQ(opener.firsts, 1);
    EXPECT_THAT(opener.checks, testing::ElementsAre(false));
}

TEST_F(CommonDialogsTest, AGemsDialogWithoutASecondCaptionShowsOneCentredPricedChoice) {
    Opener opener;
    AlertGemsDialog::initContent("Lucky hunt", "Search longer?", MoneyType::Gem, {&opener, &Opener::first}, "Go", 20);
    auto& dialog = open<AlertGemsDialog>("AlertGemsDialog");
    const auto& button = member<Button>(dialog, "mBtn1");
    const auto& price = member<MoneyIcon>(dialog, "mMoney1");
    // With a single choice, the button and its price both move to x 320, the middle of a screen
    // 640 wide.
    EXPECT_EQ(button.getPosition().x, 320);
    EXPECT_EQ(price.getPosition().x, 320);
    EXPECT_EQ(price.mCount->getString(), "20");
    EXPECT_FALSE(member<Button>(dialog, "mBtn2").isVisible());
    EXPECT_FALSE(member<MoneyIcon>(dialog, "mMoney2").isVisible());
    tap(middleOf(button));
    EXPECT_EQ(opener.firsts, 1);
    EXPECT_TRUE(dialog.isClosed());
}

TEST_F(CommonDialogsTest, EachGemsChoiceCallsItsOwnCallbackAtItsOwnPrice) {
    Opener opener;
    AlertGemsDialog::initContent("Lucky hunt", "How lucky?", MoneyType::Coin, {&opener, &Opener::first}, "Lucky", 1500,
                                 {&opener, &Opener::second}, "Very lucky", 3000);
    auto& dialog = open<AlertGemsDialog>("AlertGemsDialog");
    // Prices are grouped by thousands, so 3000 reads "3,000". Each price shares the x of its own
    // button, which shows the player which amount belongs to which choice.
    EXPECT_EQ(member<MoneyIcon>(dialog, "mMoney2").mCount->getString(), "3,000");
    EXPECT_EQ(member<MoneyIcon>(dialog, "mMoney2").getPosition().x, member<Button>(dialog, "mBtn2").getPosition().x);
    tap(middleOf(member<Button>(dialog, "mBtn2")));
    EXPECT_EQ(opener.seconds, 1);
    EXPECT_EQ(opener.firsts, 0);
}

TEST_F(CommonDialogsTest, TheRewardShowsOneOfItsThreeLayouts) {
    // The base info is loaded here because the piece also supplies the expected name colour
    // further down.
    EquipInfo piece{.id = 3, .templateId = 13000111};
    piece.loadBaseInfo();
    // Each row holds an award, the parts that must show for it, and the texts of the two amounts.
    // The text count belongs to mCount and is compared only where lineShown is set, count2 belongs
    // to mCount2 and needs countShown, so the other empty texts are never looked at. Gems change
    // places: beside 12500 coins the 30 gems stand in mCount and the coins take mCount2, while
    // gems alone take mCount2.
    const struct {
        const char* what;
        int coin, money, propId, propCount;
        bool equip;
        bool equipShown, itemShown, countShown, rectShown, lineShown;
        std::string count, count2;
    } cases[] = {
        {"three of an item", 0, 0, 8001, 3, false, false, true, true, false, false, "", " x3"},
        {"one item", 0, 0, 8001, 1, false, false, true, false, false, false, "", ""},
        {"equipment and coins", 500, 0, 0, 0, true, true, false, false, false, true, "500", ""},
        {"coins and gems", 12500, 30, 0, 0, false, false, false, true, true, true, "30", "12,500"},
        {"gems alone", 0, 30, 0, 0, false, false, false, true, true, false, "", "30"},
    };
    for (const auto& c : cases) {
        TowerCurAward& award = DungeonsProxy::shared().curAward;
        // Assigning a whole new award also resets the fields not named here. The equipment of an
        // earlier row is thereby gone, and only a row that asks for it gets the piece again.
        award = {.coin = c.coin, .money = c.money, .propId = c.propId, .propCount = c.propCount};
        if (c.equip) award.equip = piece;
        auto& dialog = open<RewardDialog>("RewardDialog");
        EXPECT_EQ(dialog.mEquip->isVisible(), c.equipShown) << c.what;
        EXPECT_EQ(dialog.mPropIcon->isVisible(), c.itemShown) << c.what;
        EXPECT_EQ(dialog.mCount2->isVisible(), c.countShown) << c.what;
        EXPECT_EQ(dialog.mSpriteRect->isVisible(), c.rectShown) << c.what;
        EXPECT_EQ(dialog.mCount->isVisible(), c.lineShown) << c.what;
        // A picture and its amount are centred as one under the box's middle.
        const float middle = dialog.mSpriteRect->worldBox().center().x;
        // Takes the left edge of the picture and the right edge of its amount and halves their
        // sum. A picture starting at 100 with an amount ending at 180 gives 140, whatever the gap
        // between them.
        const auto centreOf = [](const Node& picture, const Node& amount) {
            return (picture.worldBox().x + amount.worldBox().right()) / 2;
        };
        if (c.lineShown) {
            EXPECT_EQ(dialog.mCount->getString(), c.count) << c.what;
            EXPECT_NEAR(centreOf(*dialog.mIcon, *dialog.mCount), middle, 0.5f) << c.what;
        }
        if (c.countShown) {
            EXPECT_EQ(dialog.mCount2->getString(), c.count2) << c.what;
        }
        if (c.rectShown) {
            // The box shows the coin picture as soon as there are coins, even with gems in the
            // same award. The row with 12500 coins and 30 gems therefore measures the coin.
            const Node& picture = c.coin > 0 ? *dialog.mCoinIcon : *dialog.mMoneyIcon;
            EXPECT_NEAR(centreOf(picture, *dialog.mCount2), middle, 0.5f) << c.what;
        }
        if (c.equipShown) {
            EXPECT_EQ(dialog.mItemName->getColor(), piece.getNameColor()) << c.what;
        }
        if (c.itemShown) {
            EXPECT_EQ(dialog.mItemName->getColor(), RewardDialog::kItemNameColor) << c.what;
        }
        // The dialog is closed and given a frame to go, so that the next row does not open on top
        // of it.
        dialog.close();
        frames(1);
    }
}

TEST_F(CommonDialogsTest, ATapOnTheRewardedItemOpensItsDetail) {
    DungeonsProxy::shared().curAward = {.propId = 8001, .propCount = 2};
    auto& dialog = open<RewardDialog>("RewardDialog");
    // Recording starts only after the reward is open, so the list holds what the tap asked for and
    // not the reward dialog itself.
    auto& asked = recordScreens();
    tap(middleOf(*dialog.mPropIcon->mBtn));
    EXPECT_THAT(asked, testing::ElementsAre("ItemDetailDialog"));
}

// A raid's reward for no damage names nothing: no item of the layout's own shows, and a tap there opens no card.
TEST_F(CommonDialogsTest, AnAwardOfNothingShowsNoItemAndOpensNoCard) {
    DungeonsProxy::shared().curAward = {};
    auto& dialog = open<RewardDialog>("RewardDialog");
    EXPECT_FALSE(dialog.mPropIcon->isVisible());
    auto& asked = recordScreens();
    // The hidden item still has its place in the layout, so this tap lands where an item would
    // have been.
    tap(middleOf(*dialog.mPropIcon->mBtn));
    EXPECT_THAT(asked, testing::IsEmpty());
}

TEST_F(CommonDialogsTest, ANewerDialogKeepsTheRewardedItemFromTaps) {
    DungeonsProxy::shared().curAward = {.propId = 8001, .propCount = 2};
    auto& reward = open<RewardDialog>("RewardDialog");
    // Opened before the recording starts, so its own name is not in the list. An empty list then
    // means that the tap did not reach the item underneath.
    open("AlertTitleDialog");
    auto& asked = recordScreens();
    tap(middleOf(*reward.mPropIcon->mBtn));
    EXPECT_TRUE(asked.empty());
}

TEST_F(CommonDialogsTest, HelpStacksItsParagraphsFromTheTopAndAnUnknownTopicIsEmpty) {
    HelpDialog::msHelpID = HelpID::Gem;
    auto& dialog = open<HelpDialog>("HelpDialog");
    const auto& labels = dialog.getContent()->getChildren();
    // Both of the first two labels are read below, so the test has to stop here if there are
    // fewer.
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getPosition(), Vec2(HelpDialog::kTextX, 0));
    // Paragraphs run down from y 0 into negative values. If the first were 50 high and the gap 10,
    // the second would stand at -60.
    EXPECT_FLOAT_EQ(labels[1]->getPosition().y, -(labels[0]->getContentSize().height + HelpDialog::kParagraphGap));
    EXPECT_FALSE(dialog.mTitle->getString().empty());
    EXPECT_GE(dialog.mScrollView->getViewSize().width, 540);
    dialog.close();

    // An id that has no help topic. The dialog must still open, with no paragraphs and an empty
    // title, and show nothing of the topic opened before it.
    HelpDialog::msHelpID = static_cast<HelpID>(42);
    auto& unknown = open<HelpDialog>("HelpDialog");
    EXPECT_TRUE(unknown.getContent()->getChildren().empty());
    EXPECT_EQ(unknown.mTitle->getString(), "");
}

TEST_F(CommonDialogsTest, ALevelUpShowsBothRowsAndTellsTheHostAndTheObservers) {
    recordHostCalls();
    UserVO before, after;
    before.level = 9;
    after.level = 10;
    // The two states are handed over before the dialog is opened, and the arrows in its texts run
    // from the first to the second.
    LevelUpDialog::initWithLastVo(before, after);
    auto& dialog = open<LevelUpDialog>("LevelUpDialog");
    const xmlLevelInfo &nine = StaticRole::shared().getLevelInfo(9), &ten = StaticRole::shared().getLevelInfo(10);
    EXPECT_EQ(dialog.mLevel->getString(), "9 --> 10");
    // The expected texts come from the same table rows the levels point to: attack is str times 2
    // and life is vit times 4. A row with str 10 and vit 10 would read 20 and 40.
    EXPECT_EQ(dialog.mAttack->getString(), formatText("%d --> %d", nine.str * 2, ten.str * 2));
    EXPECT_EQ(dialog.mLife->getString(), formatText("%d --> %d", nine.vit * 4, ten.vit * 4));
    // The value starts where its title ends, plus a fixed gap, so a longer title in another
    // language pushes it to the right.
    EXPECT_EQ(dialog.mLevel->getPosition().x, dialog.LevelTitle->getPosition().x +
                                                  dialog.LevelTitle->getContentSize().width + LevelUpDialog::kValueGap);
    // Searches all the recorded calls, because the level event need not be the only one or the
    // last. It must carry the new level, 10, and not the old 9.
    const auto levelEvent = std::ranges::find_if(hostCalls, [](const Json& call) {
        return call["function"].asString() == "sendLevelEvent" && call["level"].asInt() == 10;
    });
    EXPECT_NE(levelEvent, hostCalls.end());

    Opener opener;
    observe(&opener, {"kVCDlgLevelUpClose"}, &Opener::onLevelUpClose);
    tap(middleOf(*dialog.mBtnClose));
    EXPECT_EQ(opener.levelUpCloses, 1);
    EXPECT_TRUE(opener.dialogOpenAtClose); // told before it goes
    EXPECT_TRUE(dialog.isClosed());
}

TEST_F(CommonDialogsTest, ARiseIsShownOnceWhoeverLooksAtIt) {
    UserProxy& player = UserProxy::shared();
    // Saving at level 60 makes that the level to compare with, so the first look finds no rise. At
    // 61 the next look shows the dialog and also uses the rise up, which is why the look after it
    // returns false.
    player.user.level = 60;
    player.saveUserInfo();
    EXPECT_FALSE(LevelUpDialog::popupRise());
    player.user.level = 61;
    EXPECT_TRUE(LevelUpDialog::popupRise());
    EXPECT_FALSE(LevelUpDialog::popupRise()); // the fight's close after the reply's own look, say
    auto* dialog = dynamic_cast<LevelUpDialog*>(Framework::shared().getTopDialog());
    // The cast gives null if something other than a level-up dialog is on top, and the test must
    // stop before reading through it.
    ASSERT_NE(dialog, nullptr);
    // The dialog came from popupRise and not from the open helper, so the test runs a frame itself
    // before it reads the text.
    frames(1);
    EXPECT_EQ(dialog->mLevel->getString(), "60 --> 61");
    EXPECT_EQ(Framework::shared().getDialogs().size(), 1u);
}

TEST_F(CommonDialogsTest, ALevelBelowOneReadsTheFirstRow) {
    UserVO before, after;
    // No row exists below level 1, so a level of 0 is raised to 1, in the text as well: it reads
    // "1 --> 2" and not "0 --> 2".
    before.level = 0;
    after.level = 2;
    LevelUpDialog::initWithLastVo(before, after);
    auto& dialog = open<LevelUpDialog>("LevelUpDialog");
    EXPECT_EQ(dialog.mLevel->getString(), "1 --> 2");
}

TEST_F(CommonDialogsTest, TheNoticeShowsItsPageOverTheContentAndHidesItOnClose) {
    recordHostCalls();
    DlgNotice::msUrl = "file:///android_asset/config/localize/en_us/help_tq.html";
    auto& dialog = open<DlgNotice>("DlgNotice");
    EXPECT_TRUE(DlgNotice::msPopup);
    ASSERT_FALSE(hostCalls.empty());
    // This reference is good only until another call is recorded, since growing the vector can
    // move its elements. After the tap the last call is therefore fetched anew.
    const Json& shown = hostCalls.back();
    EXPECT_EQ(shown["function"].asString(), "showWebView");
    EXPECT_EQ(shown["url"].asString(), DlgNotice::msUrl);
    EXPECT_EQ(shown["width"].asInt(), static_cast<int>(dialog.mContentNode->getContentSize().width));
    tap(middleOf(*dialog.mBtnClose));
    // The hide call and the cleared flag are checked only after a frame has run on the closed
    // dialog.
    frames(1);
    EXPECT_EQ(hostCalls.back()["function"].asString(), "hideWebView");
    EXPECT_FALSE(DlgNotice::msPopup);
}

// The host lays the page over the frame in proportion to the window it is told of; the page grows with the window
// from the layout's corner, and must neither spill over the dialog's frame nor cover its close button.
TEST_F(CommonDialogsTest, TheNoticePageStaysInsideItsFrameAndAboveTheButtonAtEverySize) {
    recordHostCalls();
    DlgNotice::msUrl = "file:///android_asset/config/localize/en_us/help_tq.html";
    // Three shapes of screen: width over height is 0.667, 0.5625 and 0.75. The frame size is set
    // first, then the application fits itself to it, and only then is the dialog opened, since the
    // numbers sent to the host depend on both.
    for (const Size frame : {Size{640, 960}, Size{720, 1280}, Size{1536, 2048}}) {
        Director::shared().setFrameSize(frame);
        Application::shared().fitToFrame();
        auto& dialog = open<DlgNotice>("DlgNotice");
        const Json& shown = hostCalls.back();
        ASSERT_EQ(shown["function"].asString(), "showWebView");
        // The page is turned into fractions of the window the host was told of, so it can be
        // compared at any size. An x of 64 in a window 640 wide becomes 0.1.
        const float winW = static_cast<float>(shown["winWidth"].asInt()),
                    winH = static_cast<float>(shown["winHeight"].asInt());
        const Rect page{static_cast<float>(shown["x"].asInt()) / winW, static_cast<float>(shown["y"].asInt()) / winH,
                        static_cast<float>(shown["width"].asInt()) / winW,
                        static_cast<float>(shown["height"].asInt()) / winH};
        // Where the frame shows a rectangle of the world, as fractions of the frame.
        const Rect visible = Director::shared().getVisibleRect();
        // The visible part need not start at 0, so its corner is taken off before dividing. With a
        // visible x of -40 and a width of 720, a world x of 32 gives 72 / 720, or 0.1, on the same
        // scale as the page.
        const auto onFrame = [&](const Rect& world) {
            return Rect{(world.x - visible.x) / visible.width, (world.y - visible.y) / visible.height,
                        world.width / visible.width, world.height / visible.height};
        };
        // The dialog's frame is taken to be its first direct child that is a nine-slice picture.
        // The check below guards the dereference that follows.
        const auto panel = std::ranges::find_if(dialog.getChildren(), [](const Ref<Node>& child) {
            return dynamic_cast<const NineSlice*>(child.get()) != nullptr;
        });
        ASSERT_NE(panel, dialog.getChildren().end());
        const Rect frameRect = onFrame((*panel)->worldBox()), button = onFrame(dialog.mBtnClose->worldBox());
        // Here y grows upwards: y is a rectangle's lower edge and top() its upper one. The page
        // must end at or below the top of the frame and begin at or above the top of the button.
        // The width printed on failure tells which screen it was.
        EXPECT_GE(page.x, frameRect.x) << frame.width;
        EXPECT_LE(page.right(), frameRect.right()) << frame.width;
        EXPECT_LE(page.top(), frameRect.top()) << frame.width;
        EXPECT_GE(page.y, button.top()) << frame.width;
        dialog.close();
        frames(1);
    }
    // The director and the application are shared with the tests that run later, so the usual 640
    // by 960 is put back.
    Director::shared().setFrameSize({640, 960});
    Application::shared().fitToFrame();
}

} // namespace
} // namespace velmora
