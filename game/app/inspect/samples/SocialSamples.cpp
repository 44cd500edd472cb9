// What the driver's `open` gives the friend, message and shop dialogs: the first friend's page, as a tap on his avatar
// asks for it; the helper of a stage; the newest conversation, the reward mail and the honour shop's first offer, as
// the server lists them.
#include "game/app/inspect/Samples.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/social/MessageCommands.h"
#include "game/net/social/RankCommands.h"
#include "game/view/message/MessageDetailDialog.h"

namespace velmora::inspect {
namespace {

constexpr int kSimulatedGid = 7;

const FriendInfo& firstFriend() {
    static const FriendInfo kNobody;
    const std::vector<FriendInfo>& friends = FriendProxy::shared().friends;
    return friends.empty() ? kNobody : friends.front();
}

// The reward mail, which shows the most.
Value rewardLetter() {
    MessageDetailDialog::msOnlyRead = MessageDetailDialog::Mode::Reward;
    for (const MessageInfo& letter : MessageProxy::shared().system)
        if (letter.type == MessageType::Reward) return Value(letter);
    return Value(MessageInfo{});
}

const Samples kSocial{
    // The reply opens the page; there is nothing left to open.
    {"FriendDetailDialog",
     {.prepare = [] { getFriendList(); }, .prepareMore = [] { getInfo(firstFriend().gid); }, .open = [] {}}},
    {"SendMsgDialog", {.argument = [] { return Value(OtherDetailInfo{.gid = kSimulatedGid}); }}},
    {"AddHelperDialog",
     {.prepare = [] { getFriendList(); },
      .argument =
          [] {
              FriendInfo helper = firstFriend();
              helper.isStranger = true;
              return Value(helper);
          }}},
    {"ChatDialog",
     {.prepare = [] { sendTextMsg(kSimulatedGid, "Well met!"); },
      .prepareMore = [] { getTextMessage(); },
      .argument =
          [] {
              const std::vector<ChatInfo>& chats = MessageProxy::shared().chats;
              return Value(chats.empty() ? ChatInfo{} : chats.front());
          }}},
    {"MessageDetailDialog", {.prepare = [] { getPrivateMessage(); }, .argument = rewardLetter}},
    {"ChallengeBuyItemDetailDialog",
     {.prepare = [] { pvpGetShop(); },
      .argument =
          [] {
              const std::vector<PvpBuyItemInfo>& offers = ChallengeProxy::shared().pvpShop;
              return Value(offers.empty() ? PvpBuyItemInfo{} : offers.front());
          }}},
};

} // namespace
} // namespace velmora::inspect
