#pragma once

#include "platform/services/WebRequest.h"

namespace Orvane {

// WebRequest on the browser's fetch. The answer comes back as a task of the
// page's event loop, so it always arrives between two frames.
class WebFetchRequest final : public WebRequest {
public:
    void Get(std::string_view url, Callback onDone) override;
};

}  // namespace Orvane
