// The choice of a companion before a stage: friends and wanderers offered by the server, each with the bonuses that
// they bring. A tap starts the stage with that companion. During the tutorial the list is a fixed one of our own.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/social/FriendInfo.h"

namespace engine {
class ScrollView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class HelperItem;

// The rows from the bottom of the list up: the wanderers who are neither the player nor a friend, then the friends,
// each group in the order of the list (lowest level first), so that the highest level shows on top.
struct HelperRows {
    std::vector<FriendInfo> strangers, friends;
};
HelperRows helperRows(const std::vector<FriendInfo>& list, int selfGid);

// The tutorial's companions, named for the device's language.
std::vector<FriendInfo> lessonHelpers(const std::string& language);

class HelperContent : public Node {
public:
    static constexpr float kRowHeight = 95, kTitleGap = 20, kTitleAfter = 10, kDividerAfter = 10;
    static Ref<HelperContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    virtual void refresh();

    void _itemClick(HelperItem& row);

    const std::vector<HelperItem*>& getRows() const { return mRows; }
    ScrollView* mScrollView = nullptr;

private:
    float _addTitle(Node& list, const std::string& key, float y);
    float _addRows(Node& list, const std::vector<FriendInfo>& helpers, float y);
    void _enableAll();

    std::vector<HelperItem*> mRows;
};

} // namespace velmora
