// Hands a layout's named elements and its buttons' actions to the class that it belongs to.
// A member that is missing or of another type is a content error, and gets a stand-in that is never shown.
#pragma once

#include <functional>
#include <iterator>

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

namespace engine::layout {

// Text keys go through the game's translator. Without one they stand for themselves.
void setTranslator(std::function<std::string(const std::string&)> translator);
std::string translate(const std::string& key);

// A member that has just been bound.
template <class T>
struct Bound {
    T* node;

    // Gives a label or a button the text of that key.
    void text(const std::string& key) const {
        if (!node) return;
        if constexpr (requires { node->setTitle(key); })
            node->setTitle(translate(key));
        else
            node->setString(translate(key));
    }
};

class Binder {
public:
    Binder(Node& root, std::string_view layoutName) : mRoot(root), mLayoutName(layoutName) {}

    // `target` is a T* or a Ref<T>. A node that the class takes off the tree needs the latter.
    template <class Pointer, class T = std::remove_reference_t<decltype(*std::declval<Pointer>())>>
    Bound<T> member(std::string_view name, Pointer& target) {
        T* node = dynamic_cast<T*>(find(name));
        if (!node) node = static_cast<T*>(standIn(name, typeid(T), blank<T>()));
        target = node;
        return {node};
    }

    // Null when the layout has no such element.
    template <class Pointer, class T = std::remove_reference_t<decltype(*std::declval<Pointer>())>>
    Bound<T> optionalMember(std::string_view name, Pointer& target) {
        target = nullptr;
        return find(name) ? member(name, target) : Bound<T>{nullptr};
    }

    // Fills an array from "mIcon%d", counting from `first`.
    template <class Array>
    void members(std::string_view pattern, Array& targets, int first = 1) {
        for (auto& target : targets) member(numbered(pattern, first++), target);
    }

    // The handler takes nothing, or the Button& that was pressed. It serves every button with that action.
    template <class T, class Method>
    requires std::is_function_v<Method>
    void action(std::string_view name, Method T::*method) { connect(name, {&dynamic_cast<T&>(mRoot), method}); }

    template <class Function>
    requires std::is_class_v<Function>
    void action(std::string_view name, Function function) { connect(name, {&mRoot, std::move(function)}); }

    // The reader's side.
    void offer(Node& element);
    void reportUnhandledActions() const;

private:
    template <class T>
    static Ref<Node> blank() {
        if constexpr (std::is_default_constructible_v<T>)
            return make<T>();
        else
            return blankOf(typeid(T));
    }

    static Ref<Node> blankOf(const std::type_info& type);
    static std::string numbered(std::string_view pattern, int number);
    Node* find(std::string_view name) const;
    Node* standIn(std::string_view name, const std::type_info& type, const Ref<Node>& node);
    void connect(std::string_view name, const Callback<Button&>& handler);

    Node& mRoot;
    std::string_view mLayoutName;
    std::vector<Ref<Node>> mNamed, mUnhandled;
    std::vector<Ref<Node>> mButtons;
};

} // namespace engine::layout
