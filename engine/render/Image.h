// Pixels in memory: RGBA with premultiplied alpha, top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image {
public:
    // The size that the header of a PNG or JPEG file gives; none for other data, or a size that no device can draw.
    static std::optional<Size> measure(std::string_view file);
    // Safe on any thread once the decoders are prepared, which must be done on one thread at a time.
    static std::optional<Image> decode(std::string_view file);
    static void prepareDecoders();
    // What the decoders keep for the calling thread, such as its last error, is freed; for a thread that ends.
    static void releaseDecoderThread();
    // The chequered picture that stands in for a missing one.
    static Image placeholder(int width, int height);

    Image(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height) {}

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Pixel& at(int x, int y) { return mPixels[y * mWidth + x]; }
    const Pixel* data() const { return mPixels.data(); }
    bool isOpaque() const;

    // Each pixel is the mean of four.
    Image halved() const;
    // One pixel larger on each side, with the edges repeated.
    Image extruded() const;

private:
    int mWidth, mHeight;
    std::vector<Pixel> mPixels;
};

} // namespace engine
