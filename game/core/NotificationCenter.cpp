/*
 * Delivers a posted event to the observers registered under its name. Removal only marks an
 * observer, and marked ones are erased when the outermost post ends, so a handler can remove
 * observers, itself included, while the list is being walked. One counter, shared by nested posts,
 * tells when that is.
 */
#include "game/core/NotificationCenter.h"

#include <algorithm>

namespace velmora {

void NotificationObserver::performSelector(const Value& object) {
    // The handler may post the same name again, and must then find its own object back in place.
    const Value* outer = std::exchange(mObject, &object);
    mSelector(*this);
    mObject = outer;
}

void NotificationCenter::add(const Lifetime& target, std::span<const std::string_view> names,
                             const NotificationObserver::Selector& selector) {
    for (const std::string_view name : names) {
        if (observerExisted(&target, name)) continue;
        NotificationObserver& observer = mObservers.emplace_back();
        observer.mTarget = Lifetime::Watch(target);
        observer.mSelector = selector;
        observer.mName = name;
    }
}

bool NotificationCenter::observerExisted(const Lifetime* target, std::string_view name) const {
    // A marked observer does not count, so a target can remove a name and register it again within
    // one delivery.
    return std::ranges::any_of(mObservers, [&](const NotificationObserver& observer) {
        return observer.mTarget.watches(*target) && !observer.mDeleted && observer.mName == name;
    });
}

void NotificationCenter::removeObserver(const Lifetime* target) {
    for (NotificationObserver& observer : mObservers) observer.mDeleted |= observer.mTarget.watches(*target);
}

void NotificationCenter::removeObserver(const Lifetime* target, std::string_view name) {
    for (NotificationObserver& observer : mObservers)
        observer.mDeleted |= observer.mTarget.watches(*target) && observer.mName == name;
}

void NotificationCenter::postNotification(std::string_view name, const Value& object) {
    const std::string posted(name); // a handler may change the text that the sender passed
    ++msCount;
    // The size is read afresh on each pass, so an observer that a handler adds under this name
    // gets the current post too. The loop uses an index because adding to a deque invalidates
    // iterators, though not references.
    for (std::size_t i = 0; i < mObservers.size(); ++i) {
        NotificationObserver& observer = mObservers[i];
        if (observer.mName == posted && !observer.getIsDeleted()) observer.performSelector(object);
    }
    // A post from inside a handler takes the count from 1 to 2 and back to 1, so it erases
    // nothing. Erasing there would move observers under the outer loop.
    if (--msCount == 0) removePendingDeleted();
}

void NotificationCenter::removePendingDeleted() {
    std::erase_if(mObservers, [](const NotificationObserver& observer) { return observer.getIsDeleted(); });
}

} // namespace velmora
