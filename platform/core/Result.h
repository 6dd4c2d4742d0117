#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace Orvane {

// What went wrong, in words a log line can carry: name the file or key and the fault.
struct Error {
    std::string message;
};

// A value or the error that prevented it; for I/O and packaged data, where a
// failure is an ordinary outcome that the caller must handle.
template <typename T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& {
        assert(Ok());
        return std::get<0>(state_);
    }
    T& Value() & {
        assert(Ok());
        return std::get<0>(state_);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(state_));
    }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }

    T ValueOr(T fallback) const& { return Ok() ? std::get<0>(state_) : std::move(fallback); }

    const std::string& ErrorMessage() const {
        assert(!Ok());
        return std::get<1>(state_).message;
    }

private:
    std::variant<T, Error> state_;
};

}  // namespace Orvane
