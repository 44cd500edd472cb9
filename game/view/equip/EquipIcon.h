// The one view of a piece of equipment: its picture in the frame of its quality, the enhancement bar and level, the
// evolve effect and the gem sockets. A tap opens the detail that fits where the icon stands.
#pragma once

#include <array>
#include <optional>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/hook/HookProxy.h"

namespace velmora {

// What a tap opens. Any other value behaves like `Own`.
enum class EquipDetailType { Info = 0, Own = 1, HookBag = 2 };
// Which gem sockets are drawn.
enum class EquipIconGemShowType { All = 0, Filled = 1, None = 2 };

// The frame under a piece: by quality, and for the first quality by whether it has affixes.
const char* equipFramePicture(EquipQuality quality, bool hasAffix);
// 0 for none, else 1 to 3. Green pieces climb more slowly; for the others the tier is the evolve level itself.
int evolveTier(EquipQuality quality, int evolveLevel);
// Empties both holders and adds the effect of that tier: motes and the first aura in the lower, the last in the upper.
void addEvolveEffect(int tier, Node& upper, Node& lower);
// The picture of a template, stretched over the holder and centred in it.
Ref<Sprite> makeEquipPicture(const xmlEquipInfo& record, const Node& holder);

class EquipIcon : public Node {
public:
    static constexpr Vec2 kFrameAt{190, 190};
    static constexpr std::array<Vec2, 4> kHoleAt{{{80, 266}, {80, 131}, {300, 131}, {300, 266}}};

    // From "EquipIcon.layout"; the owner is not used.
    static Ref<EquipIcon> create(const Node* owner = nullptr);

    void bind(layout::Binder& b);
    // Tappable exactly when the user data is set. A null piece changes only that and the detail type.
    void setInfo(const EquipInfo* piece, bool showEnhance, EquipDetailType detail, EquipIconGemShowType gems);
    void setInfoByHookPackage(HookBagType bag, int index);
    void setTouch(bool touch);
    void setBtnPriority(int priority);
    void playEvolveMovie();

    void onBtnClick();

    const std::optional<EquipInfo>& getInfo() const { return mPiece; }
    Sprite* getPicture() const { return mPicture; }
    Node* getSocket(int hole) const { return mSockets.at(hole); }

    Sprite *mBg = nullptr, *mStarBg = nullptr, *mLevelBg = nullptr;
    Node *mNodeIcon = nullptr, *mNodeStar = nullptr, *mNodeEvolveEffect = nullptr, *mNodeEvolveEffect1 = nullptr;
    Button* mBtnClick = nullptr;
    Label* mLevel = nullptr;

private:
    void _drawEnhancement(const EquipInfo& piece, const xmlEquipInfo& record);
    void _drawSockets(const EquipInfo& piece, EquipIconGemShowType gems);

    Sprite* mPicture = nullptr;
    std::array<Node*, 4> mSockets{};
    int mTemplateId = 0;
    EquipQuality mQuality = EquipQuality::None;
    std::optional<EquipInfo> mPiece; // a copy: the list it came from may be replaced
    EquipDetailType mDetailType = EquipDetailType::Info;
    HookBagType mBagType = HookBagType::Normal;
    int mBagIndex = 0;
};

} // namespace velmora
