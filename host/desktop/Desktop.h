// One run of the game in a window: starts the library, feeds it events and frames, and shuts it down.
#pragma once

#include "host/desktop/Input.h"
#include "host/desktop/WebView.h"
#include "host/desktop/Window.h"
#include "host/services/Services.h"

namespace host {

class Desktop {
public:
    enum class Ending { Quit, Restart };

    // The device's size is taken from the window. Throws when the library refuses to start.
    Desktop(const Window& window, Device device, int zoneOffset, const std::filesystem::path& data);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    // Until the window is closed or the game asks to end.
    Ending run();

private:
    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void fitViewport();
    const char* answer(const char* json);

    const Window& mWindow;
    const SDL_Point mLaunchSize;
    SDL_Rect mViewport;
    Input mInput;
    Services mServices;
    WebView mWebView;
    std::string mAnswer;
    std::optional<Ending> mEnding;
    bool mInBackground = false;
};

} // namespace host
