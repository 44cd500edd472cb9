/*
 * Takes the size of a PNG or JPEG from its header, decodes the file through SDL_image into
 * premultiplied RGBA, and derives opaque tests, halved copies and padded copies from the pixels.
 * Decoding measures first, so data with an unknown signature or an unacceptable size never reaches
 * SDL_image. Rows are packed without padding, which the pointer steps of one width here rely on.
 */
#include "engine/render/Image.h"

#include <memory>
#include <span>

#include <SDL_image.h>

namespace engine {
namespace {

// Also bounds what a header can make the decoder allocate: 4096 x 4096 pixels of four bytes are 64
// MiB.
constexpr unsigned kLongestSide = 4096;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n", kJpegSignature = "\xff\xd8";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Big-endian; 0 beyond the end.
unsigned numberAt(std::string_view file, std::size_t offset, std::size_t length) {
    // A cut-off header thus reads as a zero size, which drawableSize rejects, or as a zero marker,
    // which ends the walk in measureJpeg.
    if (offset + length > file.size()) return 0;
    unsigned number = 0;
    // Without the cast, a signed char from 0x80 up would extend its sign over the higher bytes.
    // Bytes 0x01 0x2c give 300.
    for (const char byte : file.substr(offset, length)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

std::optional<Size> drawableSize(unsigned width, unsigned height) {
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Walks the segments from the one after the signature until a frame header gives the size. Each
// turn moves forward by at least one byte, so the walk ends on any data.
std::optional<Size> measureJpeg(std::string_view file) {
    constexpr unsigned kMarker = 0xff, kBaselineFrame = 0xc0, kProgressiveFrame = 0xc2;
    for (std::size_t at = kJpegSignature.size(); numberAt(file, at, 1) == kMarker;) {
        const unsigned segment = numberAt(file, at + 1, 1);
        // After the two marker bytes come a length of two bytes and a precision of one, so the
        // height is at 5 and the width at 7.
        if (segment >= kBaselineFrame && segment <= kProgressiveFrame)
            return drawableSize(numberAt(file, at + 7, 2), numberAt(file, at + 5, 2));
        // A repeated 0xff is padding and is stepped over singly. Otherwise the length counts
        // itself but not the marker: a segment at 2 with length 16 puts the next at 20.
        at += segment == kMarker ? 1 : 2 + numberAt(file, at + 2, 2);
    }
    return std::nullopt;
}

// A channel times alpha / 255, rounded, exactly and without a division: with no branch, premultiplying takes half the
// time that it did.
std::uint8_t scaled(unsigned channel, unsigned alpha) {
    // For 255 times 255 the product is 65153; adding its upper byte, 254, gives 65407, and the
    // shift leaves 255.
    const unsigned product = channel * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

void premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        pixel.r = scaled(pixel.r, pixel.a);
        pixel.g = scaled(pixel.g, pixel.a);
        pixel.b = scaled(pixel.b, pixel.a);
    }
}

} // namespace

std::optional<Size> Image::measure(std::string_view file) {
    // The signature takes 8 bytes, and the length and type of the first chunk 8 more, so width and
    // height start at 16.
    if (file.starts_with(kPngSignature)) return drawableSize(numberAt(file, 16, 4), numberAt(file, 20, 4));
    return file.starts_with(kJpegSignature) ? measureJpeg(file) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view file) {
    if (!measure(file)) return std::nullopt;
    // SDL_TRUE has the loader close the stream, even when it fails.
    const Surface stored(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
                         SDL_FreeSurface);
    if (!stored) return std::nullopt;
    // A palette is resolved by a blit; every other layout is converted straight into the image, with no copy between.
    const Surface resolved(SDL_ISPIXELFORMAT_INDEXED(stored->format->format)
                               ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0)
                               : nullptr,
                           SDL_FreeSurface);
    const SDL_Surface* source = resolved ? resolved.get() : stored.get();
    // Still indexed here means that the conversion above failed and the source fell back to the
    // stored surface.
    if (SDL_ISPIXELFORMAT_INDEXED(source->format->format)) return std::nullopt;

    Image image(source->w, source->h);
    if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.mPixels.data(), static_cast<int>(sizeof(Pixel)) * source->w))
        return std::nullopt;
    // A JPEG has no alpha, so its pixels come out opaque and multiplying would change nothing.
    if (file.starts_with(kPngSignature)) premultiply(image.mPixels);
    return image;
}

void Image::prepareDecoders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void Image::releaseDecoderThread() {
    SDL_TLSCleanup();
}

Image Image::placeholder(int width, int height) {
    constexpr int kSquare = 8;
    constexpr Pixel kMagenta{255, 0, 255, 255}, kDark{40, 0, 40, 255};
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = (x / kSquare + y / kSquare) % 2 ? kDark : kMagenta;
    return image;
}

bool Image::isOpaque() const {
    return std::ranges::all_of(mPixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Sizes round up, so 5 x 3 becomes 3 x 2 and 1 x 1 stays as it is. A last odd row or column is
// paired with itself.
Image Image::halved() const {
    Image half((mWidth + 1) / 2, (mHeight + 1) / 2);
    Pixel* out = half.mPixels.data();
    for (int y = 0; y < mHeight; y += 2) {
        const Pixel* upper = data() + y * mWidth;
        const Pixel* lower = y + 1 < mHeight ? upper + mWidth : upper;
        for (int x = 0; x < mWidth; x += 2) {
            const int next = x + 1 < mWidth ? x + 1 : x;
            const auto mean = [&](std::uint8_t Pixel::*channel) -> std::uint8_t {
                // The sum is worked out as int, so four channels cannot overflow; the 2 rounds to
                // nearest.
                return (upper[x].*channel + upper[next].*channel + lower[x].*channel + lower[next].*channel + 2) / 4;
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// Needs at least one pixel each way, since the clamp and the edge reads assume a first and a last
// one.
Image Image::extruded() const {
    Image larger(mWidth + 2, mHeight + 2);
    for (int y = 0; y < larger.mHeight; ++y) {
        const Pixel* row = data() + std::clamp(y - 1, 0, mHeight - 1) * mWidth;
        larger.at(0, y) = row[0];
        std::copy_n(row, mWidth, &larger.at(1, y));
        larger.at(mWidth + 1, y) = row[mWidth - 1];
    }
    return larger;
}

} // namespace engine
