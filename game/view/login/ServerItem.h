// One row of the server list: the server's name and its status badge, or the maintenance note. The login screen also
// shows one alone, for the chosen server. A row keeps a copy of its server, since every login reply refills the list.
#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "game/data/player/user/ServerInfo.h"

namespace engine {
class Label;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

using namespace engine;

class ServerItem : public Node {
public:
    static constexpr Size kSize{353, 56};
    static constexpr float kNameY = 27, kNameAboveNoteY = 42;

    static Ref<ServerItem> create();

    void bind(layout::Binder& b);
    void onLoaded();

    // None shows an empty row.
    void setServer(std::optional<ServerInfo> server) { mServer = std::move(server); }
    const std::optional<ServerInfo>& getServer() const { return mServer; }
    void refresh();
    // While the row is pressed.
    void setHighlighted(bool on);

    // The status badge's picture, or none for a status without one.
    static std::string_view badgeOf(ServerStatus status);

private:
    std::optional<ServerInfo> mServer;
    Label *mName = nullptr, *mMaintain = nullptr;
    Sprite* mState = nullptr;
    Node *mDown = nullptr, *mUpLine = nullptr;
    float mStateX = 0; // the badge's left edge in the layout
};

} // namespace velmora
