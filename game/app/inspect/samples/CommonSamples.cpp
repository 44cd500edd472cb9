// What the driver's `open` gives the common dialogs.
#include "game/app/inspect/Samples.h"
#include "game/core/Prompts.h"
#include "game/core/platform/Device.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/AlertCheckDialog.h"
#include "game/view/common/AlertGemsDialog.h"
#include "game/view/common/DlgNotice.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/common/LevelUpDialog.h"

namespace velmora::inspect {
namespace {

// Only AlertDialog receives its content as the argument. The other entries leave theirs in a
// dialog's statics or in a shared proxy and return an empty Value, so the lambda has to run before
// the dialog reads that content.
const Samples kCommon{
    {"AlertDialog",
     {.argument =
          [] {
              return Value(
                  AlertContent{.text = "The gate of the Ember Tower is sealed. Spend 20 gems to open it now?"});
          }}},
    {"AlertCheckDialog",
     {.argument =
          [] {
              AlertCheckDialog::initContent("Recasting rolls every unlocked affix of the Ashen Greatsword anew.",
                                            "Do not ask again");
              return Value();
          }}},
    {"AlertGemsDialog",
     {.argument =
          [] {
              AlertGemsDialog::initContent("Lucky Hunt",
                                           "Your hunters search the Mire for an hour. Luck brings rarer finds.",
                                           MoneyType::Gem, {}, "Lucky", 20, {}, "Very lucky", 50);
              return Value();
          }}},
    {"RewardDialog",
     {.argument =
          [] {
              // The reference reaches the proxy's own record, so what is written here stays there
              // after the dialog closes. Clearing first keeps the amounts of an earlier run from
              // showing beside these two.
              TowerCurAward& award = DungeonsProxy::shared().curAward;
              award.clear();
              award.coin = 12500;
              award.money = 30;
              return Value();
          }}},
    {"HelpDialog",
     {.argument =
          [] {
              HelpDialog::msHelpID = HelpID::Gem;
              return Value();
          }}},
    {"DlgNotice",
     {.argument =
          [] {
              // The device language names the folder: if it is "en", the page is
              // config/localize/en/help_tq.html among the packaged assets.
              DlgNotice::msUrl = "file:///android_asset/config/localize/" + gGetDeviceLanguage() + "/help_tq.html";
              return Value();
          }}},
    {"LevelUpDialog",
     {.argument =
          [] {
              // Both are copies, so the user in the proxy keeps his real level. They differ only
              // in level, 9 against 10, whatever the account holds.
              UserVO before = UserProxy::shared().user, after = before;
              before.level = 9;
              after.level = 10;
              LevelUpDialog::initWithLastVo(before, after);
              return Value();
          }}},
};

} // namespace
} // namespace velmora::inspect
