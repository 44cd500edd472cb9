/*
 * Drives the rename, avatar and gift code dialogs as a player would: type or tap, press the
 * button, let deliver() bring the replies, then look at what was sent, told and closed. The price
 * fields, use counts and money in UserProxy are shared by the tests, so the constructor resets
 * them. Replies other than the ordinary success are queued in script before the tap that needs
 * them. What was sent and told piles up between steps, so it is taken or cleared before a step
 * that must be judged alone.
 */
#include <gmock/gmock.h>

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/text/Filter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/view/account/CDKeyDialog.h"
#include "game/view/account/ChangeAvatarDialog.h"
#include "game/view/account/ChangeNameDialog.h"
#include "tests/game/view/account/AccountViewTest.h"

namespace velmora {
namespace {

class ProfileDialogsTest : public AccountViewTest {
protected:
    // Both prices are the base plus a step for each earlier use, and the first use is free: with
    // one use behind it, the price is 1000 + 1 * 500 = 1500. With no money, a paid change is
    // refused until a test grants some.
    ProfileDialogsTest() {
        UserProxy& user = UserProxy::shared();
        user.renameCost = user.changeAvatarCost = 1000;
        user.renameCostStep = user.changeAvatarCostStep = 500;
        user.renameTimes = user.changeAvatarTimes = 0;
        user.user.money = 0;
        user.user.avatar = 7;
    }
    // Keeps the texts of the toasts in order and drops events of other kinds, so a test that needs
    // those calls takeEvents itself. "ShowToast " with its blank is 10 characters long, hence the
    // substr.
    std::vector<std::string> toasts() {
        std::vector<std::string> shown;
        for (const std::string& event : takeEvents())
            if (event.starts_with("ShowToast ")) shown.push_back(event.substr(10));
        return shown;
    }
};

TEST_F(ProfileDialogsTest, ANameIsCheckedHereOnlyForEmptinessBlanksAndTheWholeFilteredWord) {
    ChangeNameDialog& dialog = open<ChangeNameDialog>("ChangeNameDialog");
    const std::string forbidden = "admin";
    // The last two cases mean something only if the filter really catches this word.
    ASSERT_TRUE(Filter::shared().filter(forbidden));
    // An empty refusal means that the name goes to the server. "adminx" does, although it contains
    // the filtered word, because only a match of the whole name is refused here. The accepted name
    // must stay last: one dialog serves all the cases, and a successful rename closes it.
    const struct {
        std::string name, refusal;
    } cases[] = {{"", "NameNull"}, {"Al ric", "NameSpaceError"}, {forbidden, "FilterTip"}, {forbidden + "x", ""}};
    for (const auto& [name, refusal] : cases) {
        type(dialog, "mNameBox", name);
        // Throws away what earlier rounds and the typing raised, so the toasts read below belong
        // to this tap.
        takeEvents();
        dialog.onBtnChange();
        deliver();
        const std::vector<std::string> sentNow = takeSent();
        if (refusal.empty()) {
            EXPECT_THAT(sentNow, testing::ElementsAre("Rename")) << name;
        } else {
            EXPECT_TRUE(sentNow.empty()) << name;
            EXPECT_THAT(toasts(), testing::Contains(tr(refusal))) << name;
        }
    }
}

TEST_F(ProfileDialogsTest, TheFirstRenameIsFreeAndTheSecondChecksBasePlusOneStep) {
    ChangeNameDialog& first = open<ChangeNameDialog>("ChangeNameDialog");
    EXPECT_TRUE(member<Label>(first, "mFirstTitle").isVisible());
    EXPECT_FALSE(member<Label>(first, "mMoney").isVisible());
    // Ten characters are typed and eight are kept. Each takes three bytes in UTF-8, so the limit
    // counts characters and not bytes.
    type(first, "mNameBox", "一二三四五六七八九十");
    EXPECT_EQ(first.getName(), "一二三四五六七八");
    first.onBtnChange();
    deliver();
    EXPECT_EQ(paramsOf("Rename")["name"].asString(), "一二三四五六七八");
    EXPECT_TRUE(first.isClosed()); // the reply has come
    EXPECT_THAT(toasts(), testing::Contains(tr("ModifySucceed")));

    UserProxy::shared().renameTimes = 1;
    ChangeNameDialog& second = open<ChangeNameDialog>("ChangeNameDialog");
    EXPECT_FALSE(member<Label>(second, "mFirstTitle").isVisible());
    EXPECT_EQ(member<Label>(second, "mMoney").getString(), "1,500");
    type(second, "mNameBox", "Ida");
    // The first dialog's Rename must not be taken for one sent by the second.
    takeSent();
    second.onBtnChange();
    deliver();
    EXPECT_TRUE(takeSent().empty());
    // The price is 1500 and the player has 0, so the shortage is raised before anything is sent.
    EXPECT_THAT(takeEvents(), testing::Contains(testing::HasSubstr("NetError")));
    EXPECT_FALSE(second.isClosed());
}

TEST_F(ProfileDialogsTest, ARefusedNameLeavesTheDialogOpenWithTheNameTyped) {
    // Queued before the tap, so that the Rename request meets it.
    script["Rename"].push_back(refusal("Rename", 0x2000001B));
    ChangeNameDialog& dialog = open<ChangeNameDialog>("ChangeNameDialog");
    type(dialog, "mNameBox", "Ida");
    dialog.onBtnChange();
    deliver();
    EXPECT_FALSE(dialog.isClosed());
    EXPECT_EQ(member<TextInput>(dialog, "mNameBox").getText(), "Ida");
}

TEST_F(ProfileDialogsTest, TheGridHoldsThirtyFacesAndTheFrameStartsOnTheCurrentOne) {
    // A face in the grid is chosen as it is, and 0 falls back to face 1. Avatar 31 lies past the
    // thirty faces; its -1 only tells the loop to check that the frame rests on index 0.
    const struct { int current, expected; } cases[] = {{7, 7}, {0, 1}, {31, -1}};
    for (const auto& [current, expected] : cases) {
        UserProxy::shared().user.avatar = current;
        auto& dialog = open<ChangeAvatarDialog>("ChangeAvatarDialog");
        const int index = dialog.getChosenIndex();
        if (expected == -1) {
            EXPECT_EQ(index, 0) << current;
        } else {
            EXPECT_EQ(dialog.getChosenAvatar(), expected) << current;
        }
        const Vec2 at = dialog.getAvatarButton(index).getPosition();
        // The frame's position is 4 less than the button's on both axes: for index 0 at (55, 634)
        // it is (51, 630).
        EXPECT_EQ(find(dialog, "mRect")->getPosition(), (at - Vec2{4, 4}));
        EXPECT_EQ(dialog.getAvatarButton(0).getPosition(), Vec2(55, 634));
        // Rows hold six faces, so index 29 is column 5 of row 4, both counted from 0: x is 55 +
        // 452.5 = 507.5 and y is 634 - 368 = 266.
        EXPECT_EQ(dialog.getAvatarButton(29).getPosition(), Vec2(55 + 5 * 90.5f, 634 - 4 * 92.0f));
        dialog.close();
    }
}

TEST_F(ProfileDialogsTest, TheFaceDecidesTheSexAndOnlyALaterChangeIsPaid) {
    // Neighbouring faces on the two sides of the border: 20 still gives sex 1, and 21 already
    // gives 2.
    for (const auto& [avatar, sex] : {std::pair{20, 1}, std::pair{21, 2}}) {
        auto& dialog = open<ChangeAvatarDialog>("ChangeAvatarDialog");
        dialog.onBtnAvatar(member<Button>(dialog, "mAvatar" + std::to_string(avatar)));
        EXPECT_EQ(dialog.getChosenAvatar(), avatar);
        takeSent();
        sent.clear();
        dialog.onBtnEnter();
        deliver();
        const Json params = paramsOf("ChangeAvata");
        EXPECT_EQ(params["avata"].asInt(), avatar);
        EXPECT_EQ(params["sex"].asInt(), sex);
        EXPECT_TRUE(dialog.isClosed());
    }
    UserProxy::shared().changeAvatarTimes = 1;
    auto& paid = open<ChangeAvatarDialog>("ChangeAvatarDialog");
    EXPECT_EQ(member<Label>(paid, "mMoney").getString(), "1,500"); // grouped, as the rename's price
    EXPECT_TRUE(member<Sprite>(paid, "mMoneyIcon").isVisible());
    takeSent();
    paid.onBtnEnter(); // the current face, and no gems
    deliver();
    EXPECT_TRUE(takeSent().empty());
    // Exactly the price, which must be enough. The same dialog is used again, so the shortage
    // above must have left it open.
    UserProxy::shared().user.money = 1500;
    paid.onBtnEnter();
    deliver();
    EXPECT_THAT(takeSent(), testing::ElementsAre("ChangeAvata"));
}

TEST_F(ProfileDialogsTest, AGiftCodeGoesAsTypedAndItsRewardOutlivesTheDialog) {
    auto& dialog = open<CDKeyDialog>("CDKeyDialog");
    dialog.onBtnOK();
    deliver();
    EXPECT_TRUE(takeSent().empty());
    EXPECT_THAT(toasts(), testing::Contains(tr("CDkeyNullTip")));

    script["ExchangeCode"].push_back(refusal("ExchangeCode", 0x20000036));
    // Unlike a name, a code of blanks is not stopped here: both blanks reach the server, and its
    // refusal leaves the dialog open with the text in place.
    type(dialog, "mCodeBox", "  ");
    dialog.onBtnOK();
    deliver();
    EXPECT_EQ(paramsOf("ExchangeCode")["code"].asString(), "  ");
    EXPECT_FALSE(dialog.isClosed());
    EXPECT_EQ(member<TextInput>(dialog, "mCodeBox").getText(), "  ");

    const Json gift{{"player", {{"info", {{"money", 100}, {"coin", 10000}}}}},
                    {"reward", {{"money", 100}, {"coin", 10000}}}};
    script["ExchangeCode"].push_back(reply("ExchangeCode", gift));
    type(dialog, "mCodeBox", "VelMora");
    // Without this the code of the refused attempt could be read in place of the new one.
    sent.clear();
    dialog.onBtnOK();
    deliver();
    EXPECT_EQ(paramsOf("ExchangeCode")["code"].asString(), "VelMora");
    EXPECT_TRUE(dialog.isClosed());
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().text, GlobalProxy::shared().reward.getRewardStr());
    EXPECT_TRUE(alerts.back().onlyOneButton);
    // The dialog has closed itself by now, so the alert with the reward must stand on its own.
    EXPECT_EQ(Framework::shared().getTopDialog()->getName(), "AlertDialog");
}

} // namespace
} // namespace velmora
