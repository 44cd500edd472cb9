// A checked value of any type: a screen's parameter, or the object of a notification.
#pragma once

#include <any>
#include <string>
#include <type_traits>

namespace engine {

class Value {
public:
    Value() = default;
    Value(const char* text) : mValue(std::string(text)) {}
    template <class T>
    requires(!std::is_same_v<T, Value>) Value(T value) : mValue(std::move(value)) {}

    bool isEmpty() const { return !mValue.has_value(); }

    template <class T>
    bool holds() const {
        return mValue.type() == typeid(T);
    }

    // Null when empty. A value of another type is null too, and a content error: sender and reader disagree.
    template <class T>
    const T* get() const {
        const T* value = std::any_cast<T>(&mValue);
        if (!value && !isEmpty()) reportMismatch(typeid(T));
        return value;
    }

    template <class T>
    T as(T fallback = {}) const {
        const T* value = get<T>();
        return value ? *value : fallback;
    }

private:
    void reportMismatch(const std::type_info& wanted) const;

    std::any mValue;
};

// The name of a type as the source spells it, without namespaces.
std::string typeName(const std::type_info& type);

} // namespace engine
