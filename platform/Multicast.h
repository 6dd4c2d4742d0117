#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Orvane {

// A list of callbacks raised together ("onDialogClosed"). Raising works on a
// copy of the list, so a callback may add another or destroy the sender.
template <class... Args>
class Multicast {
public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback) {
        if (callback) callbacks_.push_back(std::move(callback));
    }
    Multicast& operator+=(Callback callback) {
        Add(std::move(callback));
        return *this;
    }
    void Clear() { callbacks_.clear(); }
    bool Empty() const { return callbacks_.empty(); }
    std::size_t Count() const { return callbacks_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Callback> callbacks = callbacks_;
        for (const Callback& callback : callbacks) callback(args...);
    }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace Orvane
