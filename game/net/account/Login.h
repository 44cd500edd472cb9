// What the login replies leave besides the player state.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace velmora {

inline constexpr std::size_t kLongestPayNoticeUrl = 127;
// The page of payment notes; "jump"."pay_notice" of the last login, cut to fit.
inline std::string gPayNoticeUrl;

// Each reads its member of a login reply's "data".
void _readServerList(const engine::Json& urls);
void _readJump(const engine::Json& jump);

} // namespace velmora
