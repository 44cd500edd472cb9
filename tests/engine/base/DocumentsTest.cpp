/*
 * Gives the JSON and XML readers odd and broken documents and checks what is left to the caller: a
 * plain default for a JSON value that does not fit, nothing for text that is no JSON, and for XML
 * the part read before the break.
 */
#include <gmock/gmock.h>

#include "engine/base/Json.h"
#include "engine/base/Xml.h"

namespace engine {
namespace {

// Text counts up to its first character that is no digit, fractions are cut off, and numbers out
// of range stop at the limits of int.
TEST(Json, ReadsIntegersFromAnyType) {
    const std::pair<const char*, int> cases[] = {
        {"12", 12},  {"\"12abc\"", 12},   {"3.7", 3},
        {"true", 1}, {"{}", 0},           {"null", 0},
        {"[4]", 0},  {"1e30", INT32_MAX}, {"\"-99999999999999999999\"", INT32_MIN},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Json::parse(text)->asInt(), expected) << text;
}

TEST(Json, WhatIsMissingReadsAsNull) {
    const Json json = {{"list", Json::array({1, 2})}};
    EXPECT_EQ(json["list"][1].asInt(), 2);
    EXPECT_TRUE(json["list"][2].isNull());
    // A missing value can itself be asked for a key or an index, so a chain of lookups needs no
    // check between its steps.
    EXPECT_TRUE(json["list"]["key"][-1].isNull());
    EXPECT_EQ(json["list"].asString(), "");
}

TEST(Json, WritesCompactUtf8) {
    const Json json = {{"name", "塔\"😀"}, {"at", {{"x", 1}}}, {"on", true}, {"ratio", 0.1}};
    // Keys come out sorted, whatever order they were given in.
    EXPECT_EQ(json.toString(), R"({"at":{"x":1},"name":"塔\"😀","on":true,"ratio":0.1})");
    EXPECT_EQ(Json::parse(json.toString()), json);
}

TEST(Json, RefusesWhatIsNoJson) {
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"), std::string(5000, '[')})
        EXPECT_FALSE(Json::parse(text)) << text;
}

TEST(Xml, RecoversACutOffDocumentAndNamesTheLine) {
    const auto document = XmlDocument::parse("<r>\n<s id='a' v='1 &amp; 2'/>\n<s id=");
    EXPECT_THAT(document.error, testing::StartsWith("line 3"));
    ASSERT_TRUE(document.root);
    EXPECT_EQ(document.root->child("s")->attribute("v"), "1 & 2");
    EXPECT_FALSE(XmlDocument::parse("").root);
}

TEST(Xml, ExpandsNoEntityOfTheDocument) {
    const auto document = XmlDocument::parse(
        "<!DOCTYPE r [<!ENTITY a 'inner'><!ENTITY b SYSTEM 'file:///etc/passwd'>]><r v='x&a;'>y&a;&b;</r>");
    // References to both entities drop out, the inline one and the one that names a file, and the
    // text around them stays.
    EXPECT_EQ(document.root->attribute("v"), "x");
    EXPECT_EQ(document.root->text, "y");
}

} // namespace
} // namespace engine
