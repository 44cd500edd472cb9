/*
 * Checks what the host's services keep between starts, what they deliver to the game, and which
 * addresses and page texts the link helpers accept. Each start builds a new Services over the same
 * temporary folder, so whatever outlives one object has to come from there.
 */
#include "host/services/Services.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/Html.h"
#include "engine/storage/TemporaryFolder.h"
#include "host/services/Links.h"

namespace host {
namespace {

class HostServices : public testing::Test {
protected:
    // The seed changes with each start, so a value that repeats was kept in the folder and not
    // drawn again alike.
    Services start() { return Services({}, folder.path(), ++seed); }

    static std::vector<Json> delivered(Services& services) {
        std::vector<Json> messages;
        services.deliver([&](const std::string& text) { messages.push_back(*Json::parse(text)); });
        return messages;
    }

    engine::TemporaryFolder folder;
    int seed = 0;
};

TEST_F(HostServices, AnOrderComesAgainAtEachStartUntilItIsAcknowledged) {
    Services first = start();
    EXPECT_EQ(first.answer({{"function", "gpPurchase"}, {"sku", "gems"}}), "");
    const std::vector<Json> order = delivered(first);
    ASSERT_EQ(order.size(), 1u);

    Services second = start();
    EXPECT_EQ(delivered(second), order);
    // Delivery alone does not retire an order; this reply with its orderId does, so the third
    // start has nothing queued.
    second.answer({{"function", "gpPurchaseResponse"}, {"orderId", order[0]["orderId"]}});

    Services third = start();
    EXPECT_FALSE(third.hasQueued());
    third.answer({{"function", "gpPurchase"}, {"sku", "gems"}});
    EXPECT_NE(delivered(third).at(0)["orderId"], order[0]["orderId"]);
}

TEST_F(HostServices, TheDeviceKeepsItsIdAndEveryUuidIsNew) {
    std::set<std::string> introductions, uuids;
    for (int run = 0; run < 2; ++run) {
        Services services = start();
        services.introduce([&](const std::string& text) { introductions.insert(text); });
        for (int call = 0; call < 2; ++call) uuids.insert(services.answer({{"function", "getUUID"}}));
    }
    // Equal texts merge in the set: two starts that send the same two texts leave two, and a
    // changed device id would add another.
    EXPECT_EQ(introductions.size(), 2u);
    EXPECT_EQ(uuids.size(), 4u);
}

TEST_F(HostServices, TheStoreQuotesAPacksOwnPriceAndNoUnknownProduct) {
    Services services = start();
    services.answer({{"function", "gpUpdateSkuDetails"}, {"skus", R"(["unknown","velmora.gems.1300"])"}});
    EXPECT_EQ(delivered(services).at(0)["detailsList"].asString(), R"([{"id":"velmora.gems.1300","price":"$19.99"}])");
}

TEST(Links, NoAddressReachesIntoTheMachine) {
    EXPECT_TRUE(isWebAddress("https://example.org/a?b=c"));
    EXPECT_EQ(assetOfAddress("file:///android_asset/help/a.html#top", "/assets"), "/assets/help/a.html");
    for (const char* url : {"file:///etc/passwd", "file:///android_asset/../key", "file:///android_asset//etc/passwd",
                            "javascript:x", "--help", "http://a b"}) {
        EXPECT_FALSE(isWebAddress(url)) << url;
        EXPECT_FALSE(assetOfAddress(url, "/assets")) << url;
    }
}

TEST(Links, APageReadsAsItsText) {
    // The head is dropped, a line break in the source becomes a space, blocks part with a blank
    // line, and p and li may stay unclosed.
    EXPECT_EQ(engine::pageText(
                  "<head><title>x</title></head><h1>帮助</h1><p>One\n <b>two</b> &amp; three<ul><li>a<li>b</ul>"),
              "帮助\n\nOne two & three\n\n• a\n• b");
}

} // namespace
} // namespace host
