// The one client of the game server: wraps each command in the envelope, queues it, sends one at a time, checks the
// reply and hands its "data" to the command's parser (Replies.h). Request methods live in a file a feature, beside
// their parsers, and all end in `_sendCommand`.
#pragma once

#include <deque>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Singleton.h"
#include "engine/http/HttpMessage.h"
#include "game/core/Engine.h"

namespace velmora {

using engine::Json;

// One queued request.
struct PackageInfo {
    std::string cmd;
    std::string extra; // no sender fills it
    Json envelope;

    // Compact JSON, keys in byte order, with a final line feed.
    std::string getPackageStr() const;
};

class NetController : public Singleton<NetController>, public Lifetime {
public:
    // Queues one command; the parameters are an object, or null for a command without any.
    bool _sendCommand(const std::string& cmd, const Json& params = {});

    // Sends the request that failed to arrive again, first and byte for byte.
    void retry();

    // What waits to be sent, front first; for tests and the driver.
    const std::deque<PackageInfo>& pendingPackages() const { return mPackages; }

    int gid = -1;
    int sid = -1;
    std::string pid, version, auth;

private:
    void _sendNext();
    void onHttpRequestCompleted(const engine::HttpResponse& response);

    std::deque<PackageInfo> mPackages;
    bool mWaitReceive = false;
};

} // namespace velmora
