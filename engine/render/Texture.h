// A picture file. Its size is known at once; its pixels are decoded ahead of its first drawing, and placed only at the
// levels of detail that were drawn; the Decoder keeps them a while for the others. Get one from the TextureCache.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class AtlasRegion;
class Decoding;

class Texture : public Object {
public:
    // Each level has half the pixels, along each side, of the one before.
    static constexpr int kLevels = 4;

    // `density` is in pixels per unit. Without a file, the texture is the placeholder. With `keptBytes`, the
    // file itself is never read again.
    Texture(std::string file, Size pixels, int density, std::string keptBytes = {});
    ~Texture() override;

    const std::string& getFile() const { return mFile; }
    const std::string& getKeptBytes() const { return mKeptBytes; }
    // Pixels being decoded ahead of the first drawing.
    void decodeAhead(std::shared_ptr<Decoding> decoding) { mDecoding = std::move(decoding); }
    // In layout units.
    Size getContentSize() const { return mPixels * (1.0f / mDensity); }

    // The level to sample when a unit of the picture covers that many pixels of the frame.
    int levelFor(float pixelsPerUnit) const;
    float densityAt(int level) const { return static_cast<float>(mDensity) / (1 << level); }
    // Needs the GL context.
    const AtlasRegion& regionAt(int level);
    // Places the level of the picture's natural size, unless it has it already. Needs the GL context.
    void placeAhead(float pixelsPerUnit);
    // Places again the levels that lay on pages since dropped, so that a level drawn only now and then (a picture
    // that pulses in size, one that shows later) does not stop a later frame of its own. Needs the GL context.
    void placeDropped();
    // Whether its pixels, decoded ahead, can be placed without waiting for a worker.
    bool isDecodedAhead() const;
    // The texture memory that its placed levels take, and what placing the level drawn at that many pixels per unit
    // would add.
    std::size_t placedBytes() const;
    std::size_t bytesToPlace(float pixelsPerUnit) const;
    // The cache's count of frames when something last held or drew it: what a purge lets go first is what was let go
    // of longest ago.
    void markHeld(unsigned frame) { mLastHeld = frame; }
    unsigned lastHeld() const { return mLastHeld; }

private:
    void load(int level);

    std::string mFile, mKeptBytes;
    Size mPixels;
    int mDensity;
    unsigned mLastHeld = 0;
    std::array<std::unique_ptr<AtlasRegion>, kLevels> mRegions;
    std::shared_ptr<Decoding> mDecoding;
};

} // namespace engine
