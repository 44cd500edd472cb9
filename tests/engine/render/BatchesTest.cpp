/*
 * Feeds lists of quads to Batches and checks how they are grouped and in which order the groups
 * come out. batchesOf turns the letters of a row into two materials, adds the quads one after
 * another to a view of 640 by 960, and writes the result as text, so that a row can state what it
 * expects in the same short form: "A2 B1" is a batch of two quads of A, then one of B.
 */
#include "engine/render/Batches.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Case {
    const char* what;
    // Each quad as its material, A or B, and its bounds.
    std::vector<std::pair<char, Rect>> quads;
    // Each batch as its material and its count of quads, in drawing order.
    std::string batches;
};

std::string batchesOf(const std::vector<std::pair<char, Rect>>& quads) {
    // The two differ in their program alone, which is enough to keep their quads in separate
    // batches.
    const Material a{.program = Program::Solid}, b{.program = Program::TextureColor};
    Batches batches;
    batches.reset({0, 0, 640, 960});
    for (const auto& [material, bounds] : quads) batches.add(material == 'A' ? a : b, {}, bounds);
    std::string description;
    for (const Batch& batch : batches.all())
        description +=
            fmt::format("{}{}{}", description.empty() ? "" : " ", batch.material == a ? 'A' : 'B', batch.quads.size());
    return description;
}

TEST(BatchesTest, AQuadJoinsTheEarliestBatchOfItsMaterialThatNothingUnderItComesAfter) {
    // In the row of touching edges, the first B spans x from 10 to 20, so the A above the first
    // one clears it and joins batch one. The last A, from 12 to 16, lies on that B and has to
    // start a third batch: A2 B1 A1.
    const std::vector<Case> cases{
        {"closer than a cell of the grid, but apart",
         {{'A', {0, 0, 4, 4}}, {'B', {5, 0, 4, 4}}, {'A', {0, 5, 4, 4}}, {'B', {5, 5, 4, 4}}},
         "A2 B2"},
        {"each over the one before",
         {{'A', {0, 0, 10, 10}}, {'B', {5, 5, 10, 10}}, {'A', {10, 10, 10, 10}}},
         "A1 B1 A1"},
        {"over an earlier batch, but clear of the one in between",
         {{'A', {0, 0, 10, 10}}, {'B', {20, 0, 10, 10}}, {'A', {5, 0, 10, 10}}},
         "A2 B1"},
        {"edges that touch share no pixel",
         {{'A', {0, 0, 10, 10}}, {'B', {10, 0, 10, 10}}, {'A', {0, 10, 10, 10}}, {'A', {12, 2, 4, 4}}},
         "A2 B1 A1"},
        {"a far batch in between does not hold it back",
         {{'A', {0, 0, 10, 10}}, {'B', {300, 300, 10, 10}}, {'A', {2, 2, 4, 4}}, {'B', {3, 3, 4, 4}}},
         "A2 B2"},
        {"within the reach of a batch, but under none of its quads",
         {{'A', {0, 0, 10, 10}},
          {'B', {100, 0, 10, 10}},
          {'B', {0, 100, 10, 10}},
          {'B', {5, 5, 2, 2}},
          {'A', {8, 8, 1, 1}},
          {'A', {6, 6, 2, 2}}},
         "A2 B3 A1"},
        {"a later batch in a row further up holds a tall quad back",
         {{'A', {0, 0, 10, 10}}, {'B', {0, 100, 10, 10}}, {'A', {0, 0, 10, 110}}},
         "A1 B1 A1"},
        {"a quad that joins an earlier batch leaves a later one's cells to it",
         {{'A', {0, 0, 10, 10}}, {'B', {12, 0, 2, 2}}, {'A', {15, 0, 4, 4}}, {'A', {12, 0, 2, 2}}},
         "A2 B1 A1"},
        {"a quad across the whole view holds back what comes over it, and only that",
         {{'A', {0, 0, 10, 10}}, {'B', {0, 0, 640, 20}}, {'A', {300, 100, 10, 10}}, {'A', {300, 5, 10, 10}}},
         "A2 B1 A1"},
        {"a quad across the whole view that joins an earlier batch leaves a later one's row to it",
         {{'A', {0, 50, 10, 10}}, {'B', {0, 0, 640, 4}}, {'A', {0, 5, 640, 4}}, {'A', {300, 1, 10, 2}}},
         "A2 B1 A1"},
    };
    // An expectation rather than an assertion, so that one failing row does not hide the rows
    // after it.
    for (const Case& test : cases) EXPECT_EQ(batchesOf(test.quads), test.batches) << test.what;
}

} // namespace
} // namespace engine
