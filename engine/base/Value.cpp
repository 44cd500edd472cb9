/*
 * Names both types when a Value is read as the wrong one, and reports them as a content error.
 */
#include "engine/base/Value.h"

#include <cxxabi.h>
#include <memory>

#include "engine/base/Log.h"

namespace engine {

void Value::reportMismatch(const std::type_info& wanted) const {
    log::contentError("a value of type {} was read as {}", typeName(mValue.type()), typeName(wanted));
}

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' leaves template arguments whole; without one, the search
    // starts at the end. engine::Json gives Json.
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace engine
