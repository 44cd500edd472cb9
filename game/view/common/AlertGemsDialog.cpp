/*
 * Offers one or two choices, each a button with a price beside it, and runs the callback of the
 * one tapped. refresh takes the content from the parameter or the shared static and lays out both
 * pairs in the same currency. Either button goes through _choose, which closes the dialog before
 * it calls back.
 */
#include "game/view/common/AlertGemsDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"

namespace velmora {

LAYOUT_CLASS(AlertGemsDialog);

AlertGemsDialog::Content AlertGemsDialog::msContent;

namespace {

constexpr float kCentreX = 320;

} // namespace

void AlertGemsDialog::initContent(std::string title, std::string content, MoneyType moneyType, Callback<> onBtn1,
                                  std::string label1, int cost1, Callback<> onBtn2, std::string label2, int cost2) {
    msContent = {std::move(title),  std::move(content), moneyType, std::move(onBtn1), std::move(label1), cost1,
                 std::move(onBtn2), std::move(label2),  cost2};
}

void AlertGemsDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mDesc", mDesc);
    b.member("mBtn1", mBtn1);
    b.member("mBtn2", mBtn2);
    b.member("mBtnClose", mBtnClose);
    b.member("mMoney1", mMoney1);
    b.member("mMoney2", mMoney2);
    b.action("onBtn1", &AlertGemsDialog::onBtn1);
    b.action("onBtn2", &AlertGemsDialog::onBtn2);
    b.action("onBtnClose", &AlertGemsDialog::onBtnClose);
}

void AlertGemsDialog::refresh() {
    mContent = getUserData().holds<Content>() ? *getUserData().get<Content>() : msContent;
    mTitle->setString(mContent.title);
    mDesc->setString(mContent.text);
    mMoney1->setType(mContent.moneyType);
    mMoney2->setType(mContent.moneyType);
    mBtn1->setTitle(mContent.label1);
    mMoney1->setCount(mContent.cost1);
    // The caption alone decides: a cost or callback given for the second choice without a caption
    // stays unused.
    if (mContent.label2.empty()) {
        mBtn2->setVisible(false);
        mMoney2->setVisible(false);
        mBtn1->setPositionX(kCentreX);
    } else {
        mBtn2->setTitle(mContent.label2);
        mMoney2->setCount(mContent.cost2);
        mMoney2->setMoneyPosX(mBtn2->getPosition().x);
    }
    // Placed after the branch because a lone first button has just moved to 320; set any earlier,
    // its price would stay at the button's layout position.
    mMoney1->setMoneyPosX(mBtn1->getPosition().x);
}

void AlertGemsDialog::onBtn1() {
    _choose(mContent.onBtn1);
}

void AlertGemsDialog::onBtn2() {
    _choose(mContent.onBtn2);
}

void AlertGemsDialog::_choose(const Callback<>& callback) {
    playClick();
    // The callback is a reference into mContent, so the dialog must outlive close() for the call
    // below to be valid.
    close();
    callback();
}

} // namespace velmora
