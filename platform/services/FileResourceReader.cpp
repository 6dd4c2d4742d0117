/*
 * Reads packaged texts from a directory tree under root_, by names relative to it. ReadText tries
 * a name with each known extension, while ReadFolder collects the text files directly inside one
 * folder. Both first refuse paths that fail StaysInsideRoot and then share ReadWholeFile, which
 * limits the size.
 */
#include "platform/services/FileResourceReader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Orvane {
namespace {

// The order matters to ReadText: when both files exist, the .json one wins.
constexpr std::array<std::string_view, 2> TEXT_EXTENSIONS{".json", ".txt"};

// A root-relative path that cannot leave the root: not empty, not absolute,
// no ".." part.
bool StaysInsideRoot(std::string_view path) {
    const std::filesystem::path relative(path);
    // Joining a rooted path to root_ could discard root_ itself, so has_root_path also catches
    // forms that are not absolute, such as "C:x" on Windows.
    if (path.empty() || relative.is_absolute() || relative.has_root_path()) return false;
    // Parts are compared whole: "a..b" passes, but "a/../b" is refused even though it would end up
    // inside.
    return std::none_of(relative.begin(), relative.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

bool IsTextFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    // The match is case-sensitive, so "a.JSON" is skipped.
    const std::string extension = entry.path().extension().string();
    return std::find(TEXT_EXTENSIONS.begin(), TEXT_EXTENSIONS.end(), extension) != TEXT_EXTENSIONS.end();
}

Result<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // If the size cannot be read, the check is passed over and opening the file decides. A file of
    // exactly MAX_TEXT_BYTES is accepted.
    if (!error && size > ResourceReader::MAX_TEXT_BYTES)
        return Error{file.string() + ": " + std::to_string(size) +
                     " bytes, more than a packaged text may have (" +
                     std::to_string(ResourceReader::MAX_TEXT_BYTES) + ")"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot be opened"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Error{file.string() + ": read failed"};
    return text.str();
}

Error Refused(std::string_view path) {
    return Error{"resource path \"" + std::string(path) + "\" leaves the resource root"};
}

}  // namespace

Result<std::string> FileResourceReader::ReadText(std::string_view path) const {
    if (!StaysInsideRoot(path)) return Refused(path);
    for (std::string_view extension : TEXT_EXTENSIONS) {
        std::filesystem::path file = root_ / std::filesystem::path(path);
        // Appends rather than replaces, so "a.b" becomes "a.b.json" and keeps its own dot.
        file += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return ReadWholeFile(file);
    }
    return Error{(root_ / std::filesystem::path(path)).string() + ": no such text resource (.json or .txt)"};
}

Result<std::vector<ResourceText>> FileResourceReader::ReadFolder(std::string_view folder) const {
    if (!StaysInsideRoot(folder)) return Refused(folder);
    const std::filesystem::path directory = root_ / std::filesystem::path(folder);
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) return Error{directory.string() + ": " + error.message()};

    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries)
        if (IsTextFile(entry)) files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting by file name makes the result
    // repeatable.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });

    std::vector<ResourceText> texts;
    texts.reserve(files.size());
    // One unreadable file does not fail the folder: its entry carries an empty text and the error
    // message. Names lose their extension, so "a.json" and "a.txt" both appear as "a".
    for (const auto& file : files) {
        Result<std::string> text = ReadWholeFile(file);
        if (text)
            texts.push_back({file.stem().string(), std::move(text).Value(), ""});
        else
            texts.push_back({file.stem().string(), "", text.ErrorMessage()});
    }
    return texts;
}

std::string FileResourceReader::Location(std::string_view path) const {
    std::error_code error;
    const std::filesystem::path full = root_ / std::filesystem::path(path);
    // weakly_canonical accepts a path whose last parts do not exist, as with a resource name that
    // lacks its extension. If it fails, the path is only tidied as text.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(full, error);
    return (error ? full.lexically_normal() : canonical).string();
}

}  // namespace Orvane
