#pragma once

#include "platform/core/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orvane {

// Fetches a text by address with an HTTP GET, never blocking a frame: Get
// returns at once and onDone runs later on the main thread, with the body of
// a 2xx answer or an error naming the address and the fault (network
// failure, HTTP status, timeout, an answer over the size limit). Whoever
// waits for an answer calls Poll once a frame: a runtime whose requests need
// it moves them along there, without blocking, and calls onDone from it.
// onDone may outlive whoever asked: it should hold a handle to its owner and
// check it before using it.
class WebRequest {
public:
    using Callback = std::function<void(Result<std::string>)>;

    virtual ~WebRequest() = default;
    virtual void Get(std::string_view url, Callback onDone) = 0;
    virtual void Poll() {}
};

}  // namespace Orvane
