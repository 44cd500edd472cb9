// The C interface, as a host drives it: calls out of turn change nothing.
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/core/NotificationCenter.h"
#include "game/core/platform/Device.h"
#include "game/include/velmora.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Plays the host and the observer at once: calls keeps the function name of each call the game
// makes outward, posted the three watched notifications in the order they arrive.
class Entries : public testing::Test, public Lifetime {
protected:
    Entries() {
        // The callback has to be a plain C function pointer, so its lambda captures nothing; host
        // carries the fixture, which comes back as self.
        const VelmoraConfig config{.writable_directory = folder.path().c_str(),
                                   .silent = 1,
                                   .host = this,
                                   .call = [](void* self, const char* json) {
                                       // Text that does not parse is replaced by a default Json,
                                       // so the optional is not read while empty.
                                       static_cast<Entries*>(self)->calls.push_back(
                                           Json::parse(json).value_or(Json())["function"].asString());
                                       // A string literal outlives the callback, so the returned
                                       // pointer stays valid.
                                       return "";
                                   }};
        EXPECT_TRUE(velmora_init(&config));
        observe(this, {"AppExit", "ForegroundRefresh", "event_come_to_foreground"},
                [this](const NotificationObserver& o) { posted.push_back(o.getName()); });
    }
    ~Entries() override {
        velmora_shutdown();
        // The language set by a test outlives the fixture, so it is replaced before the next one.
        gSetDeviceLanguage("");
    }

    int callsOf(const std::string& function) const { return static_cast<int>(std::ranges::count(calls, function)); }

    TemporaryFolder folder;
    std::vector<std::string> calls, posted;
};

TEST_F(Entries, TheFirstSurfaceLaunchesOnceAndTheLifeCyclePostsInTurn) {
    velmora_call(R"({"function":"setLanguage","language":"zh_TW"})"); // before the launch, as hosts do
    EXPECT_EQ(gGetDeviceLanguage(), "zh_tw");
    velmora_enter_background(); // not launched yet
    velmora_enter_foreground();
    EXPECT_TRUE(posted.empty());

    velmora_surface_created(720, 1280);
    // Coming to the foreground cancels eight local pushes, so the count stands at 8 after the
    // launch and at 16 after the one real return below.
    EXPECT_EQ(callsOf("stopLocalPush"), 8);
    velmora_surface_created(720, 1280); // a new GL context: no second launch
    EXPECT_EQ(callsOf("stopLocalPush"), 8);
    EXPECT_THAT(posted, ElementsAre("event_come_to_foreground"));

    posted.clear();
    velmora_enter_foreground(); // never left
    velmora_enter_background();
    velmora_enter_background();
    velmora_enter_foreground();
    // The first foreground call had no background before it and the second background call
    // repeated the first; both are ignored, which leaves one pair.
    EXPECT_THAT(posted, ElementsAre("AppExit", "ForegroundRefresh"));
    EXPECT_EQ(callsOf("stopLocalPush"), 16);
}

TEST_F(Entries, AConfigurationIsTakenOnce) {
    const VelmoraConfig again{.writable_directory = folder.path().c_str(), .silent = 1};
    // The fixture's constructor has already given a configuration, so even a well-formed second
    // one is refused.
    EXPECT_FALSE(velmora_init(&again));
    EXPECT_FALSE(velmora_init(nullptr));
}

} // namespace
} // namespace velmora
