// What the player sees of a refusal: a dialog that resolves it, a toast of the code's own text, or the generic alert.
#include "game/app/observer/CommonNotify.h"
#include "game/core/Prompts.h"
#include "game/core/platform/Statistics.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/view/shop/DlgBuyCoin.h"
#include "game/view/shop/DlgBuyItem.h"

namespace velmora {
namespace {

using Code = NetErrorCode;
using Reaction = void (*)(CommonNotify&);

// A row with this reaction silences its code. Leaving the row out would not: the code would go on
// to the toast or the generic alert.
void nothing(CommonNotify&) {}

void wrongLogin(CommonNotify&) {
    showToast(tr("EmailOrPwdError"));
}

void lifeFull(CommonNotify&) {
    showAlert({.text = tr("DungeonLifeFull"), .onlyOneButton = true});
}

// The popup call passes just the dialog's name, so the type and text have to be set through the
// static initWithType before it. The two shortages below keep the same order.
void coinShortage(CommonNotify&) {
    DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, tr("CoinLack"), 0);
    Framework::shared().popup("DlgBuyCoin");
}

void energyShortage(CommonNotify&) {
    DlgBuyItem::initWithType(DlgBuyItemType::Energy, 0, " ");
    Framework::shared().popup("DlgBuyItem");
}

void oreShortage(CommonNotify&) {
    DlgBuyItem::initWithType(DlgBuyItemType::RawGems, 1, " ");
    Framework::shared().popup("DlgBuyItem");
}

} // namespace

// The codes that are answered by more than their text. Reactions that need the node's own actions are its members.
struct CommonNotify::ErrorReactions {
    // The alert holds a pointer to the node and calls it when the player presses OK, after this
    // function has returned. That needs a node that outlives the alert.
    static void authError(CommonNotify& self) {
        showAlert({.text = tr("AuthError"),
                   .onlyOneButton = true,
                   .onOk = {&self, &CommonNotify::_restart},
                   .reportsError = true});
    }
    static void banned(CommonNotify& self) {
        showAlert({.text = tr("SealNumberTip"),
                   .onlyOneButton = true,
                   .onOk = {&self, &CommonNotify::_contactUS},
                   .reportsError = true});
    }
    static void gemShortage(CommonNotify& self) {
        showAlert(
            {.text = tr("MoneyNotEnoughTip"), .onOk = {&self, &CommonNotify::_buyMoney}, .okLabel = tr("Recharge")});
    }
    // Takes the text that belongs to the code itself, but has a row of its own so that the alert
    // can lead to the recharge.
    static void noEliteReset(CommonNotify& self) {
        showAlert({.text = tr(errorTextKey(static_cast<int>(Code::NoEliteReset))),
                   .onOk = {&self, &CommonNotify::_buyMoney},
                   .okLabel = tr("Recharge")});
    }
    static void bagFull(CommonNotify& self) {
        showAlert({.text = tr("BagFull"), .onOk = {&self, &CommonNotify::_jumpToPacket}});
    }
    // Nested in the class because _offerPower and the alert actions are private; the free
    // functions above could not name them.
    static void powerShortage(CommonNotify& self) { self._offerPower(); }

    // The first row that matches ends the handling, so a second row for the same code would never
    // run.
    static constexpr std::pair<Code, Reaction> kTable[] = {
        {Code::Auth, authError},
        {Code::Banned, banned},
        {Code::Unreported, nothing},
        {Code::TheirFriendsFull, nothing}, // the friend screens say it themselves
        {Code::UnreportedRefusal, nothing},
        {Code::WrongLogin, wrongLogin},
        {Code::WrongPassword, wrongLogin},
        {Code::Coins, coinShortage},
        {Code::Gems, gemShortage},
        {Code::Energy, energyShortage},
        {Code::Power, powerShortage},
        {Code::LifeFull, lifeFull},
        {Code::BagFull, bagFull},
        {Code::NoEliteReset, noEliteReset},
        {Code::Ore, oreShortage},
    };
};

// Tries three answers in order: the code's row in the table, a toast if the code has a text, and
// last the alert that also reports the error.
void CommonNotify::_onNetError(const NetErrorInfo& error) {
    const auto& table = ErrorReactions::kTable;
    const auto row =
        std::ranges::find(table, error.code, [](const auto& entry) { return static_cast<int>(entry.first); });
    // The comparison is between plain integers, so a code that no enumerator names just finds no
    // row and falls through.
    if (row != std::end(table)) return row->second(*this);
    if (hasErrorText(error.code)) return showToast(refusalText(error));
    // Reached by codes with neither row nor text. Command "BuyMoney" with code 258 is counted as
    // "BuyMoney:[00000102]".
    Statistics::shared().customEvent("NetError", formatText("%s:[%08x]", error.cmd, error.code));
    showAlert({.text = refusalText(error), .onlyOneButton = true, .reportsError = true});
}

} // namespace velmora
