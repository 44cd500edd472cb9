// An event that the server announces.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// The events that the game itself acts on.
namespace ActivityId {
constexpr int kFirstRanking = 5, kSecondRanking = 6;
constexpr int kFirstHourly = 14, kLastHourly = 16; // double rewards on some stages, for some hours of the day
constexpr int kExchange = 23, kShrine = 27;
} // namespace ActivityId

struct xmlActivity {
    int id = 0;
    std::string name;
    std::vector<std::string> content; // lines
    bool forever = false;
    // "2030-05-01 10:00:00" in the server's zone, or empty.
    std::string start, end, displayStart, displayEnd;
    int order = 0;
    int enable = 1;
    int result = 0; // 1 when it ends in a ranking
    int row = 0;    // its place in its table, from 0: events of equal order keep it
};

} // namespace velmora
