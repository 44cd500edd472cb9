/*
 * Holds one fixed table of budgets for the whole process, which benchmarks fill through `note` and
 * `print` reads at the end. A measurement reaches its row by exact text, so the strings in the
 * constructor are the keys that callers must repeat. A missed budget changes only the printed
 * word; nothing here fails the run.
 */
#include "tests/bench/Figures.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {

Figures& Figures::shared() {
    static Figures figures;
    return figures;
}

// Throws on an unknown name, so a misspelt key stops at once instead of adding a row without a
// budget.
Figure& Figures::find(const std::string& what) {
    const auto figure = std::ranges::find(mFigures, what, &Figure::what);
    if (figure == mFigures.end()) throw std::logic_error("no budget is set for " + what);
    return *figure;
}

void Figures::note(const std::string& what, double value, const std::string& where) {
    Figure& figure = find(what);
    // `seen` lets the first value in even when it is 0 or less, since `worst` starts at 0. On a
    // tie the earlier place stays.
    if (figure.seen && value <= figure.worst) return;
    figure.worst = value;
    figure.where = where;
    figure.seen = true;
}

void Figures::print() const {
    if (std::ranges::none_of(mFigures, &Figure::seen)) return;
    std::printf("\n%-44s %12s %12s  %-6s %s\n", "Figure", "Worst", "At most", "", "Where");
    for (const Figure& figure : mFigures) {
        // An unmeasured row still has a worst of 0 and would read as met.
        if (!figure.seen) continue;
        // The verdict uses the unrounded value: 50.004 against 50 prints as 50.00, yet MISSED.
        std::printf("%-44s %12.2f %12.2f  %-6s %s\n", (figure.what + " (" + figure.unit + ")").c_str(), figure.worst,
                    figure.budget, figure.isMet() ? "met" : "MISSED", figure.where.c_str());
    }
}

Figures::Figures()
    : mFigures{
          {.what = "frame_us p99", .unit = "us", .budget = 1000},
          {.what = "draw calls", .unit = "calls", .budget = 50},
          {.what = "whole frame against raw GL", .unit = "times", .budget = 1.5},
          {.what = "start to first login frame", .unit = "ms", .budget = 300},
          {.what = "first opening", .unit = "ms", .budget = 50},
          {.what = "later opening", .unit = "ms", .budget = 16},
          {.what = "pictures read again in a later opening", .unit = "files", .budget = 0},
          {.what = "cold first opening", .unit = "ms", .budget = 50},
          {.what = "cold frame_us p99", .unit = "us", .budget = 1000},
          {.what = "world map after the login's reply", .unit = "ms", .budget = 50},
          {.what = "textures", .unit = "MiB", .budget = 64},
          {.what = "heap growth over 1000 changes", .unit = "%", .budget = 1},
          {.what = "live-node growth over 1000 changes", .unit = "nodes", .budget = 0},
          {.what = "CPU in the background", .unit = "% of a core", .budget = 1},
          {.what = "aged command against fresh", .unit = "times", .budget = 1.2},
          {.what = "aged list screen against fresh", .unit = "times", .budget = 1.2},
          {.what = "aged server memory against fresh", .unit = "times", .budget = 1.2},
          {.what = "aged game memory against fresh", .unit = "times", .budget = 1.2},
      } {}

} // namespace bench
