#pragma once

#include <memory>

namespace platform {

// A handle to a scene object or component that may be destroyed. Get() answers none once the
// target is destroyed (at the end of the frame for Destroy, at once for DestroyImmediate), so a
// holder never touches a dead object. Compare handles, never raw pointers, across frames.
template <class T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(const std::shared_ptr<T>& target) : mTarget(target) {}
    template <class U> Weak(const Weak<U>& other) : mTarget(other.Lock()) {}

    // The target, or nullptr when it is gone.
    T* Get() const {
        auto p = mTarget.lock();
        if (!p || !p->IsAlive()) {
            return nullptr;
        }
        return p.get();
    }
    std::shared_ptr<T> Lock() const {
        auto p = mTarget.lock();
        if (!p || !p->IsAlive()) {
            return nullptr;
        }
        return p;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    void Reset() { mTarget.reset(); }

    // Same target (both gone counts as equal only when they were the same target).
    bool operator==(const Weak& other) const {
        return !mTarget.owner_before(other.mTarget) && !other.mTarget.owner_before(mTarget);
    }

private:
    std::weak_ptr<T> mTarget;
};

} // namespace platform
