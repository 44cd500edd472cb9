/*
 * Fills small layout-bound widgets with numbers and pictures, and makes grey sprites. The child
 * pointers stay null until bind has run, so the setters check them first. MoneyIcon measures
 * itself again after each change of picture or amount.
 */
#include "game/widgets/Badges.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "game/core/text/Format.h"
#include "game/core/text/NumberText.h"

namespace velmora {

LAYOUT_CLASS(Count);
LAYOUT_CLASS(MoneyIcon);

namespace {

constexpr const char *kRedDot = "xinxi_tishi01.png", *kGreenDot = "greendot.png";
constexpr const char *kCoinPicture = "icon_coin.png", *kGemPicture = "icon_money.png";

} // namespace

Ref<Node> Count::create(const Node*) {
    return layout::load("Count");
}

void Count::bind(layout::Binder& b) {
    b.member("mBg", mBg);
    b.member("mCount", mCount);
}

void Count::setCount(int n) {
    if (mCount) mCount->setString(n > kMostShown ? "9+" : formatText("%d", n));
}

// At 0 or below the badge is hidden and its old text stays.
void Count::showNumber(int n) {
    setVisible(n > 0);
    if (n > 0) setCount(n);
}

void Count::setRed() {
    if (mBg) mBg->setTexture(kRedDot);
}

void Count::setGreen() {
    if (mBg) mBg->setTexture(kGreenDot);
}

void MoneyIcon::bind(layout::Binder& b) {
    b.member("mIcon", mIcon);
    b.member("mCount", mCount);
}

void MoneyIcon::setType(int type) {
    if (!mIcon) return;
    if (type == static_cast<int>(MoneyType::Coin)) mIcon->setImage(kCoinPicture);
    if (type == static_cast<int>(MoneyType::Gem)) mIcon->setImage(kGemPicture);
    updateContentSize();
}

// The amount is stored even without a label, so getCount works before bind. The size is measured
// after the text is set, as the text decides the width.
void MoneyIcon::setCount(int n) {
    count = n;
    if (mCount) mCount->setString(gTQCommaPrint(n));
    updateContentSize();
}

void MoneyIcon::setMoneyPosX(float x) {
    setPositionX(x);
    if (!mIcon || !mCount) return;
    const float label = mCount->getContentSize().width, icon = mIcon->getContentSize().width;
    // With a label 60 wide and an icon 40 wide, the label starts at 105 / 2 - 60 = -7.5 and the
    // icon's centre lies at -7.5 - 20 - 5 = -32.5. The group then spans -52.5 to 52.5, given a
    // left-anchored label and a centred icon.
    mCount->setPositionX((label + icon + kGap) / 2 - label);
    mIcon->setPositionX(mCount->getPosition().x - icon / 2 - kGap);
}

void MoneyIcon::updateContentSize() {
    if (!mIcon || !mCount) return;
    const Size icon = mIcon->getContentSize(), label = mCount->getContentSize();
    setContentSize({icon.width / 2 + label.width, std::max(icon.height, label.height)});
}

Ref<KVGraySprite> KVGraySprite::create(const std::string& file) {
    if (!Files::shared().exists(file)) return nullptr;
    auto sprite = make<KVGraySprite>();
    sprite->setImage(file);
    sprite->setGray(true);
    return sprite;
}

} // namespace velmora
