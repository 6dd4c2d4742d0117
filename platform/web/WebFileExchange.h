#pragma once

#include "platform/services/FileExchange.h"

namespace Orvane {

// Files through the browser: Save starts a download, Pick opens the browser's
// file dialog (an <input type=file>) and reads the file picked.
class WebFileExchange final : public FileExchange {
public:
    // Answers the name of the download.
    Result<std::string> Save(std::string_view fileName, std::string_view bytes) override;
    std::vector<std::string> Offered(std::string_view) override { return {}; }
    void Pick(std::string_view extension, std::string_view name,
              std::function<void(Result<std::string>)> done) override;

    // A file larger than this is no learner's and no report's.
    static constexpr int MAX_BYTES = 64 << 20;
};

}  // namespace Orvane
