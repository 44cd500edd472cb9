// The desktop's stand-in for a phone's web view: the text of the page, drawn over the game in the asked rectangle
// until the game hides it. A page is fetched in the background, so the game never waits for it.
#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include <SDL.h>

namespace host {

class WebView {
public:
    explicit WebView(std::filesystem::path assetsRoot);
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;
    ~WebView();

    // The rectangle counts from the bottom left, in units of which the window has (winWidth, winHeight).
    void show(const std::string& url, SDL_Rect area, SDL_Point window);
    void hide();
    // Over the frame just drawn, whose size in pixels this is.
    void draw(SDL_Point pixels);

private:
    void makeTexture(const std::string& text, SDL_Point size, float pixelsPerUnit);
    void releaseTexture();

    std::filesystem::path mAssetsRoot;
    std::future<std::optional<std::string>> mPage;
    std::optional<std::string> mText;
    SDL_Rect mArea{};
    SDL_Point mWindow{1, 1}, mTextureSize{};
    unsigned mTexture = 0, mProgram = 0;
    bool mShown = false;
};

} // namespace host
