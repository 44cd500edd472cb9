// A function that is called only while its owner listens: `{this, &Shop::_onPaid}` or `{this, [this] { ... }}`.
// The function may leave out the arguments. Calling an empty or orphaned callback does nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/base/Lifetime.h"

namespace engine {

template <class... Args>
class Callback {
    template <class F, class... Bound>
    static constexpr bool kFits = std::is_invocable_v<F&, Bound..., Args...> || std::is_invocable_v<F&, Bound...>;

public:
    Callback() = default;

    // Without an owner: for functions that capture nothing that could die before the callback does.
    template <class F>
    requires(!std::is_same_v<F, Callback> && kFits<F>) Callback(F function) : mFunction(adapt(std::move(function))) {}

    template <class F>
    requires kFits<F> Callback(const Lifetime* owner, F function)
        : mOwner(std::in_place, *owner), mFunction(adapt(std::move(function))) {}

    template <class T, class Method>
    requires(std::is_member_function_pointer_v<Method>&& kFits<Method, T*>) Callback(T* owner, Method method)
        : mOwner(std::in_place, *owner), mFunction(adapt(method, owner)) {}

    explicit operator bool() const { return mFunction && (!mOwner || mOwner->isListening()); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The call may replace or destroy this callback, so it holds the function; a mutable one keeps its state.
        const auto function = mFunction;
        (*function)(std::forward<Args>(args)...);
    }

private:
    template <class F, class... Bound>
    static std::shared_ptr<std::function<void(Args...)>> adapt(F function, Bound... bound) {
        return std::make_shared<std::function<void(Args...)>>(
            [function = std::move(function), bound...]([[maybe_unused]] Args... args) mutable {
                if constexpr (std::is_invocable_v<F&, Bound..., Args...>)
                    std::invoke(function, bound..., std::forward<Args>(args)...);
                else
                    std::invoke(function, bound...);
            });
    }

    std::optional<Lifetime::Watch> mOwner;
    std::shared_ptr<std::function<void(Args...)>> mFunction; // shared by copies, like the state it may hold
};

} // namespace engine
