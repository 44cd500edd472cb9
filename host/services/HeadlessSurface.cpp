/*
 * Renders with OpenGL ES into an off-screen pbuffer and reads the result back as pixels or a PNG.
 * The constructor opens the display and picks a configuration once, and createContext builds the
 * surface and context from them, also when loseContext replaces both. GL works on the context that
 * is current on the thread, so finish, present and readPixels check first that it is this object's
 * own. savePng gets its pixels through readPixels and so has the same precondition.
 */
#include "host/services/HeadlessSurface.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <link.h>

namespace host {
namespace {

constexpr int kBytesPerPixel = 4;

void require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("no headless OpenGL ES: cannot ") + step);
}

// A driver that is unloaded at exit leaves memory behind that LeakSanitizer would blame on us.
void keepDriverLoaded() {
    std::vector<std::string> drivers;
    // The callback is a C function pointer and can capture nothing, so the list reaches it through
    // the void pointer. Returning 0 continues the walk.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &drivers);
    // RTLD_NOLOAD loads nothing new; it finds the library already in memory, and RTLD_NODELETE
    // keeps it there. The handle is therefore not needed.
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

HeadlessSurface::HeadlessSurface(int width, int height) : mWidth(width), mHeight(height) {
    mDisplay = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    require(eglInitialize(mDisplay, nullptr, nullptr), "open the surfaceless display");
    // Comes after eglInitialize, which loads the driver: before it there may be no library to
    // find.
    keepDriverLoaded();

    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, and then reports 0 found, so the count
    // is checked as well.
    require(eglChooseConfig(mDisplay, wanted, &mConfig, 1, &found) && found == 1, "find an RGBA configuration");
    createContext();
}

HeadlessSurface::~HeadlessSurface() {
    // The display stays initialized: EGL gives the same one to other surfaces in this process, and
    // terminating it would end theirs too.
    destroyContext();
}

void HeadlessSurface::createContext() {
    const EGLint size[] = {EGL_WIDTH, mWidth, EGL_HEIGHT, mHeight, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    mSurface = eglCreatePbufferSurface(mDisplay, mConfig, size);
    mContext = eglCreateContext(mDisplay, mConfig, EGL_NO_CONTEXT, version);
    // The new context becomes current on this thread, in place of any other.
    require(mSurface && mContext && eglMakeCurrent(mDisplay, mSurface, mSurface, mContext), "create a context");
}

void HeadlessSurface::destroyContext() {
    // Another surface's context, current on this thread, stays current.
    if (eglGetCurrentContext() == mContext) eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Released above if it was current, since EGL puts off destroying a context for as long as it
    // is current.
    eglDestroyContext(mDisplay, mContext);
    eglDestroySurface(mDisplay, mSurface);
}

void HeadlessSurface::makeCurrent() const {
    require(eglMakeCurrent(mDisplay, mSurface, mSurface, mContext), "make its context current");
}

void HeadlessSurface::requireCurrent() const {
    // GL acts on whatever context is current: another surface's would be ended or read in its place, without a word.
    if (eglGetCurrentContext() != mContext)
        throw std::logic_error("a headless surface used while its context is not current: make it current first");
}

void HeadlessSurface::loseContext() {
    // Textures, buffers and shaders die with the old context, so their owners must create them
    // again. Display and configuration are kept.
    destroyContext();
    createContext();
}

void HeadlessSurface::finish() const {
    requireCurrent();
    glFinish();
}

void HeadlessSurface::present() const {
    requireCurrent();
    eglSwapBuffers(mDisplay, mSurface);
}

std::vector<std::uint8_t> HeadlessSurface::readPixels() const {
    requireCurrent();
    // With four bytes a pixel a row is a multiple of 4, so GL's default row alignment adds no
    // padding: 3 pixels take 12 bytes.
    const std::ptrdiff_t pitch = mWidth * kBytesPerPixel;
    std::vector<std::uint8_t> pixels(pitch * mHeight);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL delivers the bottom row first. Rows are swapped from both ends inwards: with three rows,
    // 0 and 2 change places and the middle one stays.
    for (auto top = pixels.begin(), bottom = pixels.end() - pitch; top < bottom; top += pitch, bottom -= pitch)
        std::swap_ranges(top, top + pitch, bottom);
    return pixels;
}

bool HeadlessSurface::savePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> pixels = readPixels();
    // The picture borrows the pixels without copying them, so the vector must outlive it. RGBA32
    // names the byte order in memory, which matches what GL_RGBA delivers on any machine.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), mWidth, mHeight, 8 * kBytesPerPixel,
                                                              mWidth * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    bool saved = picture && IMG_SavePNG(picture, file.c_str()) == 0;
    SDL_FreeSurface(picture);
    // A full disk can cut the file short without the writer noticing: only a picture that reads back whole counts.
    if (SDL_Surface* written = saved ? IMG_Load(file.c_str()) : nullptr) {
        saved = written->w == mWidth && written->h == mHeight;
        SDL_FreeSurface(written);
    } else {
        saved = false;
    }
    return saved;
}

} // namespace host
