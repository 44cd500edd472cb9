/*
 * Launches the application against shared objects and a host played by the test, then checks the
 * screen fit, the sound and the cancelled reminders. A second group passes JSON texts to
 * dispatchHostCall, as the host would, and reads the effect back from the network controller, the
 * device functions or the audio. State lives in singletons, so a test sets the frame size or the
 * settings before the step that reads them.
 */
#include "game/app/Application.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "game/app/Inward.h"
#include "game/core/HostLink.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/Mask.h"
#include "game/core/screen/VisibleRect.h"
#include "game/net/NetController.h"

namespace velmora {
namespace {

// The layout is 640 by 960. A 720x1280 frame scaled to 640 wide is 1137.78 high, and the 177.78 to
// spare leaves 88.89 at each end; 1536x2048 scaled to 960 high is 720 wide, which leaves 40 at
// each side. The layers' offset keeps the layout's 2:3 proportion: 88.89 * 640 / 960 is 59.26, and
// 40 * 960 / 640 is 60.
TEST(Application, CentresTheLayoutOnEveryFrame) {
    const struct {
        Size frame;
        Vec2 margin, layers;
    } cases[] = {
        {{720, 1280}, {0, 88.89f}, {59.26f, 88.89f}},
        {{1536, 2048}, {40, 0}, {40, 60}},
        {{640, 960}, {0, 0}, {0, 0}},
    };
    Application::shared().launch();
    for (const auto& [frame, margin, layers] : cases) {
        Director::shared().setFrameSize(frame);
        Application::shared().fitToFrame();
        EXPECT_LT((VisibleRect::msBlackPoint - margin).length(), 0.01f) << frame.width;
        EXPECT_LT((Framework::shared().getLayerDialog()->getPosition() - layers).length(), 0.01f) << frame.width;
    }
}

// The layers stand at the layout area's corner, but a mask covers the whole screen, the margins too.
TEST(Application, AMaskCoversTheWholeScreen) {
    // The frame is set before the launch, as this test makes no fitToFrame call of its own.
    Director::shared().setFrameSize({720, 1280});
    Application::shared().launch();
    Node* mask = Framework::shared().getLayerDialog()->addChild(Mask::create(80, -18));
    const Rect visible = Director::shared().getVisibleRect();
    // The mask hangs under a layer that is itself moved, so its corner is compared in world space,
    // not by its own position.
    EXPECT_LT((mask->convertToWorldSpace({}) - visible.origin()).length(), 0.01f);
    EXPECT_NEAR(mask->getContentSize().width, 640, 0.01f);
    EXPECT_NEAR(mask->getContentSize().height, 1137.78f, 0.01f);
    EXPECT_NEAR(visible.height, 1137.78f, 0.01f);
}

// The music starts also when muted, so that unmuting needs no new start.
TEST(Application, TheLaunchSetsTheVolumesStartsTheMusicAndCancelsTheReminders) {
    const struct {
        bool muted;
        float music, effects;
    } cases[] = {{false, 0.3f, 1}, {true, 0, 0}};
    for (const auto& [muted, music, effects] : cases) {
        std::vector<int> cancelled;
        // The test answers as the host: it notes the id of each stopLocalPush and returns an empty
        // text to every call.
        HostLink::shared().setOutward([&](const std::string& text) {
            const Json call = Json::parse(text).value_or(Json());
            if (call["function"].asString() == "stopLocalPush") cancelled.push_back(call["id"].asInt());
            return std::string();
        });
        // Both settings hold the mute, not the sound: true gives volume 0, false gives 0.3 for the
        // music and 1 for the effects.
        Settings::shared().setBool("music", muted);
        Settings::shared().setBool("sound", muted);
        Application::shared().launch();
        EXPECT_FLOAT_EQ(Audio::shared().getBackgroundMusicVolume(), music) << muted;
        EXPECT_FLOAT_EQ(Audio::shared().getEffectsVolume(), effects) << muted;
        EXPECT_EQ(Audio::shared().getBackgroundMusic(), "sound/music_main.mp3") << muted;
        EXPECT_TRUE(Settings::shared().getBool("intro"));
        EXPECT_THAT(cancelled, testing::ElementsAre(10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007));
        // The next round must launch from fresh shared objects, not from the volumes and music
        // that this one left.
        resetSingletons();
    }
}

// An empty, absent or non-string address changes neither the list nor the index. A good one
// replaces the whole list and puts the index back to 0, since the old index 2 would lie past the
// end of a list of one.
TEST(HostCalls, AnAddressThatIsMissingOrEmptyLeavesTheListAlone) {
    NetController& net = NetController::shared();
    net.ipList = {"a:1", "b:2", "c:3"};
    net.curIndex = 2;
    for (const char* call : {R"({"function":"getIpByDomainSuccess","ip":""})", R"({"function":"getIpByDomainSuccess"})",
                             R"({"function":"getIpByDomainSuccess","ip":{}})"})
        dispatchHostCall(call);
    EXPECT_THAT(net.ipList, testing::ElementsAre("a:1", "b:2", "c:3"));
    EXPECT_EQ(net.curIndex, 2u);
    dispatchHostCall(R"({"function":"getIpByDomainSuccess","ip":"d:4"})");
    EXPECT_THAT(net.ipList, testing::ElementsAre("d:4"));
    EXPECT_EQ(net.curIndex, 0u);
}

// The languages are raw JSON, quotes included, so that the last case can pass an array.
TEST(HostCalls, ChooseTheLanguageFolder) {
    const std::pair<std::string, const char*> cases[] = {
        {R"("zh_HK")", "zh_tw"}, {R"("fr")", "en_us"}, {R"("zh-Hans")", "zh_cn"}, {"[]", "zh_cn"}};
    for (const auto& [language, folder] : cases) {
        dispatchHostCall(R"({"function":"setLanguage","language":)" + language + "}");
        // A text that does not parse must leave the language just set as it is.
        dispatchHostCall("not JSON");
        EXPECT_EQ(gGetDeviceLanguage(), folder) << language;
    }
}

// The first deviceId is passed over for the androidId. The second call carries neither, which also
// clears "a1", so an id is made up; asking again must give the same one.
TEST(HostCalls, TheDeviceIdFallsBackAndThenStays) {
    dispatchHostCall(R"({"function":"setDeviceInfo","deviceId":"012345678912345","androidId":"a1"})");
    EXPECT_EQ(getDeviceID(), "a1");
    dispatchHostCall(R"({"function":"setDeviceInfo"})");
    const std::string made = getDeviceID();
    EXPECT_THAT(made, testing::MatchesRegex("RandomId[0-9]{8}"));
    EXPECT_EQ(getDeviceID(), made);
}

// Only "music" is muted here, so the effects come back to 1 while the music stays at 0.
TEST(HostCalls, RegainedFocusKeepsMutedMusicSilent) {
    Settings::shared().setBool("music", true);
    dispatchHostCall(R"({"function":"handleOnWindowFocusChanged","hasFocus":false})");
    EXPECT_EQ(Audio::shared().getEffectsVolume(), 0);
    dispatchHostCall(R"({"function":"handleOnWindowFocusChanged","hasFocus":true})");
    EXPECT_EQ(Audio::shared().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(Audio::shared().getEffectsVolume(), 1);
}

} // namespace
} // namespace velmora
