#include "engine/layout/Registry.h"

#include <map>

namespace engine::layout {
namespace {

// Not a Singleton: classes register before main, and stay through every restart of the services.
std::map<std::string, ElementClass, std::less<>>& gameClasses() {
    static std::map<std::string, ElementClass, std::less<>> classes;
    return classes;
}

} // namespace

bool registerClass(std::string_view name, const ElementClass& type) {
    return gameClasses().emplace(name, type).second;
}

const ElementClass* findClass(std::string_view name) {
    const auto found = gameClasses().find(name);
    return found != gameClasses().end() ? &found->second : findEngineElement(name);
}

bool isRegistered(std::string_view name) {
    return gameClasses().contains(name);
}

} // namespace engine::layout
