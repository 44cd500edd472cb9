// The game's event bus. Events are plain names; a server command's name is also the event that its reply posts.
// Delivery is immediate and in order of registration, and a handler may post, add and remove freely.
#pragma once

#include <deque>
#include <span>
#include <string>

#include "engine/base/Value.h"
#include "game/core/Engine.h"

namespace velmora {

// One registration, as its handler sees it during a delivery.
class NotificationObserver {
public:
    using Selector = Callback<const NotificationObserver&>;

    const std::string& getName() const { return mName; }
    // What the sender posted; valid until the handler returns.
    const Value& getObject() const { return *mObject; }
    bool getIsDeleted() const { return mDeleted || !mTarget.isAlive(); }

private:
    friend class NotificationCenter;

    void performSelector(const Value& object);

    Lifetime::Watch mTarget;
    Selector mSelector;
    std::string mName;
    const Value* mObject = nullptr;
    bool mDeleted = false;
};

class NotificationCenter : public Singleton<NotificationCenter> {
public:
    // The handler is a method of the target or a lambda, and takes the observer or nothing. It ends with its target.
    // A target observes a name once: a second registration is ignored.
    template <class T, class Handler>
    void addObserver(T* target, std::span<const std::string_view> names, Handler handler) {
        add(*target, names, {target, std::move(handler)});
    }

    bool observerExisted(const Lifetime* target, std::string_view name) const;
    void removeObserver(const Lifetime* target);
    void removeObserver(const Lifetime* target, std::string_view name);

    void postNotification(std::string_view name, const Value& object = {});

private:
    void add(const Lifetime& target, std::span<const std::string_view> names,
             const NotificationObserver::Selector& selector);
    void removePendingDeleted();

    // A deque, so that an observer stays in place while its handler adds others.
    std::deque<NotificationObserver> mObservers;
    static inline int msCount = 0; // posts in progress
};

// The everyday forms: `observe(this, {"BuyCoin", "Async"}, &Shop::refresh)` and `post("EnterGame")`.
template <class T, class Handler>
void observe(T* target, std::initializer_list<std::string_view> names, Handler handler) {
    NotificationCenter::shared().addObserver(target, {names.begin(), names.size()}, std::move(handler));
}

inline void post(std::string_view name, const Value& object = {}) {
    NotificationCenter::shared().postNotification(name, object);
}

} // namespace velmora
