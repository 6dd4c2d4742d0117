#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// Whole-file text I/O for the recogniser's data files; errors name the path.
class TextFile {
public:
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error);
    static bool Write(const std::filesystem::path& path, std::string_view text, std::string& error);
};

}  // namespace Orvane
