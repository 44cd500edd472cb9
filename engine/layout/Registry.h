// The classes that a layout can name as elements.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine::layout {

class Attributes;
class Binder;

// All but `create` are optional.
struct ElementClass {
    Ref<Node> (*create)(Attributes&) = nullptr;
    void (*readAttributes)(Node&, Attributes&) = nullptr;
    void (*adopt)(Node& parent, const Ref<Node>& child) = nullptr;
    void (*arrange)(Node&, Attributes&) = nullptr;
    void (*bind)(Node&, Binder&) = nullptr;
    void (*onLoaded)(Node&) = nullptr;
};

bool registerClass(std::string_view name, const ElementClass& type);
// The game's classes and the engine's own elements; null when there is none of that name.
const ElementClass* findClass(std::string_view name);
const ElementClass* findEngineElement(std::string_view name);
bool isRegistered(std::string_view name);

namespace detail {

// A name that T has too is ambiguous in Probe<T>, whatever its access. So a hook that is not public fails to compile
// instead of being passed over.
struct HookNames {
    int readAttributes, bind, onLoaded;
};
template <class T>
struct Probe : T, HookNames {};

} // namespace detail

template <class T>
ElementClass describe() {
    using Probe = detail::Probe<T>;
    ElementClass type;
    if constexpr (!requires { &Probe::readAttributes; })
        type.readAttributes = [](Node& node, Attributes& given) { static_cast<T&>(node).readAttributes(given); };
    if constexpr (!requires { &Probe::bind; })
        type.bind = [](Node& node, Binder& binder) { static_cast<T&>(node).bind(binder); };
    if constexpr (!requires { &Probe::onLoaded; }) type.onLoaded = [](Node& node) { static_cast<T&>(node).onLoaded(); };
    return type;
}

template <class T>
bool registerClass(std::string_view name) {
    ElementClass type = describe<T>();
    type.create = [](Attributes&) -> Ref<Node> { return make<T>(); };
    return registerClass(name, type);
}

} // namespace engine::layout
