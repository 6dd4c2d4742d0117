#pragma once

#include "platform/core/Result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Files a grown-up carries to and from the app: a report's CSV, a learner's file.
class FileExchange {
public:
    virtual ~FileExchange() = default;

    // Writes the bytes for the grown-up to take; answers where they went, in words
    // to show: natively the file's full path (in the data folder), on the web the
    // name of the download.
    virtual Result<std::string> Save(std::string_view fileName, std::string_view bytes) = 0;
    // The files ending in `extension` that can be picked without a system dialog
    // (natively those in the data folder and the Downloads folder, newest first);
    // empty on the web, where Pick asks the browser.
    virtual std::vector<std::string> Offered(std::string_view extension) = 0;
    // Reads one file: natively `name`, one of Offered; on the web the one the
    // grown-up picks in the browser's file dialog (`name` unused). `done` runs
    // once on the main thread with the bytes or why there are none: natively
    // before Pick returns, on the web once the file is read (and never when the
    // grown-up closes the browser's dialog without picking).
    virtual void Pick(std::string_view extension, std::string_view name,
                      std::function<void(Result<std::string>)> done) = 0;
};

}  // namespace Orvane
