#include "game/view/stage/ModeRules.h"

#include <algorithm>
#include <cmath>

namespace velmora::modes {

namespace {
constexpr int kIconsPerRow = 5;
constexpr int kSundayLast = 7;
} // namespace

std::vector<int> openElites(const std::map<int, xmlEliteInfo>& elites, int eliteMax, int dungeonMax) {
    std::vector<int> ids;
    for (const auto& [id, elite] : elites)
        if (id <= eliteMax && id <= dungeonMax) ids.push_back(id);
    return ids;
}

int elitePageCount(int opened) {
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(opened) / kElitesPerPage)));
}

int clampPage(int page, int pageCount) {
    return std::clamp(page, 1, std::max(1, pageCount));
}

std::vector<int> elitePage(std::vector<int> opened, int page) {
    std::ranges::sort(opened, std::greater{});
    const int n = static_cast<int>(opened.size());
    const int from = std::min(n, kElitesPerPage * (page - 1)), to = std::min(n, kElitesPerPage * page);
    if (from < 0 || from >= to) return {};
    return {opened.begin() + from, opened.begin() + to};
}

int elitePageOf(const std::vector<int>& opened, int stage) {
    const auto above = std::ranges::count_if(opened, [stage](int id) { return id > stage; });
    if (above >= static_cast<std::ptrdiff_t>(opened.size())) return 1;
    return static_cast<int>(above) / kElitesPerPage + 1;
}

int mopupRows(int icons) {
    return icons <= kIconsPerRow ? 1 : (icons + kIconsPerRow - 1) / kIconsPerRow;
}

bool openOnWeekday(const std::vector<int>& week, int weekday) {
    return std::ranges::find(week, weekday) != week.end() ||
           (weekday == 0 && std::ranges::find(week, kSundayLast) != week.end());
}

} // namespace velmora::modes
