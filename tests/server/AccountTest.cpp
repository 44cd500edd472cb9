/*
 * Plays the account calls from a fresh account: guest entry, binding and unbinding of outside
 * identities, and the rules for names. The fixture enters one account first and enterAs switches
 * to another, so a refusal can be checked against what the first one holds.
 */
#include "tests/server/ServerTest.h"

namespace server {

struct AccountTest : ServerTest {
    AccountTest() : ServerTest(Preset::New) {}
};

TEST_F(AccountTest, AGuestIsNewUntilItLoadsAndReturnsByKey) {
    mDevice = "other; one & two";
    EXPECT_EQ(call("GameInitByPid")["isNew"], 1);
    const Json account = enterAs(mDevice);
    EXPECT_EQ(call("GameInitByUID", account)["isNew"], 0);
    // uid 1 is the account the fixture entered first, so this pairs it with another account's key.
    EXPECT_EQ(refusal("GameInitByUID", {{"uid", "1"}, {"key", account["key"]}}), Error::WrongLogin);

    const Json data = call("GetSelfInfo")["player"];
    EXPECT_EQ(data["base"]["sex"], 0);
    EXPECT_EQ(data["base"]["fid"].dump().size(), 9U);
    EXPECT_EQ(data["battle"]["life"], 120);
    EXPECT_EQ(data["info"]["equipageList"][1]["1"], 11020101);
}

TEST_F(AccountTest, AnIdentityHasOneHolderAndOnlyTheFirstBindingPays) {
    const Json mail{{"mail", "a@b.c"}, {"password", "hunter2"}};
    const Json gems = call("BindMail", mail)["player"]["info"]["money"];
    EXPECT_GT(gems.asInt(), 0);
    EXPECT_EQ(call("LinkToFBID", {{"fbid", "f"}})["player"]["info"]["money"], gems);
    call("LinkToGPID", {{"gpid", "g"}});
    // The count covers mail, FBID and GPID, and unlinking does not lower it.
    EXPECT_EQ(call("UnLinkWithGPID")["player"]["info"]["bindTimes"], 3);

    enterAs("second");
    EXPECT_EQ(refusal("LinkToFBID", {{"fbid", "f"}}), Error::IdentityTaken);
    EXPECT_EQ(refusal("LinkWithGPID", {{"gpid", "g"}}), Error::UnknownIdentity);
    EXPECT_EQ(refusal("Link", {{"mail", "a@b.c"}, {"password", "wrong"}}), Error::WrongLogin);
    // The linked identity yields the first account's uid and key, which then log in as they stand.
    EXPECT_EQ(call("GameInitByUID", call("LinkWithFBID", {{"fbid", "f"}})["player"]["info"])["player"]["uid"], "1");
    EXPECT_EQ(call("GameInitByMail", mail)["player"]["uid"], "1");
}

TEST_F(AccountTest, NamesAreCheckedAndOnlyTheFirstChangeIsFree) {
    const auto character = [](const char* name, int avatar) {
        return Json{{"name", name}, {"avata", avatar}, {"sex", 2}};
    };
    EXPECT_EQ(refusal("SetName", character("", 21)), Error::BadName);
    EXPECT_EQ(refusal("SetName", character("NineChars", 21)), Error::BadName);
    EXPECT_EQ(refusal("SetName", character("Ida", 20)), Error::BadRequest);
    // Length is counted in characters: these eight take 24 bytes in UTF-8 and pass, while nine
    // Latin letters fail.
    call("SetName", character("一二三四五六七八", 21));
    EXPECT_EQ(refusal("SetName", character("Ida", 21)), Error::AlreadyDone);

    // The base of player 9 carries that player's name, which is why the rename is refused as
    // taken.
    EXPECT_EQ(refusal("Rename", call("GetInfo", {{"gid", 9}})["player"]["base"]), Error::NameTaken);
    call("Rename", {{"name", "Ida"}});
    EXPECT_EQ(refusal("Rename", {{"name", "Eva"}}), Error::Gems);
    EXPECT_EQ(call("ChangeAvata", character("", 30))["player"]["name"], "Ida");
    enterAs("second");
    call("SetName", character("Eva", 21)); // The refused rename did not keep the name.
}

} // namespace server
