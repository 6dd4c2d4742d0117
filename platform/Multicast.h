#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Orvane {

// A notification with any number of listeners. Add answers a number that
// Remove takes back; a listener that goes must remove itself. Invoke calls the
// listeners in the order they were added, from a copy of the list, so a
// listener may add or remove listeners (itself included) while it runs; one
// removed meanwhile is not called.
template <typename... Args>
class Multicast {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }

    void Remove(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

    bool Empty() const { return listeners_.empty(); }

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
