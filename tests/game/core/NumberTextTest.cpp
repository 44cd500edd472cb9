/*
 * Runs one table of numbers through four formats to show where each begins to shorten and whether
 * it rounds or cuts.
 */
#include <gmock/gmock.h>

#include "game/core/text/NumberText.h"

namespace velmora {
namespace {

TEST(NumberText, EachFormatAtItsThresholds) {
    struct Case {
        int n;
        const char *comma, *mk, *wkt, *big;
    };
    // At 99999, mk rounds up to 100.0k, wkt still shows every digit and big cuts to 99k. Exactly
    // 1000000 stays in thousands; millions begin above it.
    for (const Case& c : {Case{0, "0", "0", "0", "0"},
                          {-100, "-100", "-100", "-100", "-100"},
                          {1000, "1,000", "1000", "1000", "1000"},
                          {1001, "1,001", "1.0k", "1001", "1k"},
                          {99999, "99,999", "100.0k", "99999", "99k"},
                          {100000, "100,000", "100.0k", "100.0k", "100k"},
                          {1000000, "1,000,000", "1000.0k", "1000.0k", "1000k"},
                          {1999999, "1,999,999", "2.0m", "2.00m", "2.0m"},
                          {-1000, "-1,000", "-1000", "-1000", "-1000"},
                          {1234567, "1,234,567", "1.2m", "1.23m", "1.2m"},
                          {2500000, "2,500,000", "2.5m", "2.50m", "2.5m"}}) {
        EXPECT_EQ(gTQCommaPrint(c.n), c.comma);
        EXPECT_EQ(gTQMKPrint(c.n), c.mk);
        EXPECT_EQ(gWKTPrint(c.n), c.wkt);
        EXPECT_EQ(gGetBigNumberString(c.n), c.big);
    }
    // The smallest int has no positive counterpart, so negating it as an int before grouping would
    // overflow.
    EXPECT_EQ(gTQCommaPrint(std::numeric_limits<int>::min()), "-2,147,483,648");
}

} // namespace
} // namespace velmora
