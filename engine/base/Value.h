// A checked value of any type: a screen's parameter, or the object of a notification.
#pragma once

#include <any>
#include <concepts>
#include <string>
#include <type_traits>

namespace engine {

class Value {
public:
    Value() = default;
    Value(const char* text) : Value(std::string(text)) {}
    template <class T>
    requires(!std::is_same_v<T, Value>) Value(T value) : mValue(std::move(value)) {
        if constexpr (std::equality_comparable<T>)
            mSame = [](const std::any& one, const std::any& other) {
                return *std::any_cast<T>(&one) == *std::any_cast<T>(&other);
            };
    }

    bool isEmpty() const { return !mValue.has_value(); }
    // Both empty, or of one type that compares and equal. Values of a type that does not compare are never the same.
    bool isSameAs(const Value& other) const {
        if (isEmpty() || other.isEmpty()) return isEmpty() && other.isEmpty();
        return mSame && mValue.type() == other.mValue.type() && mSame(mValue, other.mValue);
    }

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
    bool (*mSame)(const std::any&, const std::any&) = nullptr;
};

// The name of a type as the source spells it, without namespaces.
std::string typeName(const std::type_info& type);

} // namespace engine
