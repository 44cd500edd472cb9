// What the elite, mop-up and special screens work out before they draw: the elite pages, the rows of a mop-up line,
// the weekday rule and the grid of a special stage's items.
#pragma once

#include <map>
#include <vector>

#include "game/data/tables/records/Stages.h"

namespace velmora::modes {

constexpr int kElitesPerPage = 7;

// The elite ids open by both progress values, ascending.
std::vector<int> openElites(const std::map<int, xmlEliteInfo>& elites, int eliteMax, int dungeonMax);
// At least 1.
int elitePageCount(int opened);
int clampPage(int page, int pageCount);
// The ids of `page` (from 1), highest first.
std::vector<int> elitePage(std::vector<int> opened, int page);
// The page (from 1) that shows `stage`, or the nearest open stage below it; 1 when none is.
int elitePageOf(const std::vector<int>& opened, int stage);

// Icon rows of a mop-up line: one also for none.
int mopupRows(int icons);

// `weekday` is 0 for Sunday to 6; Sunday may be written 0 or 7.
bool openOnWeekday(const std::vector<int>& week, int weekday);

} // namespace velmora::modes
