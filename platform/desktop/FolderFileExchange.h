#pragma once

#include "platform/services/FileExchange.h"

#include <filesystem>

namespace Orvane {

// Files exchanged through folders: saved into the data folder, offered from
// the data folder and the user's Downloads folder (where a file sent from
// another device usually lands).
class FolderFileExchange final : public FileExchange {
public:
    FolderFileExchange(std::filesystem::path saveFolder, std::filesystem::path downloadsFolder);

    // Replaces a file of the same name; written aside and renamed, so a kill
    // never leaves half a file under the name.
    Result<std::string> Save(std::string_view fileName, std::string_view bytes) override;
    // Full paths, newest first.
    std::vector<std::string> Offered(std::string_view extension) override;
    // `name` must be one of Offered's; `done` runs before Pick returns.
    void Pick(std::string_view extension, std::string_view name,
              std::function<void(Result<std::string>)> done) override;

    // The Downloads folder of the user (HOME/Downloads).
    static std::filesystem::path UserDownloads();

    // A file larger than this is no learner's and no report's.
    static constexpr std::uintmax_t MAX_BYTES = 64u << 20;

private:
    std::filesystem::path saveFolder_;
    std::filesystem::path downloadsFolder_;
};

}  // namespace Orvane
