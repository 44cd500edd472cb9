/*
 * Lets a new player pick a face from a shuffled grid and a name, then sends both to the server.
 * mAvatars and mAvatarButtons share one index, the grid position; mChosen holds it, and
 * mChosenAvatar the id found there, which also decides the sex and the set of random names. mName
 * is the text that gets checked and sent, written by _randomName or by the text box when editing
 * ends. Confirming leaves the dialog open; it closes when "SetName" is posted.
 */
#include "game/view/login/GenderScene.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/text/Filter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/widgets/FloatText.h"

namespace velmora {

LAYOUT_CLASS(GenderScene);

namespace {

constexpr Color kNameColor{255, 248, 230};

// Blanks of either script.
bool hasBlank(std::string_view name) {
    // The ideographic space takes three bytes in UTF-8, so it is searched for as a whole string;
    // in find_first_of its single bytes would also match inside other characters.
    return name.find_first_of(" \t") != std::string_view::npos || name.find("\u3000") != std::string_view::npos;
}

} // namespace

// A Fisher-Yates shuffle: slot p swaps with a slot drawn from p to the end, so each id stays in
// the array exactly once. The last slot has nothing left to swap with, hence p + 1 in the loop's
// condition.
std::array<int, GenderScene::kAvatarCount> GenderScene::shuffledAvatars() {
    std::array<int, kAvatarCount> ids{};
    std::iota(ids.begin(), ids.end(), 1);
    for (int p = 0; p + 1 < kAvatarCount; ++p)
        std::swap(ids[p], ids[p + World::shared().randomBelow(kAvatarCount - p)]);
    return ids;
}

// The remainder brings any r that is not negative into the table of the avatar's sex, numbered
// from 1: avatar 21 with r = 480 gives 480 % 477 + 1 = 4, so "pn1004".
std::string GenderScene::nameKey(int avatar, int r) {
    const bool female = isFemale(avatar);
    return formatText("pn%d%03d", female ? 1 : 0, r % (female ? kFemaleNames : kMaleNames) + 1);
}

// The first failing test decides the message. The views point at string literals, so they outlive
// the call.
std::string_view GenderScene::checkName(const std::string& name) {
    if (name.empty()) return "NameNull";
    if (hasBlank(name)) return "NameSpaceError";
    if (Filter::shared().filter(name)) return "FilterTip";
    return {};
}

// Fills rows from the left and downwards, as y grows upwards: position 7 is row 1, column 1, at
// (145.5, 642).
Vec2 GenderScene::avatarPosition(int position) {
    const int row = position / kColumns;
    return {kGridLeft + static_cast<float>(position % kColumns) * kColumnStep,
            kGridTop - static_cast<float>(row) * kRowStep};
}

std::array<Button*, GenderScene::kAvatarCount> GenderScene::addAvatarGrid(Node& base,
                                                                          const std::array<int, kAvatarCount>& avatars,
                                                                          const Callback<Button&>& onTap, float drop) {
    std::array<Button*, kAvatarCount> buttons{};
    for (int j = 0; j < kAvatarCount; ++j) {
        const int avatar = avatars[j];
        const Vec2 at = avatarPosition(j) - Vec2{0, drop};
        const std::string picture = UserProxy::getAvatarUrl(avatar);
        Button* button = base.addChild(Button::create(picture, onTap));
        button->setBackground(picture, Button::State::Highlighted);
        button->setName(fmt::format("mAvatar{}", avatar));
        button->setActionName("onBtnAvatar");
        button->setInsets(Insets{}); // the whole face, scaled
        button->setPreferredSize({kAvatarSize, kAvatarSize});
        button->setAnchorPoint({0, 0});
        button->setPosition(at);
        button->setZoomOnTouchDown(false);
        // Stored by grid position, not by id; onBtnAvatar relies on this to look the id up in
        // mAvatars.
        buttons[j] = button;

        Sprite* mark = base.addChild(Sprite::create(isFemale(avatar) ? "yxb_nvxing.png" : "yxb_nanxing.png"));
        mark->setAnchorPoint({0, 0});
        mark->setPosition(at);
        mark->setScale(kMarkScale);
    }
    return buttons;
}

void GenderScene::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("SelectSexTip");
    b.member("mTitle2", mTitle2).text("SelectNameTip");
    b.member("mBtnEnter", mBtnEnter).text("OK");
    b.member("mBtnRand", mBtnRand);
    // Held by a Ref because onLoaded takes it out of its parent before the text box gets it.
    b.member("mSpriteName", mSpriteName);
    b.member("mRect", mRect);
    b.member("mNodeBase", mNodeBase);
    b.action("onBtnEnter", &GenderScene::onBtnEnter);
    b.action("onBtnRand", &GenderScene::onBtnRand);
}

void GenderScene::onLoaded() {
    observe(this, {"SetName"}, [this] { close(); });

    // The layout's field becomes the name box's ground.
    mSpriteName->removeFromParent();
    mNameBox = addChild(TextInput::create(kNameBoxSize, mSpriteName));
    mNameBox->setName("mNameBox");
    mNameBox->setMaxLength(kLongestName);
    mNameBox->setFontColor(kNameColor);
    mNameBox->setPosition(kNameBoxAt);
    mNameBox->setEditingEndedHandler({this, [this](TextInput& box) { mName = box.getText(); }});

    mAvatars = shuffledAvatars();
    // The choice must stand before _randomName, which reads the sex from mChosenAvatar.
    mChosen = 0;
    mChosenAvatar = mAvatars[0];
    mAvatarButtons = addAvatarGrid(*mNodeBase, mAvatars, {this, &GenderScene::onBtnAvatar});
    mRect->setAnchorPoint({0, 0});
    _randomName();
    refresh();
}

void GenderScene::refresh() {
    mRect->setPosition(avatarPosition(mChosen) - Vec2{kFrameMargin, kFrameMargin});
}

void GenderScene::_randomName() {
    // The range is the product of both table sizes, a multiple of each, so the remainder in
    // nameKey favours no name of either sex.
    mName = tr(nameKey(mChosenAvatar, World::shared().randomBelow(kMaleNames * kFemaleNames)));
    mNameBox->setText(mName);
}

void GenderScene::onBtnAvatar(Button& sender) {
    playClick();
    if (const auto found = std::ranges::find(mAvatarButtons, &sender); found != mAvatarButtons.end()) {
        mChosen = static_cast<int>(found - mAvatarButtons.begin());
        mChosenAvatar = mAvatars[mChosen];
        refresh();
    }
    // Each tap on a face draws a new name, even on the face already chosen, and replaces one typed
    // by hand.
    _randomName();
}

void GenderScene::onBtnRand() {
    playClick();
    _randomName();
}

void GenderScene::onBtnEnter() {
    playClick();
    if (const std::string_view refusal = checkName(mName); !refusal.empty())
        return FloatText::shared().playAnim(tr(refusal));
    UserProxy& user = UserProxy::shared();
    // The choice is kept in UserProxy before the request goes out, and the request takes its sex
    // from there.
    user.pendingSex = isFemale(mChosenAvatar) ? Sex::Female : Sex::Male;
    user.pendingAvatar = mChosenAvatar;
    user.pendingName = mName;
    NetController::shared().setName(mName, mChosenAvatar, static_cast<int>(user.pendingSex));
}

} // namespace velmora
