// One GL texture, handed out in rectangles on shelves.
#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace engine {

class AtlasPage {
public:
    struct Spot {
        int x, y;
    };

    AtlasPage(int width, int height);
    AtlasPage(const AtlasPage&) = delete;
    ~AtlasPage() { release(); }

    // Copies the image into a free spot, if there is one.
    std::optional<Spot> insert(const Image& image);
    void bind(bool smooth) const;

    void release();
    // The texture went with its context, and its name may be another's by now.
    void abandon() { mName = 0; }
    bool isAlive() const { return mName != 0; }

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // More than half of what was handed out has been given up.
    bool isMostlyVacated() const { return mOccupied * 2 < mHandedOut; }

private:
    friend class AtlasRegion;

    struct Shelf {
        int y, height, filled;
    };

    Shelf* shelfFor(int width, int height);

    unsigned mName = 0;
    int mWidth, mHeight;
    int mHandedOut = 0, mOccupied = 0;
    std::vector<Shelf> mShelves;
};

// Where an image lies on a page. Once the page is no longer alive, the owner places its image again.
class AtlasRegion {
public:
    AtlasRegion(std::shared_ptr<AtlasPage> page, AtlasPage::Spot spot, const Image& image, bool opaque);
    AtlasRegion(const AtlasRegion&) = delete;
    ~AtlasRegion() { mPage->mOccupied -= mArea; }

    bool isAlive() const { return mPage->isAlive(); }
    const AtlasPage& page() const { return *mPage; }
    // The top left corner and one pixel, in texture coordinates.
    Vec2 origin() const { return mOrigin; }
    Vec2 pixel() const { return mPixel; }
    // Worth drawing without blending.
    bool isOpaque() const { return mOpaque; }

private:
    std::shared_ptr<AtlasPage> mPage;
    Vec2 mPixel, mOrigin;
    int mArea;
    bool mOpaque;
};

} // namespace engine
