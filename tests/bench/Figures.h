// The budgets that the game is held to, and the worst that this run has seen of each; printed after all benchmarks.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string what, unit;
    double budget = 0;
    double worst = 0;
    std::string where; // the screen or case that gave the worst
    bool seen = false;

    bool isMet() const { return worst <= budget; }
};

class Figures {
public:
    static Figures& shared();

    // Keeps the larger of this and what was seen before.
    void note(const std::string& what, double value, const std::string& where);
    void print() const;

private:
    Figures();
    Figure& find(const std::string& what);

    std::vector<Figure> mFigures;
};

} // namespace bench
