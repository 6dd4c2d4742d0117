#pragma once

#include "platform/services/UrlOpener.h"

#include <string>
#include <vector>

namespace Orvane {

// Opens nothing and keeps every address it was given: the headless runtime's
// opener and the tests' double.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace Orvane
