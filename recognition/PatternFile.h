#pragma once

#include "recognition/NumberData.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// One digit pattern per file, "<name>.json": a compact one-line JSON object with
// the keys "number", "name", "finalX", "finalY" in that order, points as
// {"x":..,"y":..}, values written in floating-point notation; readers accept
// whole numbers with or without a fraction part.
class PatternFile {
public:
    // Features are normalised to about +-208 units; a coordinate beyond this
    // (or not finite) cannot come from a drawing and is refused.
    static constexpr double MAX_COORDINATE = 1024.0;

    static std::string Write(const NumberData& data);
    // The pattern as the JSON object that Write prints, for lists of patterns kept elsewhere.
    static nlohmann::ordered_json ToJson(const NumberData& data);

    // The pattern in `text`, or none with `error` saying what is wrong. Besides
    // the JSON shape, the digit must be 0-9 and both lists sorted by their key
    // coordinate, since the classifier's lookups stop early on that order.
    static std::optional<NumberData> Parse(std::string_view text, std::string& error);
    // The same checks on one parsed JSON value.
    static std::optional<NumberData> FromJson(const nlohmann::ordered_json& json, std::string& error);

    // Reads one file; `error` names the path.
    static std::optional<NumberData> Load(const std::filesystem::path& path, std::string& error);

    // Writes `data` as folder/<name>.json, replacing an earlier file.
    static bool Save(const std::filesystem::path& folder, const NumberData& data, std::string& error);
};

}  // namespace Orvane
