// One GL texture, handed out in rectangles on shelves. When the context is lost the page keeps its shelves, and makes
// a texture anew when next used, so that every picture goes back to the spot where it was and draws the same.
#pragma once

#include <memory>
#include <vector>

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
    // Copies the image into a spot that it had before the context was lost.
    void restore(Spot spot, const Image& image);
    void bind(bool smooth) const;

    // Gives the texture and its spots up for good.
    void release();
    // The texture went with its context, and its name may be another's by now. The spots stay.
    void abandon() { mName = 0; }
    // Not released: its spots may be used or restored.
    bool isAlive() const { return !mReleased; }
    bool hasTexture() const { return mName != 0; }
    // Counts the textures that the page has had.
    unsigned epoch() const { return mEpoch; }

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
    void makeTexture();
    void upload(Spot spot, const Image& image);

    unsigned mName = 0, mEpoch = 0;
    bool mReleased = false;
    int mWidth, mHeight;
    int mHandedOut = 0, mOccupied = 0;
    std::vector<Shelf> mShelves;
};

// Where an image lies on a page. Once it is no longer alive, the owner restores its image, or places it again when
// its page has been released.
class AtlasRegion {
public:
    // The side, in pixels, of the squares of which the region knows whether each is wholly opaque.
    static constexpr int kOpaqueCell = 8;

    // What the region learns of its image as it is placed: whether all of it is opaque, so that it may be drawn
    // without blending wherever it is drawn, and which squares of it are.
    struct Opacity {
        bool whole = false, parts = false;
    };

    // `rim` is the width of the extruded border around the image on the page.
    AtlasRegion(std::shared_ptr<AtlasPage> page, AtlasPage::Spot spot, const Image& image, Opacity opacity,
                int rim = 0);
    AtlasRegion(const AtlasRegion&) = delete;
    ~AtlasRegion() { mPage->mOccupied -= mArea; }

    bool isAlive() const { return mPage->hasTexture() && mEpoch == mPage->epoch(); }
    // Its page still keeps its spot, so its image can go back there.
    bool canRestore() const { return mPage->isAlive(); }
    // Puts the image, the one that was placed, back into its spot after a lost context.
    void restore(const Image& image);
    const AtlasPage& page() const { return *mPage; }
    // The texture memory that the image takes on its page.
    std::size_t bytes() const { return sizeof(Pixel) * static_cast<std::size_t>(mArea); }
    // The top left corner and one pixel, in texture coordinates.
    Vec2 origin() const { return mOrigin; }
    Vec2 pixel() const { return mPixel; }
    // Worth drawing without blending.
    bool isOpaque() const { return mOpaque; }
    // Whether every pixel that smooth sampling may read for that part of the image, in pixels from its top left
    // corner, is opaque: then drawing it without blending changes no pixel.
    bool isOpaqueWithin(const Rect& pixels) const;

private:
    void learnOpacity(const Image& image);

    std::shared_ptr<AtlasPage> mPage;
    AtlasPage::Spot mSpot;
    Vec2 mPixel, mOrigin;
    int mArea, mRim;
    unsigned mEpoch;
    Opacity mOpacity;
    bool mOpaque = false;
    int mWidth, mHeight;
    std::vector<std::uint8_t> mOpaqueCells; // 1 for a wholly opaque square, row by row from the top; or none
};

} // namespace engine
