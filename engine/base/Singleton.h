// Gives a service its one instance, made on first use. Only the frame thread may ask for it.
#pragma once

#include <type_traits>

#include "engine/base/Ref.h"

namespace engine {

// Ends every service, newest first, so that the next use starts afresh: at shutdown and between tests.
void resetSingletons();

namespace detail {
void atSingletonReset(void (*destroy)());
}

template <class T>
class Singleton {
public:
    static T& shared() {
        if (!ms_Singleton) {
            ms_Singleton = new T;
            detail::atSingletonReset(&destroy);
        }
        return *ms_Singleton;
    }

private:
    static void destroy() {
        if constexpr (std::is_base_of_v<Object, T>)
            Ref<T>::adopt(ms_Singleton); // a service that is a node may still have a parent
        else
            delete ms_Singleton;
        ms_Singleton = nullptr;
    }

    static inline T* ms_Singleton = nullptr;
};

} // namespace engine
