#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Trackable.h"

#include <unordered_map>

namespace Orvane {

// Originals to copies while Instantiate copies a tree; components redirect
// their handles with it so a copy refers to its own parts, not the template's.
class CloneMap {
public:
    void Add(const Trackable& original, Trackable& copy) { copies_[&original] = &copy; }

    // A handle into the copied tree becomes a handle to the copy; any other stays.
    template <class T>
    void Remap(Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return;
        auto found = copies_.find(static_cast<const Trackable*>(target));
        if (found != copies_.end()) ref = Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Trackable*, Trackable*> copies_;
};

}  // namespace Orvane
