/*
 * Gives each drawing test a temporary assets folder, a square view of kSide by kSide units and a
 * running scene, then draws frames into a headless surface. draw keeps the pixels of the frame it
 * rendered, and colorAt and inkBox read from that copy, so a test must draw again after a change
 * before it looks.
 */
#include "tests/engine/render/DrawingTest.h"

#include <fstream>

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <unistd.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

DrawingTest::DrawingTest() : mAssets(fs::temp_directory_path() / fmt::format("velmora-drawing-{}", getpid())) {
    fs::remove_all(mAssets);
    fs::create_directories(mAssets / "images");
    // Has to come before setAssetsRoot, as it takes the fonts from the root that is still in
    // force.
    fs::create_directory_symlink(Files::shared().getAssetsRoot() / "fonts", mAssets / "fonts");
    Files::shared().setAssetsRoot(mAssets);
    Director::shared().setFrameSize({kSide, kSide});
    Director::shared().setDesignResolution({kSide, kSide});
    Director::shared().runScene(mScene);
}

DrawingTest::~DrawingTest() {
    // Removes the link to the fonts but not the fonts, since remove_all does not follow symbolic
    // links.
    fs::remove_all(mAssets);
}

void DrawingTest::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(mAssets / name, std::ios::binary) << text;
}

void DrawingTest::writePicture(const std::string& name, int width, int height,
                               const std::function<Pixel(int, int)>& at) const {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < width * height; ++i) static_cast<Pixel*>(picture->pixels)[i] = at(i % width, i / width);
    const fs::path file = mAssets / name;
    EXPECT_EQ(name.ends_with(".jpg") ? IMG_SaveJPG(picture, file.c_str(), 100) : IMG_SavePNG(picture, file.c_str()), 0);
    SDL_FreeSurface(picture);
}

void DrawingTest::writePicture(const std::string& name, int side, Pixel color) const {
    writePicture(name, side, side, [color](int, int) { return color; });
}

const std::vector<std::uint8_t>& DrawingTest::draw() {
    Renderer::shared().drawFrame();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return mPixels = mSurface.readPixels();
}

std::array<int, 3> DrawingTest::colorAt(int x, int y) const {
    // The rows are stored from the top down while y counts from the bottom: y = 0 is row 199.
    const std::uint8_t* pixel = &mPixels[((kSide - 1 - y) * kSide + x) * sizeof(Pixel)];
    return {pixel[0], pixel[1], pixel[2]};
}

Rect DrawingTest::inkBox() const {
    Vec2 low{kSide, kSide}, high;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (colorAt(x, y) == std::array{0, 0, 0}) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            // The far edge lies one past the pixel, so a single lit pixel gives a box 1 wide and 1
            // high.
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace engine
