// All texture memory. Small pictures share pages, and so do glyphs, so that they draw together; a large picture gets a
// page of its own. A page may be dropped between frames: what is still in use is placed again. After a lost
// context the pages keep their spots, and what is still drawn restores itself into its own.
#pragma once

#include <array>

#include "engine/base/Singleton.h"
#include "engine/render/AtlasPage.h"

namespace engine {

// Glyphs keep to pages of their own: a label's glyphs, rasterised whenever a text first needed them, then lie on one
// page, and its shadow, outline and fill draw in one call however the pictures around it were placed.
enum class AtlasUse : std::uint8_t { Picture, Glyph };

class Atlas : public Singleton<Atlas> {
public:
    // The side of a shared page, in pixels, and what one takes.
    static constexpr int kPageSide = 1024;
    static constexpr std::size_t kPageBytes = sizeof(Pixel) * kPageSide * kPageSide;

    ~Atlas();

    // Needs the GL context.
    std::unique_ptr<AtlasRegion> place(const Image& image, AtlasUse use = AtlasUse::Picture);

    // Drops all shared pages once they have outgrown their budget, and, with `dropVacated`, those mostly vacated.
    void tidy(bool dropVacated = true);
    void contextLost();

    // Changes whenever pages were dropped, or the context was lost.
    unsigned generation() const { return mGeneration; }
    // Whether the last `tidy` dropped all shared pages, having outgrown their budget.
    bool startedAfresh() const { return mStartedAfresh; }
    std::size_t bytes() const;

private:
    static constexpr std::size_t kPageBudget = 6;

    std::shared_ptr<AtlasPage> addPage(int width, int height);
    std::size_t sharedPageCount() const;

    std::vector<std::weak_ptr<AtlasPage>> mPages;
    // By use; the last of each is the one being filled.
    std::array<std::vector<std::shared_ptr<AtlasPage>>, 2> mSharedPages;
    std::size_t mPageLimit = kPageBudget;
    bool mStartedAfresh = false;
    unsigned mGeneration = 0;
};

} // namespace engine
