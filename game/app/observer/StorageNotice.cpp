#include "game/app/observer/StorageNotice.h"

#include "engine/storage/Files.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"

namespace velmora {
namespace {

// Often enough to be seen, seldom enough not to be in the way.
constexpr std::int64_t kNoticeSeconds = 300;

struct StorageNotice : Singleton<StorageNotice> {
    int failuresSeen = 0;
    std::int64_t shownAt = 0;
    bool shown = false;
};

} // namespace

void noticeFailedWrites(std::int64_t now) {
    StorageNotice& notice = StorageNotice::shared();
    const int failures = engine::Files::shared().getFailedWrites();
    if (failures == std::exchange(notice.failuresSeen, failures)) return;
    if (notice.shown && now - notice.shownAt < kNoticeSeconds) return;
    notice.shown = true;
    notice.shownAt = now;
    showToast(tr("StorageFull"));
}

} // namespace velmora
