// Builds nodes from ".layout" files (docs/layouts.md). A faulty file is a content error, and gives no node.
//
// A class takes part through whichever of these public functions it has, called in this order:
//   void readAttributes(layout::Attributes&);   its own attributes
//   void bind(layout::Binder&);                 its members and handlers
//   void onLoaded();                            after those of its children
#pragma once

#include "engine/layout/Attributes.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Registry.h"

// In the class's .cpp, inside its namespace: lets layouts embed it, and `layout::load` make it by name.
#define LAYOUT_CLASS(Class)                                                                                            \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::layout::registerClass<Class>(#Class)

namespace engine::layout {

// The registered class of that name, built from its layout if it has one; or else the layout of that name.
Ref<Node> load(std::string_view name);

bool fill(Node& node, const ElementClass& type, std::string_view layoutName);

// Builds a layout into an object that exists already, and binds it to that.
template <class T>
bool fill(T& node, std::string_view layoutName) {
    return fill(node, describe<T>(), layoutName);
}

// A new T, built from the layout of its name if there is one. It need not be registered.
template <class T, class... Args>
Ref<T> create(Args&&... args) {
    static const std::string name = typeName(typeid(T));
    const Ref<T> node = make<T>(std::forward<Args>(args)...);
    return fill(*node, name) ? node : nullptr;
}

// Forgets the parsed files.
void purgeCache();

} // namespace engine::layout
