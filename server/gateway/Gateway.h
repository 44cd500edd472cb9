// The whole server as two functions from a request to its answer. Requests are taken one at a time.
#pragma once

#include "server/gateway/Http.h"
#include "server/world/World.h"

#include <mutex>

namespace server {

class Gateway {
public:
    explicit Gateway(Settings settings) : mWorld(std::move(settings)) {}

    Response get(std::string_view path);
    Response post(std::string_view path, std::string_view body);

    World& world() { return mWorld; }

private:
    Response guarded(const std::function<Response()>& work);
    Response command(bool atLoginServer, std::string_view body);
    Json result(bool atLoginServer, const Json& envelope, std::string_view text);
    Json run(bool atLoginServer, const Json& envelope, std::string_view text);
    Response control(std::string_view body);

    World mWorld;
    std::mutex mMutex;
};

} // namespace server
