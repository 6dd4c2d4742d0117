#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Orvane {

// A notification with any number of listeners ("onDialogClosed"). Add answers
// a number that Remove takes back; a listener that goes must remove itself.
// Invoke calls the listeners in the order they were added, from a copy of the
// list, so a listener may add or remove listeners (itself included) or destroy
// the sender while it runs; one removed meanwhile is not called.
template <typename... Args>
class Multicast {
public:
    using Listener = std::function<void(Args...)>;
    using Callback = Listener;

    // An empty listener is not kept (and answers 0).
    int Add(Listener listener) {
        if (!listener) return 0;
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    Multicast& operator+=(Listener listener) {
        Add(std::move(listener));
        return *this;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }
    std::size_t Count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners)
            if (listener && Has(id)) listener(args...);
    }

private:
    bool Has(int id) const {
        for (const auto& entry : listeners_)
            if (entry.first == id) return true;
        return false;
    }

    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace Orvane
