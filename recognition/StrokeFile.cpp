/*
 * Turns recorded drawings into JSON and back. Write and Parse work on text alone, while Save and
 * Load add the file access through TextFile. Parsing is all or nothing: the first malformed stroke
 * or point ends it with a message that counts from 1.
 */
#include "recognition/StrokeFile.h"

#include "platform/core/NumberText.h"
#include "recognition/TextFile.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Orvane {
namespace {

using Json = nlohmann::ordered_json;

// The double of the float's short decimal form (7 significant digits, or 9
// when 7 do not read back), so that files show 248.8495 rather than the
// float's exact binary value. (The web build's library has no float to_chars.)
double Readable(float value) {
    return NumberText::ParseDouble(NumberText::FormatFloat(value)).value_or(value);
}

// Leaves value untouched on failure. The bound limits the magnitude, so negative numbers down to
// -bound pass, for times as well.
bool NumberField(const Json& point, const char* key, double bound, float& value) {
    const auto found = point.find(key);
    if (found == point.end() || !found->is_number()) return false;
    const double number = found->get<double>();
    // Written as a negation so that NaN, for which every such comparison is false, is refused too.
    // The test comes before the narrowing to float.
    if (!(std::fabs(number) <= bound)) return false;
    value = static_cast<float>(number);
    return true;
}

}  // namespace

std::string StrokeFile::Write(const std::vector<TimedStroke>& strokes) {
    Json json = Json::array();
    for (const TimedStroke& stroke : strokes) {
        Json points = Json::array();
        for (const TimedPoint& p : stroke) {
            // The ordered JSON type keeps the keys as listed here: x, y, t.
            points.push_back(
                {{"x", Readable(p.position.x)}, {"y", Readable(p.position.y)}, {"t", Readable(p.t)}});
        }
        json.push_back(std::move(points));
    }
    return json.dump() + "\n";
}

std::optional<std::vector<TimedStroke>> StrokeFile::Parse(std::string_view text, std::string& error) {
    // The last argument turns exceptions off; bad syntax gives a discarded value instead.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        error = "not a JSON list of strokes";
        return std::nullopt;
    }
    std::vector<TimedStroke> strokes;
    for (const Json& stroke : json) {
        if (!stroke.is_array()) {
            error = "stroke " + std::to_string(strokes.size() + 1) + " is not a list of points";
            return std::nullopt;
        }
        // The stroke is added before its points are read, so strokes.size() is already its number
        // in the point message, while the message above needs + 1. A bad second point in the first
        // stroke reads "stroke 1, point 2".
        TimedStroke& points = strokes.emplace_back();
        for (const Json& point : stroke) {
            TimedPoint p;
            if (!point.is_object() || !NumberField(point, "x", MAX_COORDINATE, p.position.x) ||
                !NumberField(point, "y", MAX_COORDINATE, p.position.y) ||
                !NumberField(point, "t", MAX_SECONDS, p.t)) {
                error = "stroke " + std::to_string(strokes.size()) + ", point " +
                        std::to_string(points.size() + 1) + ": needs numbers \"x\" and \"y\" within " +
                        std::to_string(static_cast<int>(MAX_COORDINATE)) + " pixels and \"t\" within " +
                        std::to_string(static_cast<int>(MAX_SECONDS)) + " seconds";
                return std::nullopt;
            }
            points.push_back(p);
        }
    }
    return strokes;
}

std::optional<std::vector<TimedStroke>> StrokeFile::Load(const std::filesystem::path& path,
                                                         std::string& error) {
    const std::optional<std::string> text = TextFile::Read(path, error);
    if (!text) return std::nullopt;
    std::optional<std::vector<TimedStroke>> strokes = Parse(*text, error);
    // Only parse errors get the path here, since those of TextFile name it already.
    if (!strokes) error = path.string() + ": " + error;
    return strokes;
}

bool StrokeFile::Save(const std::filesystem::path& path, const std::vector<TimedStroke>& strokes,
                      std::string& error) {
    return TextFile::Write(path, Write(strokes), error);
}

}  // namespace Orvane
