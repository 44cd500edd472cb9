/*
 * Shows one server as a name with either a status badge or a maintenance note, or nothing when no
 * server is set. refresh rebuilds the look from mServer, and setHighlighted toggles the pressed
 * look on top of it.
 */
#include "game/view/login/ServerItem.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace velmora {

LAYOUT_CLASS(ServerItem);

Ref<ServerItem> ServerItem::create() {
    return layout::create<ServerItem>();
}

// Empty means no badge; maintenance is among those cases, as refresh shows it by a note instead.
std::string_view ServerItem::badgeOf(ServerStatus status) {
    switch (status) {
    case ServerStatus::New: return "denglu_new.png";
    case ServerStatus::Full: return "denglu_full.png";
    case ServerStatus::Hot: return "denglu_hot.png";
    default: return {};
    }
}

void ServerItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mState", mState);
    b.member("mMaintain", mMaintain).text("Maintain");
    b.member("mDown", mDown);
    b.member("mUpLine", mUpLine);
}

void ServerItem::onLoaded() {
    // Kept before refresh first moves the badge; adding to the current x instead would shift it
    // further at each refresh.
    mStateX = mState->getPosition().x;
    refresh();
}

void ServerItem::refresh() {
    // Everything is hidden first, so an item given another server keeps nothing of the last one,
    // its highlight included.
    mDown->setVisible(false);
    mUpLine->setVisible(false);
    mName->setVisible(mServer.has_value());
    mState->setVisible(false);
    mMaintain->setVisible(false);
    if (!mServer) return;

    mName->setString(mServer->name);
    mName->setPositionY(kNameY);
    if (mServer->sts == ServerStatus::Maintenance) {
        mName->setPositionY(kNameAboveNoteY);
        mMaintain->setVisible(true);
    } else if (const std::string_view badge = badgeOf(mServer->sts); !badge.empty()) {
        // The picture is set before its width is read: the offset is half the width of the new
        // badge, for example 20 for one 40 wide.
        mState->setImage(std::string(badge));
        mState->setPositionX(mStateX + mState->getContentSize().width / 2);
        mState->setVisible(true);
    }
}

void ServerItem::setHighlighted(bool on) {
    mDown->setVisible(on);
}

} // namespace velmora
