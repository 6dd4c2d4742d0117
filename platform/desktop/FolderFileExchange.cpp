/*
 * Saves files into one folder and lists and reads files from two. Save writes a temporary file and
 * renames it into place. Pick runs Offered again and accepts just an exact path from that list,
 * then reports through its callback, once on every path.
 */
#include "platform/desktop/FolderFileExchange.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace Orvane {

FolderFileExchange::FolderFileExchange(std::filesystem::path saveFolder,
                                       std::filesystem::path downloadsFolder)
    : saveFolder_(std::move(saveFolder)), downloadsFolder_(std::move(downloadsFolder)) {}

std::filesystem::path FolderFileExchange::UserDownloads() {
    const char* home = std::getenv("HOME");
    // Without HOME the path is empty, and Offered skips an empty folder.
    return home && *home ? std::filesystem::path(home) / "Downloads" : std::filesystem::path();
}

Result<std::string> FolderFileExchange::Save(std::string_view fileName, std::string_view bytes) {
    const std::filesystem::path name(fileName);
    // A name with a folder in it differs from its own last component: "a/b" against "b". The two
    // dot names equal theirs, so they are tested separately.
    if (fileName.empty() || name.filename() != name || fileName == "." || fileName == "..")
        return Error{"\"" + std::string(fileName) + "\" is not a file name"};
    std::error_code error;
    // A failure here is not reported at once; it shows when the file below cannot be written.
    std::filesystem::create_directories(saveFolder_, error);
    const std::filesystem::path file = saveFolder_ / name;
    // In the same folder as the target, so the rename stays within one file system.
    const std::filesystem::path part = saveFolder_ / (std::string(fileName) + ".part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a failure such as a full disk is seen by the test below
        // and not lost in the destructor.
        out.close();
        if (!out) {
            std::filesystem::remove(part, error);
            return Error{"cannot write " + part.string()};
        }
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        std::filesystem::remove(part, error);
        return Error{"cannot write " + file.string() + ": " + error.message()};
    }
    return file.string();
}

std::vector<std::string> FolderFileExchange::Offered(std::string_view extension) {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
    for (const std::filesystem::path& folder : {saveFolder_, downloadsFolder_}) {
        if (folder.empty()) continue;
        std::error_code error;
        // With the error code, a folder that cannot be opened yields no entries instead of
        // throwing. Subfolders are not searched.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string path = entry.path().string();
            if (!entry.is_regular_file(error) || !path.ends_with(extension)) continue;
            found.emplace_back(entry.last_write_time(error), path);
        }
    }
    // Files with equal times come in no fixed order.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> paths;
    for (auto& [time, path] : found) paths.push_back(std::move(path));
    return paths;
}

void FolderFileExchange::Pick(std::string_view extension, std::string_view name,
                              std::function<void(Result<std::string>)> done) {
    // Only what Offered lists: a name from elsewhere never reads another file.
    const std::vector<std::string> offered = Offered(extension);
    if (std::find(offered.begin(), offered.end(), name) == offered.end()) {
        done(Error{"\"" + std::string(name) + "\" is not one of the files offered"});
        return;
    }
    std::error_code error;
    // Measured before reading, so an oversized file is refused without being loaded. A file of
    // exactly MAX_BYTES, 67108864 bytes, still passes.
    const std::uintmax_t size = std::filesystem::file_size(std::filesystem::path(name), error);
    if (error || size > MAX_BYTES) {
        done(Error{"\"" + std::string(name) + "\" cannot be read" +
                   (error ? ": " + error.message() : ": too large")});
        return;
    }
    std::ifstream in{std::filesystem::path(name), std::ios::binary};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that failed to open has its fail bit set without the end-of-file bit, and so ends up
    // here.
    if (!in.good() && !in.eof()) {
        done(Error{"cannot read \"" + std::string(name) + "\""});
        return;
    }
    done(std::move(bytes));
}

}  // namespace Orvane
