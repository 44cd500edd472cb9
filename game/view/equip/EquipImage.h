// The picture of an equipment template, not of an owned piece: its frame by the quality digit of its id, and the
// evolve effect of a given level. It takes no taps.
#pragma once

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class EquipImage : public Node {
public:
    static constexpr int kNone = -1;

    // From "EquipImage.layout"; the owner is not used.
    static Ref<EquipImage> create(const Node* owner = nullptr);

    void bind(layout::Binder& b);
    // `kNone` keeps the drawing.
    void setItemID(int templateId, int evolveLevel);

    Sprite* mQuality = nullptr;
    Node *mNodeIcon = nullptr, *mNodeEvolveEffect = nullptr, *mNodeEvolveEffect1 = nullptr;
};

} // namespace velmora
