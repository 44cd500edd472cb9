// A real OpenGL ES context with no display. It is current on the thread that made it until another surface is made
// there or made current.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace host {

class HeadlessSurface {
public:
    // Throws std::runtime_error when the system has no usable EGL.
    HeadlessSurface(int width, int height);
    HeadlessSurface(const HeadlessSurface&) = delete;
    ~HeadlessSurface();

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // Makes its context current on the calling thread again, after another surface's was made or made current.
    void makeCurrent() const;
    // Replaces the context with an empty one, as a phone does to an app in the background.
    void loseContext();
    // These three throw std::logic_error unless its context is current.
    // Waits until all drawing is done.
    void finish() const;
    // Ends the frame as a window's swap does: the drawing is sent off, and the next frame may be built meanwhile.
    void present() const;
    // RGBA, top row first.
    std::vector<std::uint8_t> readPixels() const;
    bool savePng(const std::filesystem::path& file) const;

private:
    void createContext();
    void destroyContext();
    void requireCurrent() const;

    int mWidth, mHeight;
    void *mDisplay = nullptr, *mConfig = nullptr, *mSurface = nullptr, *mContext = nullptr;
};

} // namespace host
