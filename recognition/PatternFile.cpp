/*
 * Converts a digit pattern between NumberData and one line of JSON, refusing text that breaks the
 * format. Load reads a file and passes its text to Parse, which passes the parsed value to
 * FromJson, where the checks are made; Save goes the other way through Write and ToJson. A refused
 * pattern comes back as an empty optional with the reason in `error`.
 */
#include "recognition/PatternFile.h"

#include <nlohmann/json.hpp>

#include "recognition/TextFile.h"

#include <cmath>

namespace Orvane {
namespace {

using Json = nlohmann::ordered_json;

Json PointsToJson(const std::vector<Vector2>& points) {
    Json list = Json::array();
    for (const Vector2& p : points) {
        Json point = Json::object();
        // Widening a float to double is exact and the JSON library prints doubles so that they
        // read back equal, so a written coordinate returns as the same float.
        point["x"] = static_cast<double>(p.x);
        point["y"] = static_cast<double>(p.y);
        list.push_back(std::move(point));
    }
    return list;
}

// A coordinate of a normalised feature; NaN, infinity and values past the
// bound are refused (one infinity would spoil the scores of a whole block).
bool Coordinate(const Json& point, const char* key, float& value) {
    const auto found = point.find(key);
    if (found == point.end() || !found->is_number()) return false;
    const double number = found->get<double>();
    // The comparison is negated on purpose: NaN fails `<=` and is refused, while a plain `>` test
    // would let it through. The bound is checked on the double, before narrowing to float.
    if (!(std::fabs(number) <= PatternFile::MAX_COORDINATE)) return false;
    value = static_cast<float>(number);
    return true;
}

// On failure `points` keeps the entries read before the bad one; FromJson then drops the whole
// pattern.
bool PointsFromJson(const Json& list, std::vector<Vector2>& points) {
    if (!list.is_array()) return false;
    for (const Json& point : list) {
        Vector2 p;
        if (!point.is_object() || !Coordinate(point, "x", p.x) || !Coordinate(point, "y", p.y)) return false;
        points.push_back(p);
    }
    return true;
}

template <typename Key>
bool SortedBy(const std::vector<Vector2>& points, Key key) {
    // Equal neighbours are in order, so keys 1, 1, 2 pass and 1, 3, 2 fails at the last; a list of
    // none or one is sorted.
    for (size_t i = 1; i < points.size(); ++i) {
        if (key(points[i]) < key(points[i - 1])) return false;
    }
    return true;
}

}  // namespace

Json PatternFile::ToJson(const NumberData& data) {
    Json json = Json::object();
    json["number"] = data.number;
    json["name"] = data.name;
    json["finalX"] = PointsToJson(data.finalX);
    json["finalY"] = PointsToJson(data.finalY);
    return json;
}

std::string PatternFile::Write(const NumberData& data) { return ToJson(data).dump() + "\n"; }

std::optional<NumberData> PatternFile::Parse(std::string_view text, std::string& error) {
    // The `false` turns exceptions off: malformed text gives a discarded value, which must be
    // tested before use.
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return FromJson(json, error);
}

std::optional<NumberData> PatternFile::FromJson(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    NumberData data;
    const auto number = json.find("number");
    const auto name = json.find("name");
    // The type must be integer, so 3 is accepted and 3.0 is refused, unlike coordinates, which may
    // be either.
    if (number == json.end() || !number->is_number_integer()) {
        error = "\"number\" is missing or not an integer";
        return std::nullopt;
    }
    if (name == json.end() || !name->is_string()) {
        error = "\"name\" is missing or not a string";
        return std::nullopt;
    }
    const auto finalX = json.find("finalX");
    const auto finalY = json.find("finalY");
    if (finalX == json.end() || finalY == json.end() || !PointsFromJson(*finalX, data.finalX) ||
        !PointsFromJson(*finalY, data.finalY)) {
        error = "\"finalX\" or \"finalY\" is missing or not a list of {\"x\", \"y\"} numbers within " +
                std::to_string(static_cast<int>(MAX_COORDINATE));
        return std::nullopt;
    }
    // Compared as JSON numbers, so a value past 32 bits cannot wrap into a digit.
    if (!(*number >= 0 && *number <= 9)) {
        error = "\"number\" " + number->dump() + " is not a digit";
        return std::nullopt;
    }
    data.number = number->get<int>();
    data.name = name->get<std::string>();
    if (!SortedBy(data.finalX, [](Vector2 p) { return p.x; }) ||
        !SortedBy(data.finalY, [](Vector2 p) { return p.y; })) {
        error = "\"finalX\" is not sorted by x or \"finalY\" not by y";
        return std::nullopt;
    }
    return data;
}

std::optional<NumberData> PatternFile::Load(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> text = TextFile::Read(path, error);
    if (!text) return std::nullopt;
    std::optional<NumberData> data = Parse(*text, error);
    // Only parse errors get the path added here; a failed read returns above with the message of
    // TextFile::Read.
    if (!data) error = path.string() + ": " + error;
    return data;
}

bool PatternFile::Save(const std::filesystem::path& folder, const NumberData& data, std::string& error) {
    return TextFile::Write(folder / (data.name + ".json"), Write(data), error);
}

}  // namespace Orvane
