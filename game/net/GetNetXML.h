// Asks the notice server whether the game is under maintenance, after a failed transfer. The answer takes effect at
// the next failure.
#pragma once

#include "engine/http/HttpMessage.h"
#include "game/core/Engine.h"

namespace velmora {

class GetNetXML : public Singleton<GetNetXML>, public Lifetime {
public:
    void getNetErrorNotice();

private:
    void _requestCompleted(const engine::HttpResponse& response);
};

} // namespace velmora
