// All texture memory. Small pictures and glyphs share pages, so that they draw together; a large picture gets a page of
// its own. Any page may be dropped between frames: what is still drawn places itself again. After a lost context the
// pages keep their spots, and what is still drawn restores itself into its own.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/render/AtlasPage.h"

namespace engine {

class Atlas : public Singleton<Atlas> {
public:
    ~Atlas();

    // Needs the GL context.
    std::unique_ptr<AtlasRegion> place(const Image& image);

    // Drops the shared pages that are mostly vacated, or all of them once they have outgrown their budget.
    void tidy();
    void contextLost();

    // Changes whenever pages were dropped, or the context was lost.
    unsigned generation() const { return mGeneration; }
    std::size_t bytes() const;

private:
    static constexpr std::size_t kPageBudget = 6;

    std::shared_ptr<AtlasPage> addPage(int width, int height);

    std::vector<std::weak_ptr<AtlasPage>> mPages;
    std::vector<std::shared_ptr<AtlasPage>> mSharedPages;
    std::size_t mPageLimit = kPageBudget;
    bool mStartedAfresh = false;
    unsigned mGeneration = 0;
};

} // namespace engine
