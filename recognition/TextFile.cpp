/*
 * Moves whole files between disk and memory in binary mode, so line endings pass through
 * unchanged; failures come back as an empty optional or false, with a message naming the path.
 */
#include "recognition/TextFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace Orvane {

std::optional<std::string> TextFile::Read(const std::filesystem::path& path, std::string& error) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    // A failed size query is no error by itself: opening the file below decides whether it can be
    // read.
    if (!failure && size > MAX_BYTES) {
        error =
            path.string() + ": " + std::to_string(size) + " bytes, more than " + std::to_string(MAX_BYTES);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool TextFile::Write(const std::filesystem::path& path, std::string_view text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a failed open, write or flush shows in the state tested next.
    out.close();
    if (!out) {
        error = path.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace Orvane
