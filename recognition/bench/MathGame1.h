#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "recognition/bench/BenchPointer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// A single-stroke recogniser of its own kind: the stroke is normalised by its
// height, resampled over the raw points, snapped to a 5-unit grid and compared
// point by point with one saved drawing per digit ("0" ... "9"). Reports go to the log.
class MathGame1 : public Cloneable<MathGame1> {
public:
    static constexpr int GRID = 5;
    static constexpr int MIN_POINTS = 5;

    // Only the two lists: every grid point sorted by x, and sorted by y, thinned.
    struct NumberData {
        std::vector<Vector2> finalX;
        std::vector<Vector2> finalY;
        static std::optional<NumberData> Parse(std::string_view text);
    };

    Ref<BenchPointer> pointer;
    Ref<const Node> markerTemplate;  // placed at every grid point of a finished stroke
    std::filesystem::path saveFolder = "Assets/Resources";
    std::vector<Vector2> points;  // the stroke, whole device pixels
    std::optional<NumberData> currentData;

    // Writes the current drawing as the saved drawing of `number`; false, with a log line, on failure.
    bool SaveNumber(int number) const;
    // Logs "Eval <digit> :<score>" per saved digit, then "The number is: <digit>"; returns it (-1: none).
    int CheckNumber() const;

    // The steps of a finished stroke, for the tests.
    static std::vector<Vector2> GridPoints(const std::vector<Vector2>& stroke);
    static NumberData Features(const std::vector<Vector2>& gridPoints);
    static std::string Write(const NumberData& data);

    void RemapReferences(const CloneMap& map) override;

protected:
    void Update(float) override;

private:
    void PlaceMarkers(const std::vector<Vector2>& gridPoints);
    std::vector<Ref<Node>> markers_;
};

}  // namespace Orvane
