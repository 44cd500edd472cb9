/*
 * Drives the resource bar, the player avatar, the waiting spinner and the broadcast ticker with
 * taps, posted notifications and simulated frames, then reads the outcome from their labels,
 * positions and parents. HeaderTest covers the first three and TickerTest the last, while Listener
 * stands in for a button's owner or an observer and records what reaches it. Player values are
 * written straight into UserProxy, and a posted notification makes the bar show them. The
 * framework, HTTP client, spinner and ticker are shared objects, so what one step leaves behind is
 * there for the next.
 */
#include "game/view/common/UserInfo.h"

#include "engine/http/HttpClient.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/data/player/broadcast/BroadcastProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/view/common/BroadcastView.h"
#include "game/view/common/UserImage.h"
#include "game/view/common/Waitting.h"
#include "game/widgets/ProgressText.h"
#include "game/widgets/RichText.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

struct Listener : Lifetime {
    std::vector<NetErrorInfo> errors;
    std::vector<std::string> bodies;
    // Also where the envelope travels URL-encoded.
    void onRequest(const HttpRequest& request) {
        std::string body;
        // Undoes form encoding: "%22" becomes a quotation mark and a plus becomes a space. The
        // bound i + 2 < size needs both hex digits to be present, so a percent sign too near the
        // end is copied as it stands.
        for (std::size_t i = 0; i < request.body.size(); ++i)
            if (request.body[i] == '%' && i + 2 < request.body.size()) {
                body += static_cast<char>(std::stoi(request.body.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                body += request.body[i] == '+' ? ' ' : request.body[i];
            }
        bodies.push_back(body);
    }
    int taps = 0;
    void onError(const NotificationObserver& observer) { errors.push_back(observer.getObject().as<NetErrorInfo>()); }
    void onTap() { ++taps; }
};

struct HeaderTest : ViewTest {
    ~HeaderTest() override { forgiveFamilyPictures(); }

    // A header at the top of the state layer, as the states' layouts place it.
    UserInfo& header() {
        // The local reference ends with this function, so the bar handed back lives on as a child
        // of the dialog layer.
        const auto bar = layout::load("UserInfo").as<UserInfo>();
        bar->setPosition({0, 840});
        Framework::shared().getLayerDialog()->addChild(bar);
        return *bar;
    }
};

TEST_F(HeaderTest, TheBarShowsThePlayerWithSeparatorsAndTheUnclampedEnergy) {
    UserVO& user = UserProxy::shared().user;
    user.coin = 1000000;
    user.money = 12345;
    user.level = 7;
    UserInfo& bar = header();
    // Set after the bar was built and 20 above the maximum, so the label can match only if the
    // notification refreshes it and the bar does not cut the figure down to the maximum.
    user.energy = UserProxy::shared().getMaxEnergy() + 20;
    post("BuyCoin");
    EXPECT_EQ(bar.mCoin->getString(), "1,000,000");
    EXPECT_EQ(bar.mMoney->getString(), "12,345");
    EXPECT_EQ(bar.mLevel->getString(), "Lv 7");
    EXPECT_EQ(bar.getEnergyBar()->label->getString(),
              std::to_string(user.energy) + "/" + std::to_string(UserProxy::shared().getMaxEnergy()));
    EXPECT_EQ(bar.getEnergyBar()->getPosition(), UserInfo::kEnergyBarAt);
    EXPECT_EQ(bar.mEnergy->getString(), ""); // the bar carries the energy
}

// The largest amounts shrink into their pills and stay clear of the plus beside them.
TEST_F(HeaderTest, TheLargestAmountsKeepClearOfTheirPlusSigns) {
    UserVO& user = UserProxy::shared().user;
    // Ten digits, and still within a 32-bit signed integer, whose limit is 2,147,483,647.
    user.coin = 2'000'000'000;
    user.money = 2'000'000'000;
    UserInfo& bar = header();
    post("BuyCoin");
    std::vector<Rect> pluses;
    // The plus signs are plain sprites among the bar's children, so they are told from the other
    // art by their picture.
    for (const Ref<Node>& child : bar.getChildren())
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            sprite && showsPicture(*sprite, "btn_plus.png"))
            pluses.push_back(sprite->worldBox());
    // Stops here on a wrong count, since with an empty list the overlap checks below would pass
    // without comparing anything.
    ASSERT_EQ(pluses.size(), 3u);
    for (const Label* amount : {bar.mCoin, bar.mMoney}) {
        EXPECT_EQ(amount->getString(), "2,000,000,000");
        for (const Rect& plus : pluses) EXPECT_FALSE(amount->worldBox().intersects(plus)) << amount->getName();
    }
}

TEST_F(HeaderTest, EveryButtonIsReachableAndTheEnergyOnePostsTheShortage) {
    UserInfo& bar = header();
    Listener listener;
    observe(&listener, {"NetError"}, &Listener::onError);
    // The screens' own requests find no server; held, their failures cannot open a retry alert within the taps,
    // however fast or slow the network fails.
    HttpClient::shared().setHoldsAnswers(true);
    // A reference to the fixture's list, taken before the first tap; it goes on filling as screens
    // are asked for.
    auto& asked = recordScreens();
    // The order of the buttons is the order of the screen names expected below.
    for (Button* button : {bar.mBtnBg, bar.mBtnAddMoney, bar.mBtnAddCoin, bar.mBtnAddEnergy, bar.mBtnShop}) {
        tap(middleOf(*button));
        frames(1);
        // The top dialog is asked for anew after each close, so the loop ends only with an empty
        // stack. A dialog left open would stand between the next tap and the bar.
        for (Dialog* top = Framework::shared().getTopDialog(); top; top = Framework::shared().getTopDialog())
            top->close();
    }
    // The energy shortage reaches the global observer, which offers energy.
    EXPECT_THAT(asked,
                testing::ElementsAre("PlayerDetailScene", "BuyMoneyDialog", "DlgBuyCoin", "DlgBuyItem", "ShopDialog"));
    // One error from five taps: the other four buttons must post none.
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(listener.errors[0].cmd, "BuyEnergy");
    EXPECT_EQ(listener.errors[0].code, UserInfo::kEnergyShortage);
}

// On a wider screen the ground reaches into the margins, and so does the bar's claim on a touch.
TEST_F(HeaderTest, TheBarsGroundSwallowsTapsInTheMarginsOfAWideScreen) {
    // This frame is 3:4 against the 2:3 of 640 by 960. At a height of 960 it would be 720 wide, 40
    // more on either side, which is where the button at x = -20 lies.
    Director::shared().setFrameSize({1536, 2048});
    Application::shared().fitToFrame();
    Listener listener;
    const auto behind = Button::create("blank.png", {&listener, &Listener::onTap});
    behind->setPreferredSize({30, 100});
    behind->setPosition({-20, 900});
    Framework::shared().getLayerDialog()->addChild(behind);
    // Added after the button, so the bar lies over it and gets the chance to take the tap first.
    header();
    tap(middleOf(*behind));
    EXPECT_EQ(listener.taps, 0);
    // The director and the application are shared, so the usual frame is put back for later tests.
    // The check above is an EXPECT, which lets the test get here even when it fails.
    Director::shared().setFrameSize({640, 960});
    Application::shared().fitToFrame();
}

TEST_F(HeaderTest, ABarInsideADialogOnlyShows) {
    Dialog& dialog = open("AlertTitleDialog");
    const auto bar = layout::load("UserInfo").as<UserInfo>();
    dialog.addChild(bar);
    // No tap is sent; only the order is compared. A larger priority number is asked later, so the
    // button's number has to lie above the dialog's layer.
    EXPECT_GT(bar->mBtnShop->getTouchPriority(), dialog.getLayer()); // the mask is asked first
}

TEST_F(HeaderTest, AnAvatarTapIsIgnoredWithoutAPlayerOrDuringALessonOrAScroll) {
    const auto avatar = UserImage::create(nullptr);
    Framework::shared().getLayerDialog()->addChild(avatar);
    // Zero is not kept as an avatar number: it reads back as 1, the first one.
    avatar->setAvatar(0);
    EXPECT_EQ(avatar->getAvatar(), 1);
    avatar->setVipLevel(0);
    EXPECT_FALSE(avatar->mVip->isVisible());
    avatar->setVipLevel(3);
    EXPECT_TRUE(avatar->mVip->isVisible());

    Listener listener;
    // Answers on the spot with an empty response, so no request leaves the process, while the
    // observer still records each body.
    HttpClient::shared().setTransport(
        [](const HttpRequest&, const HttpTimeouts&, std::stop_token) { return HttpResponse{}; });
    HttpClient::shared().setObserver({&listener, &Listener::onRequest});
    // Counts afresh on each call by searching the decoded bodies for the exact command with gid
    // 42, so requests of other kinds do not disturb the number.
    const auto sentGetInfo = [&] {
        return std::ranges::count_if(listener.bodies, [](const std::string& body) {
            return body.find(R"("cmd":"GetInfo","params":{"gid":42})") != std::string::npos;
        });
    };
    // No gid has been set yet, so the tap has no player to ask about.
    tap(middleOf(*avatar->mBtnBg));
    EXPECT_EQ(sentGetInfo(), 0);
    avatar->setGid(42);
    // Both values are set to put a lesson under way; with the gid already in place, the lesson
    // alone holds the request back.
    UserProxy::shared().lessonPart = UserProxy::shared().lessonStep = 1;
    tap(middleOf(*avatar->mBtnBg));
    EXPECT_EQ(sentGetInfo(), 0);
    UserProxy::shared().lessonPart = UserProxy::shared().lessonStep = LessonId::kNone;
    tap(middleOf(*avatar->mBtnBg));
    EXPECT_EQ(sentGetInfo(), 1);

    // The spinner stands while the request is on its way; it found no server, and its retry alert opens.
    HttpClient::shared().waitForAnswers();
    frames(1);
    // Clears the retry alert, which would otherwise take the next tap meant for the avatar.
    for (Dialog* top = Framework::shared().getTopDialog(); top; top = Framework::shared().getTopDialog()) top->close();
    frames(1);
    auto& asked = recordScreens();
    avatar->setGid(UserProxy::shared().user.gid);
    tap(middleOf(*avatar->mBtnBg));
    EXPECT_THAT(asked, testing::ElementsAre("PlayerDetailScene")); // one's own page asks the server nothing
    EXPECT_EQ(sentGetInfo(), 1);
}

TEST_F(HeaderTest, TheSpinnerSwallowsEveryTouchAndOneHideEndsAnyNumberOfShows) {
    Listener listener;
    const auto button = Button::create("blank.png", {&listener, &Listener::onTap});
    button->setPreferredSize({100, 100});
    button->setPosition({320, 480});
    // The button sits in a dialog, so the spinner has to stop touches even for what lies above the
    // ordinary screens.
    open("AlertTitleDialog").addChild(button);
    Waitting& spinner = Waitting::shared();
    spinner.hide(); // nothing to hide
    spinner.show();
    spinner.show();
    // Compares child pointers with the spinner's own address: two shows must leave it in the top
    // layer once, not twice.
    EXPECT_EQ(std::ranges::count(Framework::shared().getLayerTop()->getChildren(), &spinner, &Ref<Node>::get), 1);
    tap(middleOf(*button));
    EXPECT_EQ(listener.taps, 0);
    spinner.hide();
    EXPECT_FALSE(spinner.isShown());
    frames(1);
    tap(middleOf(*button));
    EXPECT_EQ(listener.taps, 1);
    // The tap count has to stay at 1, which shows that hiding did not cost the spinner its hold on
    // touches.
    spinner.show(); // and back again, hearing touches as before
    tap(middleOf(*button));
    EXPECT_EQ(listener.taps, 1);
}

struct TickerTest : ViewTest {
    static BroadcastView& ticker() { return BroadcastView::shared(); }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame: 2.3 s
    // gives 138, where plain truncation could lose one to float error.
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    static void onlyTip(const std::string& text) {
        BroadcastProxy& store = BroadcastProxy::shared();
        // Emptied first, so that the given text is the only tip the ticker can draw, however often
        // it asks.
        store.clearGameTipBroadcast();
        store.addGameTipBroadcast({.type = BroadcastType::GameTip, .text = text});
    }
};

TEST_F(TickerTest, AMessageSlidesInRestsAndScrollsItsWidthAtFiftyPointsASecond) {
    onlyTip("Mind the traps on the seventh floor.");
    ticker().show();
    MultiColorTextField& text = *ticker().getText();
    EXPECT_EQ(text.getPosition().x, BroadcastView::kViewSize.width);
    seconds(2.3f);
    EXPECT_EQ(text.getPosition().x, 0);
    const float width = text.getContentSizeX().width;
    // Eight seconds of rest, then the scroll, stopped 0.2 s early, which is 10 points at 50 a
    // second. For a width of 300 that is 13.8 s, with x near -290; 6 points of slack cover frame
    // steps.
    seconds(8 + width / 50 - 0.2f);
    EXPECT_TRUE(ticker().isBusy());
    EXPECT_NEAR(text.getPosition().x, -(width - 10), 6);
    seconds(0.4f);
    EXPECT_EQ(text.getPosition().x, BroadcastView::kViewSize.width); // the next one waits at the right
}

TEST_F(TickerTest, ASecondShowStartsNothingAndHideThenShowStartsAfresh) {
    onlyTip("First.");
    ticker().show();
    // After 3 s the text has slid in and is resting, so a second show that started over would
    // throw x back to the right edge.
    seconds(3);
    const float x = ticker().getText()->getPosition().x;
    ticker().show();
    EXPECT_EQ(ticker().getText()->getPosition().x, x);
    ticker().hide();
    EXPECT_FALSE(ticker().isBusy());
    EXPECT_EQ(ticker().getParent(), nullptr);
    ticker().show();
    EXPECT_EQ(ticker().getText()->getPosition().x, BroadcastView::kViewSize.width);
    EXPECT_EQ(ticker().getParent(), Framework::shared().getLayerTicker());
    seconds(2.3f);
    EXPECT_EQ(ticker().getText()->getPosition().x, 0); // and it slides in again
}

TEST_F(TickerTest, AStoreOfEmptyTextsIsAskedABoundedNumberOfTimesThenAgainLater) {
    onlyTip("");
    // The store offers nothing but an empty text, so a search without a limit would never return
    // from this call.
    ticker().show();
    EXPECT_FALSE(ticker().isBusy());
    onlyTip("Now there is news.");
    // Nobody calls show() again: the ticker itself must ask the store once more after the delay
    // and find the new tip.
    seconds(BroadcastView::kRetryDelay + 0.1f);
    EXPECT_TRUE(ticker().isBusy());
}

} // namespace
} // namespace velmora
