/*
 * Shows a private copy of the login reply's servers in a list view. The callbacks set in the
 * constructor read that copy by row index, so it has to change together with a reload. A touched
 * row's index is turned back into its server, which goes out through the target.
 */
#include "game/view/login/TableServer.h"

#include "engine/ui/ListView.h"
#include "game/core/Sound.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/login/ServerItem.h"

namespace velmora {

Ref<TableServer> TableServer::create() {
    return make<TableServer>();
}

TableServer::TableServer() {
    setTouchEnabled(true);
    mTableView = addChild(ListView::create(kViewSize));
    mTableView->setPosition({0, -kViewSize.height});
    mTableView->setSource(
        {.count = [this] { return static_cast<int>(mServers.size()); },
         .rowSize = [](int) { return ServerItem::kSize; },
         .makeRow = [] { return Ref<Node>(ServerItem::create()); },
         .fillRow = {this, &TableServer::fillRow},
         .touched = {this, &TableServer::touched},
         .highlight = {this, [](Node& row, int) { static_cast<ServerItem&>(row).setHighlighted(true); }},
         .unhighlight = {this, [](Node& row, int) { static_cast<ServerItem&>(row).setHighlighted(false); }}});
}

void TableServer::refreshData() {
    // The copy comes first, because the reload asks for the count and fills rows from mServers.
    mServers = UserProxy::shared().serverList;
    mTableView->reloadData();
}

void TableServer::fillRow(Node& row, int index) {
    auto& item = static_cast<ServerItem&>(row);
    item.setServer(mServers.at(index));
    item.refresh();
}

void TableServer::touched(Node&, int index) {
    playClick();
    // The target may close the list and refill it, so it gets a copy.
    const ServerInfo server = mServers.at(index);
    mTarget(server);
}

} // namespace velmora
