// The base of everything that owns callbacks, timers or observers: they all end with it.
#pragma once

#include <memory>

namespace engine {

class Lifetime {
    enum class State { Listening, Deaf, Gone };

public:
    // Looks at an owner without keeping it.
    class Watch {
    public:
        Watch() = default;
        explicit Watch(const Lifetime& owner) : mState(owner.state()) {}

        bool isAlive() const { return mState && *mState != State::Gone; }
        bool isListening() const { return mState && *mState == State::Listening; }
        bool watches(const Lifetime& owner) const { return mState && mState == owner.mState; }

    private:
        std::shared_ptr<const State> mState;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() {
        if (mState) *mState = State::Gone;
    }

protected:
    // A deaf owner still exists, but none of its callbacks is called.
    void setDeaf(bool deaf) {
        mDeaf = deaf;
        if (mState) *mState = deaf ? State::Deaf : State::Listening;
    }
    bool isDeaf() const { return mDeaf; }

private:
    const std::shared_ptr<State>& state() const {
        if (!mState) mState = std::make_shared<State>(mDeaf ? State::Deaf : State::Listening);
        return mState;
    }

    mutable std::shared_ptr<State> mState;
    bool mDeaf = false;
};

// A pointer that turns null once its target is gone or has been removed from the scene for good.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : mTarget(target), mWatch(target ? Lifetime::Watch(*target) : Lifetime::Watch()) {}

    T* get() const { return mWatch.isListening() ? mTarget : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return mWatch.isListening(); }

private:
    T* mTarget = nullptr;
    Lifetime::Watch mWatch;
};

} // namespace engine
