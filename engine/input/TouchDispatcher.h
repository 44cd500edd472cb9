// Hands the one finger's events to the nodes that want them: lower priority first, ties to the last registered.
#pragma once

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace engine {

class TouchDispatcher : public Singleton<TouchDispatcher> {
public:
    // In world coordinates. A touch that begins while another is down cancels that one.
    void began(Vec2 location);
    void moved(Vec2 location);
    void ended(Vec2 location);
    void cancelled();

    // The touch has become `keeper`'s alone, as when a tap turns into a drag.
    void cancelOthers(const Node& keeper);

    // The nodes that hold the touch in progress, in the order that they claimed it.
    const std::vector<Ref<Node>>& getClaimants() const { return mClaimants; }
    // Every node that listens, in the order that a touch would be offered to them.
    std::vector<Ref<Node>> listenersByPriority() const;

private:
    friend class Node;

    void add(Node& node) { mListeners.emplace_back(&node); }
    void remove(Node& node);
    void moveTo(Vec2 location);
    bool release(const Ref<Node>& claimant);

    std::vector<Ref<Node>> mListeners;
    std::vector<Ref<Node>> mClaimants;
    Touch mTouch;
};

} // namespace engine
