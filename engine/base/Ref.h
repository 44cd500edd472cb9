// Counted objects. `make<T>()` creates one, a `Ref<T>` keeps it, and nobody deletes one by hand.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "engine/base/Lifetime.h"

namespace engine {

class Object : public Lifetime {
    template <class>
    friend class Ref;

    // The first count belongs to `make`, so a constructor may hand out references to its own object.
    mutable int mReferences = 1;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object) { retain(); }
    Ref(const Ref& other) : Ref(other.mObject) {}
    Ref(Ref&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() { release(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(mObject, other.mObject);
        return *this;
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }
    bool isSoleOwner() const { return mObject && static_cast<const Object*>(mObject)->mReferences == 1; }
    bool operator==(const Ref&) const = default;
    bool operator==(const T* object) const { return mObject == object; }
    bool operator==(std::nullptr_t) const { return !mObject; }

    // The same object as a subclass, or null when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(mObject);
    }

    // Takes over the count that a new object is born with.
    static Ref adopt(T* object) {
        Ref ref;
        ref.mObject = object;
        return ref;
    }

private:
    void retain() const {
        if (mObject) ++static_cast<const Object*>(mObject)->mReferences;
    }
    void release() const {
        if (mObject && --static_cast<const Object*>(mObject)->mReferences == 0) destroy(mObject);
    }
    // Out of line, or GCC takes two references to one object for a use after free.
    [[gnu::noinline]] static void destroy(const Object* object) { delete object; }

    T* mObject = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace engine
