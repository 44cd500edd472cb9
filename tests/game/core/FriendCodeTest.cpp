/*
 * Checks how a friend code is read from text: whether its form holds, and which number its tail
 * gives.
 */
#include "game/core/text/FriendCode.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(FriendCode, IsALetterAndAtLeastTenDigits) {
    // The answer is 0 for yes and -1 for no, so it cannot be used as a boolean.
    for (const auto& [text, valid] : {std::pair{"A1234567890", 0},
                                      {"A123456789", -1},
                                      {"AB234567890", -1},
                                      {"A12345678901", 0},
                                      {"A1234 67890", -1},
                                      {"", -1}})
        EXPECT_EQ(gIsValidFidByS(text), valid) << text;
    EXPECT_EQ(gIsNumber('7'), 0);
    EXPECT_EQ(gIsNumber('x'), -1);
}

TEST(FriendCode, TheNumberIsTheLastNineDigits) {
    EXPECT_EQ(getFidByS("A1123456789"), 123456789);
    // The last nine digits are 000000042, so the leading 3 drops out.
    EXPECT_EQ(getFidByS("S3000000042"), 42);
    EXPECT_EQ(getFidByS("12345678"), 0); // too short to hold a number, and read nothing before it
}

} // namespace
} // namespace velmora
