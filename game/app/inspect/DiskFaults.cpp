/*
 * Turns the driver's arguments into settings of the engine's disk layer, where a missing key
 * leaves its setting as it was.
 */
#include "game/app/inspect/DiskFaults.h"

#include <cerrno>
#include <csignal>

#include "engine/storage/Disk.h"

namespace velmora::inspect {

engine::Json diskFaults(const engine::Json& arguments) {
    namespace disk = engine::disk;
    if (arguments.has("full")) disk::simulateWriteError(arguments["full"].asBool() ? ENOSPC : 0);
    if (arguments.has("killAtStep")) {
        const int step = arguments["killAtStep"].asInt();
        // The lambda owns its countdown, so 3 lets two steps pass and kills at the third.
        disk::setWriteProbe(step <= 0 ? disk::WriteProbe() : [left = step](const auto&, disk::WriteStep) mutable {
            if (--left == 0) std::raise(SIGKILL);
        });
    }
    return engine::Json::object();
}

} // namespace velmora::inspect
