#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// Whole-file text I/O for the recogniser's data files; errors name the path.
class TextFile {
public:
    // The largest data file read (the biggest, a UNIPEN recording, has under 4 MB).
    static constexpr std::uintmax_t MAX_BYTES = std::uintmax_t{64} << 20;

    // The whole file; a file larger than MAX_BYTES is refused unread.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error);
    static bool Write(const std::filesystem::path& path, std::string_view text, std::string& error);
};

}  // namespace Orvane
