// The full description of one piece: name, level, main value with its enhancement, the gain against the piece worn
// in the same slot, the affixes, the gem holes and the suit. Both equipment dialogs embed it.
#pragma once

#include <array>
#include <optional>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

class EquipIcon;

enum class EquipDetailTable { Affix = 0, Gem = 1 };

class EquipDetail : public Node {
public:
    static constexpr Color kGainColor{30, 190, 0}, kLossColor{188, 0, 0}, kPlainColor{255, 255, 255};
    static constexpr Color kAffixTitleColor{229, 191, 117}, kSpecialColor{236, 0, 245};
    static constexpr Color kWornSuitColor{0, 249, 0}, kMissingSuitColor{151, 175, 148};
    static constexpr int kHoles = 4, kSuitPieces = 8, kSuitTiers = 3;
    // The children of a hole's node.
    enum HoleTag { kSocket = 101, kGem, kDecoration, kGemTitle, kGemValue, kHoleButton, kCaption };

    void bind(layout::Binder& b);
    void onLoaded();

    // A piece of the bag is read again from it at each refresh; any other is shown as given.
    void setPiece(const EquipInfo& piece, bool fromBag);
    const EquipInfo* getPiece() const { return mPiece ? &*mPiece : nullptr; }
    void refresh();

    void canShowSuit(bool allowed);
    void canChangeGem(bool changeable) { mGemsChangeable = changeable; }
    EquipDetailTable getTabType() const { return mTab; }
    void setTabTarget(Callback<> listener) { mTabListener = std::move(listener); }
    void playEvolveMovie();

    void onTab(Button& sender);
    void onBtnSuit();
    void onBtnChange(Button& sender);

    // The holes' buttons, for the dialog that shows the gem tab.
    Button* getHoleButton(int hole) const;
    bool isSuitShown() const;

    EquipIcon* mEquipIcon = nullptr;
    Label *mName = nullptr, *mEvolveCount = nullptr, *mLevel = nullptr, *mProperty = nullptr,
          *mEnhanceProperty = nullptr, *mChangeValue = nullptr, *mChangeDesc = nullptr;
    Sprite *mPropertyTitle = nullptr, *mChangeTitle = nullptr;
    Node *mNodeStar = nullptr, *mNodeAffix = nullptr, *mNodeGem = nullptr, *mSuitLayer = nullptr;
    std::array<Node*, kHoles> mChangeGemNodes{};
    Button *mTab1 = nullptr, *mTab2 = nullptr, *mBtnSuit = nullptr;
    Label *mSuitName = nullptr, *mSuitCount = nullptr, *mBonusTitle = nullptr;
    std::array<Label*, kSuitPieces> mSuitNames{};
    std::array<Label*, kSuitTiers> mBonuses{};

private:
    void _drawProperty(const EquipInfo& piece);
    void _drawComparison(const EquipInfo& piece);
    void _drawAffixes(const EquipInfo& piece);
    void _drawHoles(const EquipInfo& piece);
    void _changeTab(EquipDetailTable tab);
    void _showSuitInfo(bool shown);
    void _goAppraise();

    std::optional<EquipInfo> mPiece;
    bool mFromBag = false;
    EquipDetailTable mTab = EquipDetailTable::Affix;
    bool mSuitAllowed = true, mHasSuit = false, mGemsChangeable = false;
    std::array<bool, kHoles> mHoleEnabled{};
    Callback<> mTabListener;
};

// The picture of a main type: attack, defence or life.
const char* mainTypePicture(MainType type);

} // namespace velmora
