// One VIP level's privileges in the store's list: a title line with the level's badge over one line a privilege,
// highlighted for the player's own level. Its height follows its lines.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class VipItem : public Node {
public:
    static constexpr float kWidth = 560, kFirstLineY = 10, kLineGap = 5, kTitleGap = 5, kBottomPadding = 10;
    static constexpr float kLineX = 65, kLineFontSize = 20;
    static constexpr Color kLineColor{211, 148, 105};

    static Ref<VipItem> create();

    void bind(layout::Binder& b);
    void setLevel(int level) { mVipLevel = level; }
    int getLevel() const { return mVipLevel; }
    void refresh();

    const std::vector<Label*>& lines() const { return mLines; }

    Label *mTitle1 = nullptr, *mTitle2 = nullptr;
    Sprite* mLevel = nullptr;
    NineSlice* mBg = nullptr;

private:
    std::vector<Label*> mLines;
    int mVipLevel = 0;
};

} // namespace velmora
