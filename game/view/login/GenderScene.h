// The new character: thirty avatars, which also fix the sex, and a name. It closes once the server takes the name.
#pragma once

#include <array>
#include <string>

#include "game/core/screen/Dialog.h"

namespace engine {
class Button;
class Label;
class NineSlice;
class TextInput;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class GenderScene : public Dialog {
public:
    static constexpr int kAvatarCount = 30, kLastMaleAvatar = 20;
    static constexpr int kMaleNames = 632, kFemaleNames = 477;
    static constexpr int kColumns = 6;
    static constexpr float kGridLeft = 55, kGridTop = 734, kColumnStep = 90.5f, kRowStep = 92;
    static constexpr float kAvatarSize = 80, kMarkScale = 0.6f, kFrameMargin = 4;
    static constexpr int kLongestName = 8;
    static constexpr Vec2 kNameBoxAt{320, 248};
    static constexpr Size kNameBoxSize{260, 40};

    // The avatar ids 1 to 30 in an order drawn from the random source.
    static std::array<int, kAvatarCount> shuffledAvatars();
    // The text key of a random name for that avatar, from a random number r.
    static std::string nameKey(int avatar, int r);
    // The local refusal of a name, as a text key; empty when it may be sent.
    static std::string_view checkName(const std::string& name);
    static Vec2 avatarPosition(int position);
    static bool isFemale(int avatar) { return avatar > kLastMaleAvatar; }
    // The faces of those avatars, each with its sex's mark, in the grid's order on `base`, lowered by `drop`; a
    // face is named "mAvatar<id>" and calls `onTap`.
    static std::array<Button*, kAvatarCount> addAvatarGrid(Node& base, const std::array<int, kAvatarCount>& avatars,
                                                           const Callback<Button&>& onTap, float drop = 0);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnEnter();
    void onBtnRand();
    void onBtnAvatar(Button& sender);

    int getChosenAvatar() const { return mChosenAvatar; }
    const std::string& getName() const { return mName; }

private:
    void _randomName();

    Label *mTitle = nullptr, *mTitle2 = nullptr;
    Button *mBtnEnter = nullptr, *mBtnRand = nullptr;
    Ref<NineSlice> mSpriteName;
    NineSlice* mRect = nullptr;
    Node* mNodeBase = nullptr;
    TextInput* mNameBox = nullptr;

    std::array<Button*, kAvatarCount> mAvatarButtons{};
    std::array<int, kAvatarCount> mAvatars{};
    int mChosen = 0, mChosenAvatar = 0;
    std::string mName;
};

} // namespace velmora
