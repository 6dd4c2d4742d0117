#pragma once

#include "platform/core/Trackable.h"

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace Orvane {

// A non-owning handle to a node or component that answers null once its target
// has been destroyed ("a destroyed dialog counts as no current dialog").
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(target.Trackable::life_) {}
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or null when it is gone or was never set.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const {
        T* target = Get();
        assert(target && "Ref used after its target was destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() { *this = Ref(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const int> life_;
};

}  // namespace Orvane
