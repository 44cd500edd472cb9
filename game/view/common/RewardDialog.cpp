#include "game/view/common/RewardDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/text/Format.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"

namespace velmora {

LAYOUT_CLASS(RewardDialog);

namespace {

constexpr const char *kCoinPicture = "icon_coin.png", *kGemPicture = "icon_money.png";
constexpr int kTappable = 1;                // the user data that lets an equipment icon take taps
constexpr float kBoxGap = 10, kLineGap = 8; // between a currency's picture and its amount

// A picture, anchored in its middle, and the amount left-anchored after it, as one group centred on x.
void centrePair(Node& picture, Node& amount, float x, float gap) {
    const float pictureWidth = picture.boundingBox().width;
    const float left = x - (pictureWidth + gap + amount.boundingBox().width) / 2;
    picture.setPositionX(left + pictureWidth / 2);
    amount.setPositionX(left + pictureWidth + gap);
}

} // namespace

void RewardDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("RewardTitle");
    b.member("mBtnClose", mBtnClose).text("OK");
    b.member("mSpriteRect", mSpriteRect);
    b.member("mCount", mCount);
    b.member("mCount2", mCount2);
    b.member("mIcon", mIcon);
    b.member("mEquip", mEquip);
    b.member("mPropIcon", mPropIcon);
    b.member("mCoinIcon", mCoinIcon);
    b.member("mMoneyIcon", mMoneyIcon);
    b.member("mItemName", mItemName);
    b.action("onBtnClose", &RewardDialog::onBtnClose);
}

void RewardDialog::refresh() {
    const TowerCurAward& award = DungeonsProxy::shared().curAward;
    if (award.equip)
        _showEquip(award);
    else if (award.propId > 0)
        _showItem(award);
    else
        _showAmounts(award);
}

void RewardDialog::_showEquip(const TowerCurAward& award) {
    _showCurrencyLine(award.coin, award.money);
    mEquip->setVisible(true);
    mEquip->setUserData(kTappable);
    mEquip->setInfo(&*award.equip, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
    mEquip->setTouch(true);
    mItemName->setString(award.equip->getName());
    mItemName->setColor(award.equip->getNameColor());
    mCount2->setVisible(false);
    mPropIcon->setVisible(false);
    mPropIcon->setTouch(false);
    _hideBoth();
}

void RewardDialog::_showItem(const TowerCurAward& award) {
    _showCurrencyLine(award.coin, award.money);
    mPropIcon->setVisible(true);
    mPropIcon->setInfo(award.propId, false);
    mPropIcon->setTouch(true);
    mPropIcon->setTouchPriority(priorityAhead(kControlLead));
    mItemName->setString(xmlPropInfo::getName(award.propId));
    mItemName->setColor(kItemNameColor);
    mCount2->setString(formatText(" x%d", award.propCount));
    mCount2->setVisible(award.propCount > 1);
    mEquip->setVisible(false);
    mEquip->setTouch(false);
    _hideBoth();
}

void RewardDialog::_showAmounts(const TowerCurAward& award) {
    // Neither the item nor the piece is shown, nor takes a touch, even for an award of nothing (a raid's reward for no
    // damage): the layout's own item would open the card of an item that does not exist.
    mPropIcon->setVisible(false);
    mPropIcon->setTouch(false);
    mEquip->setVisible(false);
    mEquip->setTouch(false);
    mItemName->setVisible(false);
    if (award.coin <= 0 && award.money <= 0) return; // nothing more to show: the rest stays as it loaded
    const bool coins = award.coin > 0;
    mCount2->setString(gTQCommaPrint(coins ? award.coin : award.money));
    mCoinIcon->setVisible(coins);
    mMoneyIcon->setVisible(!coins);
    centrePair(coins ? *mCoinIcon : *mMoneyIcon, *mCount2, mSpriteRect->getPosition().x, kBoxGap);
    if (coins && award.money > 0)
        _showCurrencyLine(0, award.money);
    else
        _showCurrencyLine(0, 0);
}

void RewardDialog::_showCurrencyLine(int coin, int money) {
    const bool shown = coin > 0 || money > 0;
    mIcon->setVisible(shown);
    mCount->setVisible(shown);
    if (!shown) return;
    mIcon->setTexture(coin > 0 ? kCoinPicture : kGemPicture);
    mCount->setString(gTQCommaPrint(coin > 0 ? coin : money));
    centrePair(*mIcon, *mCount, mSpriteRect->getPosition().x, kLineGap);
}

void RewardDialog::_hideBoth() {
    mSpriteRect->setVisible(false);
    mCoinIcon->setVisible(false);
    mMoneyIcon->setVisible(false);
}

} // namespace velmora
