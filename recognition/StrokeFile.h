#pragma once

#include "recognition/TimedPoint.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// A recorded drawing as JSON: a list of strokes, each a list of
// {"x": px, "y": px, "t": s} in screen pixels with y growing upwards.
class StrokeFile {
public:
    static std::string Write(const std::vector<TimedStroke>& strokes);
    static std::optional<std::vector<TimedStroke>> Parse(std::string_view text, std::string& error);
    static std::optional<std::vector<TimedStroke>> Load(const std::filesystem::path& path, std::string& error);
    static bool Save(const std::filesystem::path& path, const std::vector<TimedStroke>& strokes, std::string& error);
};

}  // namespace Orvane
