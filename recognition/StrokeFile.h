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
    // Points are screen positions and times of a drawing: a coordinate beyond
    // MAX_COORDINATE pixels, a time beyond MAX_SECONDS or a value that is not
    // finite is refused.
    static constexpr double MAX_COORDINATE = 65536.0;
    static constexpr double MAX_SECONDS = 86400.0;

    static std::string Write(const std::vector<TimedStroke>& strokes);
    static std::optional<std::vector<TimedStroke>> Parse(std::string_view text, std::string& error);
    static std::optional<std::vector<TimedStroke>> Load(const std::filesystem::path& path,
                                                        std::string& error);
    static bool Save(const std::filesystem::path& path, const std::vector<TimedStroke>& strokes,
                     std::string& error);
};

}  // namespace Orvane
