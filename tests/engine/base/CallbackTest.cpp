/*
 * Checks that a Callback keeps its function's state from call to call, falls silent with its
 * owner, and outlives its own replacement.
 */
#include <gmock/gmock.h>

#include "engine/base/Callback.h"

namespace engine {
namespace {

struct Owner : Lifetime {
    void mute() { setDeaf(true); }
};

TEST(Callback, AMutableFunctionKeepsItsStateAcrossCallsAndCopies) {
    Owner owner;
    std::vector<int> seen;
    const Callback<int> counter(&owner, [&seen, count = 0](int step) mutable { seen.push_back(count += step); });
    counter(1);
    counter(2);
    const Callback<int> copy = counter;
    // The copy goes on from 3 and reaches 13; the 100 comes after the mute and leaves no trace.
    copy(10);
    owner.mute();
    counter(100);
    EXPECT_THAT(seen, testing::ElementsAre(1, 3, 13));
}

TEST(Callback, ACallThatReplacesItsOwnCallbackFinishes) {
    Callback<> callback;
    std::string said;
    callback = [&, word = std::string("still here")] {
        callback = {};
        // `word` belongs to the function just replaced, which must therefore live until its call
        // returns.
        said = word;
    };
    callback();
    EXPECT_EQ(said, "still here");
    EXPECT_FALSE(callback);
}

} // namespace
} // namespace engine
