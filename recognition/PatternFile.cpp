#include "recognition/PatternFile.h"

#include <nlohmann/json.hpp>

#include "recognition/TextFile.h"

namespace Orvane {
namespace {

using Json = nlohmann::ordered_json;

Json PointsToJson(const std::vector<Vector2>& points) {
    Json list = Json::array();
    for (const Vector2& p : points) {
        Json point = Json::object();
        point["x"] = static_cast<double>(p.x);
        point["y"] = static_cast<double>(p.y);
        list.push_back(std::move(point));
    }
    return list;
}

bool PointsFromJson(const Json& list, std::vector<Vector2>& points) {
    if (!list.is_array()) return false;
    for (const Json& point : list) {
        if (!point.is_object()) return false;
        const auto x = point.find("x");
        const auto y = point.find("y");
        if (x == point.end() || y == point.end() || !x->is_number() || !y->is_number()) return false;
        points.emplace_back(x->get<float>(), y->get<float>());
    }
    return true;
}

template <typename Key>
bool SortedBy(const std::vector<Vector2>& points, Key key) {
    for (size_t i = 1; i < points.size(); ++i) {
        if (key(points[i]) < key(points[i - 1])) return false;
    }
    return true;
}

}  // namespace

std::string PatternFile::Write(const NumberData& data) {
    Json json = Json::object();
    json["number"] = data.number;
    json["name"] = data.name;
    json["finalX"] = PointsToJson(data.finalX);
    json["finalY"] = PointsToJson(data.finalY);
    return json.dump() + "\n";
}

std::optional<NumberData> PatternFile::Parse(std::string_view text, std::string& error) {
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    NumberData data;
    const auto number = json.find("number");
    const auto name = json.find("name");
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
        error = "\"finalX\" or \"finalY\" is missing or not a list of {\"x\", \"y\"} numbers";
        return std::nullopt;
    }
    data.number = number->get<int>();
    data.name = name->get<std::string>();
    if (data.number < 0 || data.number > 9) {
        error = "\"number\" " + std::to_string(data.number) + " is not a digit";
        return std::nullopt;
    }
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
    if (!data) error = path.string() + ": " + error;
    return data;
}

bool PatternFile::Save(const std::filesystem::path& folder, const NumberData& data, std::string& error) {
    return TextFile::Write(folder / (data.name + ".json"), Write(data), error);
}

}  // namespace Orvane
