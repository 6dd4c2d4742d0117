#pragma once

#include "platform/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orvane {

// Fetches a text by address with an HTTP GET, never blocking a frame: Get
// returns at once and onDone runs later on the main thread, between frames,
// with the body of a 2xx answer or an error naming the address and the fault
// (network failure, HTTP status). onDone may outlive whoever asked: it should
// hold a handle to its owner and check it before using it.
class WebRequest {
public:
    using Callback = std::function<void(Result<std::string>)>;

    virtual ~WebRequest() = default;
    virtual void Get(std::string_view url, Callback onDone) = 0;
};

}  // namespace Orvane
