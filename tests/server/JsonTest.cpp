/*
 * Checks that JSON survives writing and reading, that malformed text gives no value, and how two
 * values merge.
 */
#include "server/base/Json.h"

#include <gmock/gmock.h>

namespace server {

TEST(ServerJson, SurvivesATripThroughText) {
    // 1 << 40 does not fit in 32 bits, so a narrowed number would show.
    const Json value{{"list", Json::array({1, "two", 2.5, Json()})}, {"big", Int{1} << 40}, {"name", "我\n"}};
    EXPECT_EQ(Json::parse(value.dump()), value);
}

TEST(ServerJson, RefusesMalformedText) {
    for (const std::string& text : {std::string(), std::string("{"), std::string("{} x"), std::string(5000, '[')})
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 9);
}

TEST(ServerJson, MergesObjectsAndReplacesTheRest) {
    Json value{{"info", {{"coin", 1}, {"list", Json::array({1})}}}};
    // Both sides hold an object under info, so coin stays; the array [2] replaces [1] instead of
    // joining it.
    value.merge({{"info", {{"money", 2}, {"list", Json::array({2})}}}});
    EXPECT_EQ(value.dump(), R"({"info":{"coin":1,"list":[2],"money":2}})");
}

} // namespace server
