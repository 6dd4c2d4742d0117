/*
 * Checks the arithmetic that turns a finger's path into digit features, calling the static
 * functions directly with small hand-worked inputs. Raw points are first smoothed: the longest
 * step sets an amount, control points are built around the stroke and a curve is sampled through
 * them. Normalisation then optionally rotates, centres and scales the points in place, and the
 * grid step condenses them into runs per column and per row. The tests share no state, so their
 * order doesn't matter. Many results are compared exactly, so a change in rounding or sample count
 * shows up here.
 */
#include "recognition/NumberDetectionUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Orvane {
namespace {

using NumberDetection::Utils;

// Gives count points including the start, so 11 points with a step of 10 span 100 units. A count
// of 0 gives an empty stroke.
std::vector<Vector3> Line(Vector3 from, Vector3 step, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back(from + step * static_cast<float>(i));
    return points;
}

TEST(NumberDetectionUtilsTest, GridRunsOfTheWorkedExample) {
    // Cells are 16 units wide and the nearest one is taken. x = -200 and -190 give -12.5 and
    // -11.875, both -12, so they share column -192 with mean y (0 + 10) / 2 = 5. In column -144
    // the mean of 30 and 41 is 35.5 and comes out as 35: the fraction is dropped, not rounded.
    const NumberData data = Utils::GridFeatures({{-200, 0}, {-190, 10}, {-170, 21}, {-150, 30}, {-140, 41}});
    EXPECT_EQ(data.finalX, (std::vector<Vector2>{{-192, 5}, {-176, 21}, {-144, 35}}));
    // Rows put the key second: y = 10 and 21 both fall in row 16, with mean x (-190 - 170) / 2 =
    // -180. The entries are sorted by that key.
    EXPECT_EQ(data.finalY, (std::vector<Vector2>{{-200, 0}, {-180, 16}, {-150, 32}, {-140, 48}}));
    EXPECT_EQ(data.number, 0);
    EXPECT_TRUE(data.name.empty());
}

// Plain rounding away from zero would give 13 for 12.5 and move points on a cell border into
// another cell. -12.5 and 2.5625 are the quotients -200 / 16 and 41 / 16 from the worked example.
TEST(NumberDetectionUtilsTest, RoundingIsTiesToEven) {
    const struct {
        float value, rounded;
    } cases[] = {{12.5f, 12}, {13.5f, 14}, {-12.5f, -12}, {2.5625f, 3}, {-0.4f, 0}};
    for (const auto& c : cases) EXPECT_EQ(Utils::RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(NumberDetectionUtilsTest, EqualKeysKeepDrawingOrderAndRunsSpanStrokes) {
    // Up column 0, across, back down column 0: two passes give two entries in drawing order.
    const NumberData data = Utils::GridFeatures({{0, 100}, {0, 90}, {100, 90}, {0, -100}, {0, -110}});
    // Both passes through column 0 stay separate, with means 95 and -105; merged, they would
    // average out to a point the stroke never visited. x = 100 gives 6.25, so column 96. Sorting
    // by column must be stable to keep the earlier pass first.
    EXPECT_EQ(data.finalX, (std::vector<Vector2>{{0, 95}, {0, -105}, {96, 90}}));
}

TEST(NumberDetectionUtilsTest, NormalisationCentresAndScalesWithoutStretching) {
    std::vector<Vector3> narrow{{10, 10}, {10, 110}, {30, 60}};
    // The narrow shape moved by (500, -100), so equal features show that position drops out.
    std::vector<Vector3> shifted{{510, -90}, {510, 10}, {530, -40}};
    const auto a = Utils::GetNumberData(narrow, 0);
    const auto b = Utils::GetNumberData(shifted, 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    // GetNumberData writes the normalised points back into its argument. The box is 20 wide and
    // 100 high with centre (20, 60), so the scale is 400 / 100 = 4 and (10, 10) becomes (-10 * 4,
    // -50 * 4) = (-40, -200).
    EXPECT_EQ(narrow[0], Vector3(-40, -200, 0));  // larger side 400, ratio kept
    EXPECT_EQ(narrow[2], Vector3(40, 0, 0));
}

TEST(NumberDetectionUtilsTest, HorizontalStrokeScalesByItsWidth) {
    std::vector<Vector3> line = Line({0, 50}, {10, 0}, 11);
    const auto data = Utils::GetNumberData(line, 0);
    ASSERT_TRUE(data);
    for (const Vector2& entry : data->finalX) EXPECT_EQ(entry.y, 0);
    for (const Vector2& entry : data->finalY) EXPECT_EQ(entry.y, 0);
    EXPECT_EQ(line.front().x, -200);
    EXPECT_EQ(line.back().x, 200);
}

TEST(NumberDetectionUtilsTest, TooFewOrCoincidentPointsGiveNone) {
    std::vector<Vector3> two{{0, 0}, {5, 5}};
    EXPECT_FALSE(Utils::GetNumberData(two, 0));
    // Refused before anything is written, so the caller's points are unchanged.
    EXPECT_EQ(two, (std::vector<Vector3>{{0, 0}, {5, 5}}));
    std::vector<Vector3> three{{0, 0}, {5, 5}, {9, 1}};
    EXPECT_TRUE(Utils::GetNumberData(three, 0));
    // Three points are enough in number, but they have no extent to scale by.
    std::vector<Vector3> same{{3, 3}, {3, 3}, {3, 3}};
    EXPECT_FALSE(Utils::GetNumberData(same, 0));
}

TEST(NumberDetectionUtilsTest, RotationTurnsCounterClockwise) {
    std::vector<Vector3> vertical{{0, 0}, {0, 10}, {0, 20}};
    std::vector<Vector3> horizontal{{0, 0}, {-10, 0}, {-20, 0}};
    const auto turned = Utils::GetNumberData(vertical, 90);
    const auto flat = Utils::GetNumberData(horizontal, 0);
    ASSERT_TRUE(turned && flat);
    // Only the number of runs is compared, since sine and cosine of 90 degrees leave tiny errors
    // in the turned points.
    EXPECT_EQ(turned->finalX.size(), flat->finalX.size());
    // The turned x values run from -20 to 0 with centre -10, so the scale is 20 and the last point
    // lands near -200.
    EXPECT_NEAR(vertical[2].x, -200, 1e-3);  // (0, 20) turned to (-20, 0)
}

// The amount is the longest step divided by 8, rounded half to even: 12 / 8 = 1.5 gives 2, 20 / 8
// = 2.5 gives 2, 4 / 8 = 0.5 gives 0 and 100 / 8 = 12.5 gives 12. A stroke of one point or none
// has no step and gives 0.
TEST(NumberDetectionUtilsTest, SmoothValueFollowsTheLongestStep) {
    const struct {
        float step;
        int count;
        int expected;
    } cases[] = {{10, 3, 1},    {12, 3, 2}, {20, 3, 2}, {4, 10, 0},
                 {4.1f, 10, 1}, {0, 1, 0},  {0, 0, 0},  {100, 2, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::GetSmoothValue(Line({1, 2}, {c.step, 0}, c.count)), c.expected) << c.step;
    }
    // The distance includes z.
    EXPECT_EQ(Utils::GetSmoothValue({{0, 0, 0}, {0, 0, 20}}), 2);
}

TEST(NumberDetectionUtilsTest, SmoothingStaysBoundedWhateverTheSteps) {
    // A step past the screen bound counts as the bound's diagonal (2 sqrt(2) x 65536 / 8 = 23170
    // samples); an infinite one no longer converts to int out of range.
    for (float far : {3e9f, 3e38f, std::numeric_limits<float>::infinity()})
        EXPECT_EQ(Utils::GetSmoothValue({{0, 0}, {far, 0}}), 23170) << far;
    // Long steps over many points: the samples stop at the bound.
    std::vector<Vector3> zigzag;
    // Steps of about 120000 stay within the screen bound but give an amount of 15000. At (200 + 2)
    // * 15000 + 1 samples, the curve would hold over three million points without the cap.
    for (int i = 0; i < 200; ++i) zigzag.push_back({i % 2 ? 60000.0f : -60000.0f, static_cast<float>(i)});
    EXPECT_LE(Utils::SmoothStroke(zigzag).size(), static_cast<size_t>(Utils::MAX_SMOOTH_SAMPLES) + 1);
    // A stroke reaching past the screen is refused: its points come back as they are.
    const std::vector<Vector3> offScreen{{0, 0}, {3e9f, 5}, {10, 10}};
    EXPECT_EQ(Utils::SmoothStroke(offScreen), offScreen);
    const std::vector<Vector3> notFinite{{0, 0}, {std::nanf(""), 5}};
    // Only the size is checked, because NaN never equals itself and comparing the vectors would
    // fail even for untouched points.
    EXPECT_EQ(Utils::SmoothStroke(notFinite).size(), 2u);
}

TEST(NumberDetectionUtilsTest, SmoothPointsOfTwoPointsAtAmountTwo) {
    const std::vector<Vector3> points{{0, 0}, {30, 0}};
    const std::vector<Vector3> smoothed = Utils::GetSmoothPoints(points, 2);
    // The count is (points + 2) * amount + 1, the 2 being the added control points: 4 * 2 + 1 = 9.
    ASSERT_EQ(smoothed.size(), 9u);
    EXPECT_EQ(smoothed.front(), points.front());
    EXPECT_EQ(smoothed.back(), points.back());
    for (size_t i = 1; i < smoothed.size(); ++i) EXPECT_GE(smoothed[i].x, smoothed[i - 1].x);
    // With amount 0 that formula leaves a single sample, the start of the stroke. SmoothStroke has
    // to keep dense strokes away from this.
    EXPECT_EQ(Utils::GetSmoothPoints(points, 0), (std::vector<Vector3>{points.front()}));
    EXPECT_EQ(Utils::GetSmoothPoints({{7, 7}}, 0), (std::vector<Vector3>{{7, 7}}));
}

TEST(NumberDetectionUtilsTest, ControlPointsMirrorOpenEndsAndWrapClosedOnes) {
    const auto open = Utils::PathControlPointGenerator({{0, 0}, {10, 0}, {10, 10}});
    // An open end gets its neighbour mirrored through it: 2 * (0, 0) - (10, 0) = (-10, 0) in front
    // and 2 * (10, 10) - (10, 0) = (10, 20) behind.
    EXPECT_EQ(open, (std::vector<Vector3>{{-10, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 20}}));
    const std::vector<Vector3> ring{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const auto closed = Utils::PathControlPointGenerator(ring);
    ASSERT_EQ(closed.size(), 7u);
    EXPECT_EQ(closed[0], ring[3]);  // c[0] = c[m-1]
    EXPECT_EQ(closed[6], ring[1]);  // c[m+1] = c[2]
    const auto nearlyClosed = Utils::PathControlPointGenerator({{0, 0}, {10, 0}, {10, 10}, {0, 1e-6f}});
    // Ends 1e-6 apart count as closed, so the first control point wraps round to (10, 10). An
    // exact comparison would mirror it to (-10, 0).
    EXPECT_EQ(nearlyClosed[0], Vector3(10, 10, 0));
}

// The outer control points shape the curve but aren't reached: 0 and 1 give the first and last
// real points, and 0.5 the middle one of three.
TEST(NumberDetectionUtilsTest, InterpHitsTheRealPointsAtTheEnds) {
    const auto controls = Utils::PathControlPointGenerator({{0, 0}, {10, 5}, {20, 0}});
    EXPECT_EQ(Utils::Interp(controls, 0), Vector3(0, 0, 0));
    EXPECT_EQ(Utils::Interp(controls, 0.5f), Vector3(10, 5, 0));
    EXPECT_EQ(Utils::Interp(controls, 1), Vector3(20, 0, 0));
}

TEST(NumberDetectionUtilsTest, DenseStrokeIsSmoothedWithAmountOne) {
    // A slow finger: 3-unit steps give amount 0, which alone would keep only the first point.
    const std::vector<Vector3> slow = Line({0, 0}, {3, 1}, 40);
    // Each step is sqrt(10), about 3.16 units long; divided by 8 that is 0.4 and rounds to 0.
    ASSERT_EQ(Utils::GetSmoothValue(slow), 0);
    EXPECT_EQ(Utils::GetSmoothPoints(slow, 0).size(), 1u);
    const std::vector<Vector3> smoothed = Utils::SmoothStroke(slow);
    EXPECT_EQ(smoothed, Utils::GetSmoothPoints(slow, 1));
    // 40 points and 2 extra control points at amount 1, plus the closing sample.
    EXPECT_EQ(smoothed.size(), 1u + 42u);
    // Faster strokes keep their own amount; a single sample stays as it is.
    const std::vector<Vector3> fast = Line({0, 0}, {20, 0}, 5);
    EXPECT_EQ(Utils::SmoothStroke(fast), Utils::GetSmoothPoints(fast, 2));
    EXPECT_EQ(Utils::SmoothStroke({{4, 4}}), (std::vector<Vector3>{{4, 4}}));
}

// The last case settles the order: with x applied first, (1, 0, 0) would stay put and then turn to
// (0, 1, 0). The pivot lies off the origin, so a rotation about the origin would fail as well.
TEST(NumberDetectionUtilsTest, RotatePointAroundPivotAppliesZThenXThenY) {
    const struct {
        Vector3 point, angles, expected;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 90}, {0, 1, 0}},
        {{0, 1, 0}, {90, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {0, 90, 0}, {1, 0, 0}},
        {{1, 0, 0}, {90, 0, 90}, {0, 0, 1}},  // z takes x to y, then x takes y to z
    };
    const Vector3 pivot(5, 5, 5);
    for (const auto& c : cases) {
        const Vector3 r = Utils::RotatePointAroundPivot(pivot + c.point, pivot, c.angles);
        EXPECT_NEAR(r.x, pivot.x + c.expected.x, 1e-5);
        EXPECT_NEAR(r.y, pivot.y + c.expected.y, 1e-5);
        EXPECT_NEAR(r.z, pivot.z + c.expected.z, 1e-5);
    }
}

}  // namespace
}  // namespace Orvane
