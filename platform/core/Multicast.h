#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane {

// A notification with any number of listeners ("onDialogClosed"). Add answers a
// number that Remove takes back; a listener that goes before the sender must
// remove itself. Invoke calls the listeners in the order they were added, from
// a copy of the list, so a listener may add or remove listeners (itself
// included) or destroy the sender while it runs; one removed meanwhile is not called.
template <typename... Args>
class Multicast {
public:
    using Listener = std::function<void(Args...)>;

    Multicast() = default;
    // A copy has its own listeners, the same as the original's at the time.
    Multicast(const Multicast& other) : state_(std::make_shared<State>(*other.state_)) {}
    Multicast& operator=(const Multicast& other) {
        if (this != &other) state_ = std::make_shared<State>(*other.state_);
        return *this;
    }

    // An empty listener is not kept and answers 0.
    int Add(Listener listener) {
        if (!listener) return 0;
        state_->listeners.emplace_back(++state_->lastId, std::move(listener));
        return state_->lastId;
    }
    Multicast& operator+=(Listener listener) {
        Add(std::move(listener));
        return *this;
    }

    void Remove(int id) {
        std::erase_if(state_->listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { state_->listeners.clear(); }

    bool Empty() const { return state_->listeners.empty(); }
    std::size_t Count() const { return state_->listeners.size(); }

    void Invoke(Args... args) const {
        // The state outlives this object while listeners run, should one of them destroy it.
        const std::shared_ptr<State> state = state_;
        const auto listeners = state->listeners;
        for (const auto& [id, listener] : listeners)
            if (state->Has(id)) listener(args...);
    }

private:
    struct State {
        std::vector<std::pair<int, Listener>> listeners;
        int lastId = 0;

        bool Has(int id) const {
            for (const auto& entry : listeners)
                if (entry.first == id) return true;
            return false;
        }
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Orvane
