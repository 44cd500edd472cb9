// The dice of the game's rules (SplitMix64): the same rolls for a seed with every compiler. Never for secrets.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace server {

class Random {
public:
    /// Each stream of a seed has rolls of its own.
    explicit Random(std::uint64_t seed, std::uint64_t stream = 0) : mState(seed) { mState = next() ^ stream; }

    std::uint64_t next() {
        std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// Both ends included.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class List>
    auto pick(const List& list) {
        return list.at(between(0, static_cast<int>(list.size()) - 1));
    }

    template <class T>
    void shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
    }

private:
    std::uint64_t mState;
};

/// An index drawn with the chances of the weights; negative weights count as 0.
inline std::size_t weightedPick(Random& random, const std::vector<int>& weights) {
    int total = 0;
    for (const int weight : weights) total += weight > 0 ? weight : 0;
    int pick = random.between(1, total > 1 ? total : 1);
    for (std::size_t i = 0; i < weights.size(); ++i)
        if ((pick -= weights[i] > 0 ? weights[i] : 0) <= 0) return i;
    return 0;
}

} // namespace server
