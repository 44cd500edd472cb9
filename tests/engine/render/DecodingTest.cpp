/*
 * Encodes pictures in memory with SDL_image and checks what decoding makes of them: premultiplied
 * RGBA, whether the source was a PNG with alpha, a palette or a JPEG. The first tests decode at
 * once through Image::decode; the others hand files to the shared Decoder and ask it for the
 * pixels later, which shows what it keeps and what a budget makes it drop. As that decoder is
 * shared, those tests end by resetting the singletons.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/render/Decoder.h"

namespace engine {
namespace {

// The signature takes 8 bytes, then come the length and type of the header chunk (4 + 4), width
// and height (4 + 4) and the bit depth (1), which puts the color type at offset 25.
constexpr std::size_t kPngColorType = 25;
constexpr char kPaletted = 3;

// Templates in std and gtest do not find an operator in an unnamed namespace, hence the
// comparisons inside EXPECT_TRUE and the lambda given to std::equal below.
bool operator==(Pixel left, Pixel right) {
    return left.r == right.r && left.g == right.g && left.b == right.b && left.a == right.a;
}

// Takes over the surface and frees it, so a caller must not touch it afterwards. The file has to
// fit the buffer of one mebibyte; the largest picture here, 256 by 256, is 262144 bytes even
// before compression.
std::string encoded(SDL_Surface* picture, bool jpeg = false) {
    std::string bytes(std::size_t{1} << 20, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(jpeg ? IMG_SaveJPG_RW(picture, out, 0, 100) : IMG_SavePNG_RW(picture, out, 0), 0);
    // The position after saving is the length of the file. It has to be read before the stream is
    // closed, and the 0 passed to the save calls is what leaves the stream open until then.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(picture);
    return bytes;
}

// Straight alpha, as a file holds it.
std::string rgbaFile(int width, int height, const std::function<Pixel(int, int)>& at, bool jpeg = false) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Walks the pixels as one run, row by row from the top: in a picture 30 wide, i = 31 is x 1, y
    // 1. That works because rows of four-byte pixels have no padding between them.
    for (int i = 0; i < width * height; ++i) static_cast<Pixel*>(picture->pixels)[i] = at(i % width, i / width);
    return encoded(picture, jpeg);
}

// Adding 127 before the division rounds to the nearest: 3 at alpha 128 is 384 / 255, about 1.5,
// and (384 + 127) / 255 gives 2 where plain division would give 1.
std::uint8_t premultiplied(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

TEST(Decoding, PremultipliesEveryChannelAtEveryAlphaWithRounding) {
    // The column is the channel's value and the row its alpha, so 256 by 256 pixels cover every
    // pair of the two.
    const auto straight = [](int x, int y) {
        return Pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - x), static_cast<std::uint8_t>(x / 3),
                     static_cast<std::uint8_t>(y)};
    };
    const auto image = Image::decode(rgbaFile(256, 256, straight));
    ASSERT_TRUE(image);
    // Counted rather than expected one by one, so that a fault in the rounding gives one failure
    // and not thousands.
    int wrong = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const Pixel want{premultiplied(x, y), premultiplied(255 - x, y), premultiplied(x / 3, y),
                             static_cast<std::uint8_t>(y)};
            wrong += !(image->data()[y * 256 + x] == want);
        }
    EXPECT_EQ(wrong, 0);
}

TEST(Decoding, APaletteAndAJpegComeOutAsPremultipliedRgba) {
    SDL_Surface* paletted = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colors[] = {{200, 100, 50, 255}, {200, 100, 50, 128}};
    SDL_SetPaletteColors(paletted->format->palette, colors, 0, 2);
    for (int i = 0; i < 8; ++i) static_cast<std::uint8_t*>(paletted->pixels)[i] = i % 2;
    const std::string palettedFile = encoded(paletted);
    // Checks the premise: had the picture been saved as RGBA, the lines below would pass without
    // decoding a palette.
    ASSERT_EQ(palettedFile[kPngColorType], kPaletted);
    const auto fromPalette = Image::decode(palettedFile);
    ASSERT_TRUE(fromPalette);
    EXPECT_TRUE(fromPalette->data()[0] == (Pixel{200, 100, 50, 255}));
    // The blue is 50 at alpha 128: (6400 + 127) / 255 = 25.
    EXPECT_TRUE(fromPalette->data()[1] == (Pixel{premultiplied(200, 128), premultiplied(100, 128), 25, 128}));

    const auto fromJpeg = Image::decode(rgbaFile(
        16, 16,
        [](int, int) {
            return Pixel{40, 160, 220, 255};
        },
        true));
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->width(), 16);
    EXPECT_TRUE(fromJpeg->isOpaque());
    // JPEG loses a little even at full quality, hence the margin of 3.
    EXPECT_NEAR(fromJpeg->data()[17].g, 160, 3);
}

TEST(Decoding, PixelsDecodedAheadStayForLaterDrawingsAndBadBytesGiveNone) {
    const std::string file = rgbaFile(30, 20, [](int x, int y) {
        return Pixel{9, 8, 7, static_cast<std::uint8_t>(x * y)};
    });
    Decoder& decoder = Decoder::shared();
    const auto ahead = decoder.decode(file);
    // Sixty bytes take in the signature and the header chunk, 33 bytes together, but not the whole
    // file.
    const auto broken = decoder.decode(file.substr(0, 60));
    // Nothing here waits for the decoding, so asking for the pixels has to yield the picture
    // however far it has come.
    const auto image = decoder.pixels(ahead);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 30);
    EXPECT_TRUE(std::equal(image->data(), image->data() + 600, Image::decode(file)->data(),
                           [](Pixel left, Pixel right) { return left == right; }));
    // Compares pointers: the second request gets the same image, not an equal one decoded anew.
    EXPECT_EQ(decoder.pixels(ahead), image);
    EXPECT_FALSE(decoder.pixels(broken));
    resetSingletons();
}

TEST(Decoding, BeyondTheBudgetTheLeastRecentlyDrawnPixelsAreLetGo) {
    constexpr int kSide = 64;
    constexpr std::size_t kBytes = sizeof(Pixel) * kSide * kSide;
    const std::string file = rgbaFile(kSide, kSide, [](int, int) { return Pixel{1, 2, 3, 4}; });
    Decoder& decoder = Decoder::shared();
    std::vector<std::shared_ptr<Decoding>> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(decoder.decode(file));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Decoding ahead finishes at a time the test cannot know, so it polls, for 20 seconds at most.
    // The assertion after the loop tells success from running out of time.
    while (decoder.heldBytes() < 3 * kBytes && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(decoder.heldBytes(), 3 * kBytes);
    // Drawn, the first is the last to go.
    ASSERT_TRUE(decoder.pixels(pictures[0]));
    // Handed over already decoded, this is the fourth picture held and the latest in use.
    const auto drawnElsewhere = decoder.keep(std::make_shared<const Image>(kSide, kSide));

    // Four pictures are held and two and a half fit, so two have to go; three would still be over.
    // Pictures 1 and 2 were never asked for since their decoding, which makes them the first to be
    // dropped.
    decoder.setBudget(2 * kBytes + kBytes / 2);
    EXPECT_EQ(decoder.heldBytes(), 2 * kBytes);
    EXPECT_TRUE(decoder.pixels(drawnElsewhere));
    EXPECT_TRUE(decoder.pixels(pictures[0]));
    EXPECT_FALSE(decoder.pixels(pictures[1]));
    EXPECT_FALSE(decoder.pixels(pictures[2]));
    decoder.setBudget(0);
    EXPECT_EQ(decoder.heldBytes(), 0u);
    resetSingletons();
}

} // namespace
} // namespace engine
