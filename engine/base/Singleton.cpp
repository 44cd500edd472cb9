#include "engine/base/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void detail::atSingletonReset(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void resetSingletons() {
    // A service that ends may call on one that has ended already, which then joins the list again.
    while (!destroyers().empty()) {
        auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

} // namespace engine
