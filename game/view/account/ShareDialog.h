// Sharing the game: publish a story, invite friends, follow the fan page. The host reports each success; the dialog
// counts them and reports them to the server once a frame, so that successes of one frame make one report.
#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class NotificationObserver;

class ShareDialog : public Dialog {
public:
    // The setting that holds the fan page's address, and its value when none is set.
    static constexpr std::string_view kFanPageKey = "fanPageUrl";
    static constexpr std::string_view kFanPageDefault = "https://www.facebook.com/velmora.keep";

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void update(float seconds) override;

    void onBtnShare();
    void onBtnInvite();
    void onBtnFollow();

private:
    void _onNotification(const NotificationObserver& observer);
    void _showSucceeded(std::string_view key);

    Label *mTitle = nullptr, *mTip1 = nullptr, *mTip2 = nullptr;
    Button *mBtnShare = nullptr, *mBtnInvite = nullptr, *mBtnFollow = nullptr, *mBtnClose = nullptr;
    Node *mShareNode = nullptr, *mInviteNode = nullptr;
    Sprite *mLogo = nullptr, *mLine = nullptr;

    std::int32_t mSharesSucceeded = 0, mSharesReported = 0;
    std::int32_t mInvitesSucceeded = 0, mInvitesReported = 0;
};

} // namespace velmora
