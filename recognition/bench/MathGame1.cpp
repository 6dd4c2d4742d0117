/*
 * Recognises a single drawn stroke by comparing it with saved digits. Update lets the pointer
 * extend the stroke; on release GridPoints scales it to a fixed height and snaps it to a grid,
 * Features sorts and thins the result into two lists, and markers show the grid points. SaveNumber
 * and CheckNumber both work from those stored features, so they fail until a stroke has been
 * processed.
 */
#include "recognition/bench/MathGame1.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"
#include "recognition/NumberDetectionUtils.h"
#include "recognition/TextFile.h"
#include "recognition/bench/GroupScore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Orvane {
namespace {

constexpr float MARKER_SCALE = 0.4f;  // normalised units to the pad's own

nlohmann::json PointsJson(const std::vector<Vector2>& points) {
    nlohmann::json list = nlohmann::json::array();
    for (Vector2 p : points) list.push_back({{"x", p.x}, {"y", p.y}});
    return list;
}

// One malformed point refuses the whole list, whereas an empty array is a valid, empty result.
std::optional<std::vector<Vector2>> PointsOf(const nlohmann::json& list) {
    if (!list.is_array()) return std::nullopt;
    std::vector<Vector2> points;
    for (const nlohmann::json& p : list) {
        if (!p.is_object() || !p.contains("x") || !p.contains("y") || !p["x"].is_number() ||
            !p["y"].is_number())
            return std::nullopt;
        points.push_back({p["x"].get<float>(), p["y"].get<float>()});
    }
    return points;
}

// Walking from the end, drops an entry with the key of the entry visited just
// before it and the other coordinate one grid step away.
std::vector<Vector2> Thin(const std::vector<Vector2>& sorted, bool byX) {
    std::vector<bool> keep(sorted.size(), true);
    // The body runs for i from size - 1 down to 1, so i - 1 stays valid and an empty list is
    // skipped.
    for (size_t i = sorted.size(); i-- > 1;) {
        const Vector2 a = sorted[i - 1], b = sorted[i];
        const bool sameKey = byX ? a.x == b.x : a.y == b.y;
        const float apart = std::abs(byX ? a.y - b.y : a.x - b.x);
        // Neighbours are compared whether or not they were dropped, so a run collapses to its end:
        // one key with other coordinates 0, G, 2G, 3G, where G is the grid step, keeps only 3G.
        if (sameKey && apart == static_cast<float>(MathGame1::GRID)) keep[i - 1] = false;
    }
    std::vector<Vector2> thinned;
    for (size_t i = 0; i < sorted.size(); ++i)
        if (keep[i]) thinned.push_back(sorted[i]);
    return thinned;
}

}  // namespace

std::optional<MathGame1::NumberData> MathGame1::NumberData::Parse(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // Text that does not parse gives a discarded value, which is no object and so fails here too.
    if (!json.is_object() || !json.contains("finalX") || !json.contains("finalY")) return std::nullopt;
    auto finalX = PointsOf(json["finalX"]);
    auto finalY = PointsOf(json["finalY"]);
    if (!finalX || !finalY) return std::nullopt;
    return NumberData{std::move(*finalX), std::move(*finalY)};
}

std::string MathGame1::Write(const NumberData& data) {
    return nlohmann::json{{"finalX", PointsJson(data.finalX)}, {"finalY", PointsJson(data.finalY)}}.dump();
}

void MathGame1::Update(float) {
    if (!pointer) return;
    pointer->Track(points);
    // A stroke that is too short leaves the previous currentData and markers in place.
    if (!pointer->ReleasedThisFrame() || points.size() < MIN_POINTS) return;
    const std::vector<Vector2> grid = GridPoints(points);
    if (grid.empty()) {
        Log("MathGame1: a stroke without height cannot be normalised");
        return;
    }
    currentData = Features(grid);
    PlaceMarkers(grid);
}

std::vector<Vector2> MathGame1::GridPoints(const std::vector<Vector2>& stroke) {
    // Needs at least one point, as front() is read before the size is tested.
    float minX = stroke.front().x, maxX = minX, minY = stroke.front().y, maxY = minY;
    for (Vector2 p : stroke) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // A flat stroke would divide by zero in the scale below.
    if (maxY == minY || stroke.size() < 4) return {};
    const Vector3 centre((minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0.0f);
    // Both axes share one factor, which keeps the proportions: a stroke 50 wide and 100 high
    // becomes 200 by 400, with y from -200 to 200.
    const float scale = 400.0f / (maxY - minY);
    std::vector<Vector3> normalised;
    for (Vector2 p : stroke) normalised.push_back((Vector3(p) - centre) * scale);
    // Aims at about 300 samples, with at least one per point: 40 points get 8 each, 320 in all,
    // and 500 points get 1 each.
    const int smooth = std::max(1, static_cast<int>(std::lround(300.0 / static_cast<double>(stroke.size()))));
    const int samples = smooth * static_cast<int>(stroke.size());
    std::vector<Vector2> grid;
    for (int i = 1; i <= samples; ++i) {
        const Vector3 p =
            NumberDetection::Utils::Interp(normalised, static_cast<float>(i) / static_cast<float>(samples));
        // trunc rounds towards zero, so coordinates strictly between -GRID and GRID become 0. Only
        // consecutive repeats are dropped below; a cell visited again later is kept.
        const Vector2 snapped{std::trunc(p.x / GRID) * GRID, std::trunc(p.y / GRID) * GRID};
        if (grid.empty() || grid.back() != snapped) grid.push_back(snapped);
    }
    return grid;
}

MathGame1::NumberData MathGame1::Features(const std::vector<Vector2>& gridPoints) {
    std::vector<Vector2> byX = gridPoints, byY = gridPoints;
    // The stable sort leaves points with equal keys in drawing order, and Thin depends on which
    // entries are neighbours.
    std::stable_sort(byX.begin(), byX.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    std::stable_sort(byY.begin(), byY.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
    return {Thin(byX, true), Thin(byY, false)};
}

bool MathGame1::SaveNumber(int number) const {
    if (!currentData) {
        Log("MathGame1: nothing drawn to save");
        return false;
    }
    std::error_code failure;
    // The error code keeps this from throwing; a folder that could not be made shows up when the
    // write fails.
    std::filesystem::create_directories(saveFolder, failure);
    std::string error;
    if (!TextFile::Write(saveFolder / (std::to_string(number) + ".json"), Write(*currentData), error)) {
        Log("MathGame1: " + error);
        return false;
    }
    return true;
}

int MathGame1::CheckNumber() const {
    if (!currentData) return -1;
    // Qualified because the nested NumberData hides the outer one in this class.
    const Orvane::NumberData drawing{0, "", currentData->finalX, currentData->finalY};
    int best = -1;
    float bestScore = 0.0f;
    for (int digit = 0; digit <= 9; ++digit) {
        Result<std::string> text = Services::Resources().ReadText(std::to_string(digit));
        std::optional<NumberData> saved = text ? NumberData::Parse(*text) : std::nullopt;
        // A digit whose resource is absent or malformed takes no part; with none left the result
        // is -1.
        if (!saved) continue;
        const float score =
            GroupScore::Score(drawing, {digit, "", saved->finalX, saved->finalY},
                              {.pair = 0.1f, .mismatch = 0.0f}, {.pair = 0.2f, .mismatch = 0.0f});
        std::ostringstream line;
        line << "Eval " << digit << " :" << score;
        Log(line.str());
        // The first digit compared is taken whatever its score, even a negative one; after that a
        // tie keeps the lower digit.
        if (best == -1 || score > bestScore) best = digit, bestScore = score;
    }
    Log("The number is: " + std::to_string(best));
    return best;
}

void MathGame1::PlaceMarkers(const std::vector<Vector2>& gridPoints) {
    // Removes the previous stroke's markers first; the loop passes over any whose node no longer
    // exists.
    for (const Ref<Node>& marker : markers_)
        if (Node* node = marker.Get()) Destroy(*node);
    markers_.clear();
    if (!markerTemplate) return;
    for (Vector2 p : gridPoints) {
        Node& marker = Instantiate(*markerTemplate, GetNode());
        // The normalised height of 400 spans 160 of the pad's units.
        marker.anchoredPosition = p * MARKER_SCALE;
        markers_.emplace_back(marker);
    }
}

void MathGame1::RemapReferences(const CloneMap& map) { map.Remap(pointer); }

}  // namespace Orvane
