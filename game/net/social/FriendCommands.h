// Friends and the wishes between them, another player's details, sharing and inviting, and the invite code with its
// rebate. "DelFriend" removes the friend that the dialog stored in `FriendProxy::delFriendGid` before sending.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace velmora {

void getInfo(int gid);
void getFriendList();
void addFriendRequest(int gid);
void addFriendRequestByFid(int fid);
// `type` 0 accepts, 1 refuses; `index` is the request's message.
void addFriendResponse(int type, int index);
void delFriend(int gid);
void buyFriendListMax();
void giveWish(int gid);
void giveAllWish();
void getWishPoint(int index);
void getAllWishPoint();
// Sends nothing while the wait for the next rewarded share runs.
void facebookShare();
void facebookInvite(const std::string& request);
void setParentFid(const std::string& fid);
void drawSubRebate();

namespace net {

// The friends wished well today, from "giveWishPoint"."list".
void _readWishPoint(const engine::Json& data);

} // namespace net
} // namespace velmora
