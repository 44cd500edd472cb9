// The social accounts' answers, as the host delivers them.
#include "game/core/platform/Social.h"

#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "game/app/Inward.h"
#include "game/core/HostLink.h"
#include "game/core/NotificationCenter.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Stands in for the host in both directions: sent records what the game asks of it, and
// dispatchHostCall() delivers its answers.
class Social : public testing::Test, public Lifetime {
protected:
    Social() {
        HostLink::shared().setOutward([this](const std::string& text) {
            sent.push_back(Json::parse(text).value_or(Json()));
            // Every request is answered with an id of 200 characters, longer than the 127 that are
            // kept, so that the cut shows.
            return Json{{"requestId", std::string(200, 'r')}}.toString();
        });
        observe(this, {"FacebookShareSucceed", "FacebookInviteSucceed"},
                [this](const NotificationObserver& o) { posted.push_back(o.getName()); });
    }
    ~Social() override {
        // These globals outlive the fixture; an id left in them would break the next test's start.
        gFacebookID.clear();
        gRequestID.clear();
        gFBRequest.clear();
    }

    std::vector<Json> sent;
    std::vector<std::string> posted;
};

TEST_F(Social, TheIdsAreKeptAsTheHostTellsThemCutToTheirRoom) {
    // Before the host has told an id there is no value at all, rather than an empty text.
    EXPECT_EQ(gGetFacebookID(), std::nullopt);
    dispatchHostCall(R"({"function":"facebookGetUserInfoResult","userID":")" + std::string(300, 'f') + "\"}");
    // Of the 300 characters sent, 255 are kept.
    EXPECT_EQ(gGetFacebookID()->size(), 255u);
    EXPECT_EQ(gFacebookRequest(), std::string(127, 'r'));
    // The same cut id is stored as well as returned.
    EXPECT_EQ(gFBRequest.size(), 127u);
}

TEST_F(Social, AnInviteKeepsTheLastListAndAFeedSendsNoCaption) {
    // The list is JSON text inside a JSON string, and it is kept as text, brackets and quotes
    // included.
    dispatchHostCall(R"({"function":"facebookInviteResult","errId":3,"inviteList":"[\"a\"]"})");
    dispatchHostCall(R"({"function":"facebookInviteResult","inviteList":"[\"b\"]"})");
    dispatchHostCall(R"({"function":"facebookFeedResult","errId":1})");
    // The second answer replaces the first list instead of adding to it.
    EXPECT_EQ(gRequestID, R"(["b"])");
    EXPECT_THAT(posted, ElementsAre("FacebookInviteSucceed", "FacebookInviteSucceed", "FacebookShareSucceed"));

    gFacebookFeed("Name", "Told", "https://example.org", "pic.png");
    // The three answers delivered above caused no outward call, so the feed is the only one.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Json{{"function", "facebookFeed"},
                             {"name", "Name"},
                             {"caption", ""},
                             {"description", "Told"},
                             {"link", "https://example.org"},
                             {"picture", "pic.png"}}));
}

} // namespace
} // namespace velmora
