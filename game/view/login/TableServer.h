// The scrolling list of the login reply's servers, in the order that the player state keeps. A touched row tells
// its server to the target.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/data/player/user/ServerInfo.h"

namespace engine {
class ListView;
}

namespace velmora {

class TableServer : public Layer {
public:
    static constexpr Size kViewSize{353, 280};

    static Ref<TableServer> create();
    TableServer();

    void setTarget(Callback<const ServerInfo&> target) { mTarget = std::move(target); }
    // Copies the player state's list and shows it again.
    void refreshData();
    ListView* getTableView() const { return mTableView; }
    const std::vector<ServerInfo>& getServers() const { return mServers; }

private:
    void fillRow(Node& row, int index);
    void touched(Node& row, int index);

    ListView* mTableView;
    std::vector<ServerInfo> mServers;
    Callback<const ServerInfo&> mTarget;
};

} // namespace velmora
