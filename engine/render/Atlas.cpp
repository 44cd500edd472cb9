#include "engine/render/Atlas.h"

namespace engine {
namespace {

constexpr int kLargestSharedArea = Atlas::kPageSide * Atlas::kPageSide / 12;
constexpr int kTallestShared = Atlas::kPageSide / 3;
// Keeps a screen that needs more than the budget from starting afresh at every new glyph.
constexpr std::size_t kSparePages = 2;

bool isShareable(const Image& image) {
    return image.width() * image.height() <= kLargestSharedArea && image.width() + 2 <= Atlas::kPageSide &&
           image.height() <= kTallestShared;
}

} // namespace

Atlas::~Atlas() {
    for (const auto& entry : mPages)
        if (const auto page = entry.lock()) page->release();
}

std::shared_ptr<AtlasPage> Atlas::addPage(int width, int height) {
    std::erase_if(mPages, [](const auto& entry) { return entry.expired(); });
    auto page = std::make_shared<AtlasPage>(width, height);
    mPages.push_back(page);
    return page;
}

std::unique_ptr<AtlasRegion> Atlas::place(const Image& image, AtlasUse use) {
    if (!isShareable(image)) {
        const auto page = addPage(image.width(), image.height());
        return std::make_unique<AtlasRegion>(page, *page->insert(image), image,
                                             AtlasRegion::Opacity{.whole = true, .parts = use == AtlasUse::Picture});
    }
    // The rim keeps the neighbours from bleeding in when the image is smoothed.
    const Image rimmed = image.extruded();
    // Only the newest page is filled. Were the gaps that earlier screens left on older pages filled first, a new
    // screen's pictures would spread over all of them, and each change of page in its drawing order is a call.
    auto& pages = mSharedPages[static_cast<std::size_t>(use)];
    auto spot = pages.empty() ? std::nullopt : pages.back()->insert(rimmed);
    if (!spot) spot = pages.emplace_back(addPage(kPageSide, kPageSide))->insert(rimmed);
    // A shared picture is blended throughout, which keeps it in the batches of its neighbours on the page.
    return std::make_unique<AtlasRegion>(pages.back(), AtlasPage::Spot{spot->x + 1, spot->y + 1}, image,
                                         AtlasRegion::Opacity{}, 1);
}

std::size_t Atlas::sharedPageCount() const {
    return mSharedPages[0].size() + mSharedPages[1].size();
}

void Atlas::tidy(bool dropVacated) {
    if (mStartedAfresh) mPageLimit = std::max(kPageBudget, sharedPageCount() + kSparePages);
    mStartedAfresh = sharedPageCount() > mPageLimit;

    bool dropped = false;
    for (auto& pages : mSharedPages) {
        // The last page still has room, so nothing is gained by dropping it.
        for (const auto& page : pages)
            if (mStartedAfresh || (dropVacated && page != pages.back() && page->isMostlyVacated())) page->release();
        dropped |= std::erase_if(pages, [](const auto& page) { return !page->isAlive(); }) > 0;
    }
    if (dropped) ++mGeneration;
}

// The pages keep their spots, so that each picture goes back where it was: the same texture coordinates, the same
// batches, and so the same pixels.
void Atlas::contextLost() {
    for (const auto& entry : mPages)
        if (const auto page = entry.lock()) page->abandon();
    ++mGeneration; // labels ask for their glyphs again, which go back to their spots
}

std::size_t Atlas::bytes() const {
    std::size_t total = 0;
    for (const auto& entry : mPages)
        if (const auto page = entry.lock(); page && page->hasTexture())
            total += sizeof(Pixel) * page->width() * page->height();
    return total;
}

} // namespace engine
