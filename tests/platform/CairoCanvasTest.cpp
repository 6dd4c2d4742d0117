/*
 * Draws on a headless 100x100 canvas and reads single pixels back to check shapes, clips,
 * transforms, opacity, pictures and text; two tests query the polyline and picture caches
 * directly. Render wraps a test's drawing in an app that clears to white first, attaches it to a
 * new runtime and keeps both in the fixture, as the pixels are read after it returns. Points are
 * logical, so the same checks hold at pixel ratios 1 and 2. Each test has its own resource root
 * with small pictures and the packaged fonts.
 */
#include "platform/core/Log.h"
#include "platform/desktop/PictureCache.h"
#include "platform/desktop/PolylineCache.h"
#include "platform/headless/HeadlessRuntime.h"
#include "tests/platform/DrawingApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace Orvane {
namespace {

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// A resource root with one picture: a red square with a transparent frame.
class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps the folders of tests that run at the same time apart.
        root_ = std::filesystem::temp_directory_path() /
                ("orvane-canvas-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "pictures");
        // The red part covers 10..30 of 40, so however the picture is stretched, its edges fall at
        // a quarter and three quarters of the width and height.
        std::ofstream(root_ / "pictures" / "square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
               R"(<rect x="10" y="10" width="20" height="20" fill="#ff0000"/></svg>)";
        // Not well-formed XML, so loading it has to fail.
        std::ofstream(root_ / "pictures" / "broken.svg") << "<svg";
        // Red up to its edges, with no frame, so a picture drawn too large or too small shows.
        std::ofstream(root_ / "pictures" / "full.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
               R"(<rect width="40" height="40" fill="#ff0000"/></svg>)";
        // The runtimes get root_ as their resource folder, so the fonts have to be in it as well.
        std::filesystem::copy(std::filesystem::path(ORVANE_RESOURCE_DIR) / "fonts", root_ / "fonts");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Draws once on a fresh 100x100 runtime and keeps it for pixel checks.
    HeadlessRuntime& Render(std::function<void(Canvas&)> draw, float pixelRatio = 1.0f) {
        // Holds draw by value, because the app outlives this call and a later Draw on the runtime
        // runs it again.
        app_ = std::make_unique<DrawingApp>([draw](Canvas& c) {
            c.Clear(WHITE);
            draw(c);
        });
        runtime_ = std::make_unique<HeadlessRuntime>(HeadlessRuntime::Options{{100, 100}, pixelRatio, root_});
        runtime_->Attach(*app_);
        return *runtime_;
    }

    std::filesystem::path root_;
    std::unique_ptr<DrawingApp> app_;
    // Declared after the app so that it is destroyed first, while the app attached to it still
    // exists.
    std::unique_ptr<HeadlessRuntime> runtime_;
};

// The tolerance of 0.02 is about 5 of 255 levels, room for the rounding of blended 8-bit colours.
// The trace adds the place to each failing channel.
void ExpectColor(Color actual, Color expected, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.r, expected.r, 0.02f);
    EXPECT_NEAR(actual.g, expected.g, 0.02f);
    EXPECT_NEAR(actual.b, expected.b, 0.02f);
    EXPECT_NEAR(actual.a, expected.a, 0.02f);
}

TEST_F(CanvasFixture, RoundedRectFillsInsideAndLeavesCornersAtAnyPixelRatio) {
    for (float ratio : {1.0f, 2.0f}) {
        SCOPED_TRACE(ratio);
        auto& r = Render(
            [](Canvas& c) {
                c.FillRoundedRect({10, 10, 80, 40}, 15, RED);
                c.StrokeRoundedRect({10, 60, 80, 30}, 10, 4, BLUE);
            },
            ratio);
        ExpectColor(r.PixelAt({50, 30}), RED, "centre");
        // The corner's circle has its centre at (25, 25) and radius 15; this point is 14 * sqrt(2)
        // = 19.8 px away, so it stays unpainted.
        ExpectColor(r.PixelAt({11, 11}), WHITE, "rounded corner");
        ExpectColor(r.PixelAt({50, 11}), RED, "top edge");
        ExpectColor(r.PixelAt({50, 55}), WHITE, "between");
        ExpectColor(r.PixelAt({50, 60}), BLUE, "outline");
        ExpectColor(r.PixelAt({50, 75}), WHITE, "inside the outline");
    }
}

TEST_F(CanvasFixture, OpacityMultipliesAndIsRestored) {
    auto& r = Render([](Canvas& c) {
        c.Save();
        c.MultiplyOpacity(0.5f);
        // The factors multiply to 0.25, so black over white leaves 1 - 0.25 = 0.75 in each
        // channel. If the second replaced the first, the result would be 0.5.
        c.MultiplyOpacity(0.5f);
        c.FillRoundedRect({0, 0, 50, 100}, 0, {0, 0, 0, 1});
        c.Restore();
        c.FillRoundedRect({50, 0, 50, 100}, 0, {0, 0, 0, 1});
    });
    ExpectColor(r.PixelAt({25, 50}), {0.75f, 0.75f, 0.75f, 1}, "a quarter black over white");
    ExpectColor(r.PixelAt({75, 50}), {0, 0, 0, 1}, "full opacity after Restore");
}

TEST_F(CanvasFixture, ClipAndTransformsApplyUntilRestore) {
    auto& r = Render([](Canvas& c) {
        c.Save();
        // Set before the translation, so the clip edge stays at x 50 while the rectangle moves to
        // 10..110; red is left for x 10..50.
        c.ClipRect({0, 0, 50, 100});
        c.Translate({10, 0});
        c.FillRoundedRect({0, 0, 100, 20}, 0, RED);
        c.Restore();
        c.Save();
        c.Translate({50, 50});
        // Coming after Translate, the scale enlarges the square but not its offset, so it covers
        // 50..70. In the other order the offset would double too and the square would start at
        // 100.
        c.Scale({2, 2});
        c.FillRoundedRect({0, 0, 10, 10}, 0, BLUE);
        c.Restore();
        c.FillRoundedRect({0, 90, 10, 10}, 0, BLUE);
    });
    ExpectColor(r.PixelAt({5, 10}), WHITE, "left of the translated rect");
    ExpectColor(r.PixelAt({45, 10}), RED, "inside the clip");
    ExpectColor(r.PixelAt({60, 10}), WHITE, "clipped away");
    ExpectColor(r.PixelAt({68, 68}), BLUE, "scaled square reaches 70");
    ExpectColor(r.PixelAt({75, 75}), WHITE, "past the scaled square");
    ExpectColor(r.PixelAt({5, 95}), BLUE, "clip gone after Restore");
}

TEST_F(CanvasFixture, PathsAndPolylines) {
    auto& r = Render([](Canvas& c) {
        Path triangle;
        triangle.MoveTo({0, 0}).LineTo({40, 0}).LineTo({0, 40}).Close();
        c.FillPath(triangle, RED);
        // With a single point there is no segment to stroke; the dot comes from the width alone, 5
        // px to each side.
        const Vector2 dot[] = {{70, 70}};
        c.DrawPolyline(dot, 10, BLUE);
        const Vector2 line[] = {{10, 90}, {90, 90}};
        c.DrawPolyline(line, 4, BLUE);
        Path diamond;
        // A point is inside when |x - 80| + |y - 20| is below 20. For (64, 4) the sum is 32,
        // inside the filled rectangle but outside the clip; for (90, 10) it is 20, right on the
        // outline.
        diamond.MoveTo({80, 0}).LineTo({100, 20}).LineTo({80, 40}).LineTo({60, 20}).Close();
        c.Save();
        c.ClipPath(diamond);
        c.FillRoundedRect({60, 0, 40, 40}, 0, RED);
        c.Restore();
        c.StrokePath(diamond, 3, BLUE);
    });
    ExpectColor(r.PixelAt({80, 20}), RED, "inside the clip path");
    ExpectColor(r.PixelAt({64, 4}), WHITE, "outside the clip path");
    ExpectColor(r.PixelAt({90, 10}), BLUE, "on the stroked path");
    ExpectColor(r.PixelAt({5, 5}), RED, "inside the triangle");
    // Here x + y is 70, and the slanted edge runs where the sum is 40.
    ExpectColor(r.PixelAt({35, 35}), WHITE, "beyond the hypotenuse");
    ExpectColor(r.PixelAt({70, 70}), BLUE, "a one-point polyline is a dot");
    ExpectColor(r.PixelAt({50, 90}), BLUE, "on the line");
    // The line starts at x 10 and is 4 px wide, so its cap reaches 2 px further, to x 8.
    ExpectColor(r.PixelAt({9, 90}), BLUE, "round cap beyond the end point");
}

TEST_F(CanvasFixture, PolylinesFollowTransformsAtAnyPixelRatio) {
    for (float ratio : {1.0f, 2.0f}) {
        SCOPED_TRACE(ratio);
        auto& r = Render(
            [](Canvas& c) {
                const Vector2 line[] = {{0, 0}, {10, 0}};
                c.Save();
                c.Translate({20, 20});
                c.Scale({2, 2});
                c.DrawPolyline(line, 2, BLUE);  // logical (20..40, 18..22)
                c.Restore();
                c.Save();
                c.Translate({70, 50});
                // With y pointing down, a quarter turn takes (10, 0) to (0, 10), so the line runs
                // down from (70, 50).
                c.Rotate(std::numbers::pi_v<float> / 2);
                c.DrawPolyline(line, 4, RED);  // logical (68..72, 50..60)
                c.Restore();
                // No Save encloses this, so the opacity applies to both lines that follow.
                c.MultiplyOpacity(0.5f);
                const Vector2 faded[] = {{10, 80}, {90, 80}};
                c.DrawPolyline(faded, 6, {0, 0, 0, 1});
                // At 100000 px it is as long as the line PolylineCacheTest gets no mask for. It
                // still has to appear, with the same opacity as the line above.
                const Vector2 endless[] = {{-50000, 95}, {50000, 95}};
                c.DrawPolyline(endless, 4, {0, 0, 0, 1});
            },
            ratio);
        ExpectColor(r.PixelAt({30, 20}), BLUE, "scaled and moved");
        ExpectColor(r.PixelAt({30, 24}), WHITE, "width scaled to 4");
        ExpectColor(r.PixelAt({70, 55}), RED, "rotated");
        ExpectColor(r.PixelAt({75, 55}), WHITE, "beside the rotated line");
        ExpectColor(r.PixelAt({50, 80}), {0.5f, 0.5f, 0.5f, 1}, "opacity applies");
        ExpectColor(r.PixelAt({50, 95}), {0.5f, 0.5f, 0.5f, 1}, "a line too long to keep is stroked");
    }
}

TEST_F(CanvasFixture, KeptPolylineMasksLookLikeCairoStrokes) {
    // Left: the kept mask; right: the same line in a (barely) rotated frame,
    // which cairo strokes itself.
    auto& r = Render([](Canvas& c) {
        for (int side = 0; side < 2; ++side) {
            c.Save();
            c.Translate({side * 50.0f, 0});
            // An angle of 1e-7 moves a point 100 px away by 0.00001 px, which cannot be seen, yet
            // it leaves the transform with a rotation, and that is what rules out the kept mask.
            if (side == 1) c.Rotate(1e-7f);
            std::vector<Vector2> wave;
            for (int i = 0; i < 12; ++i) wave.push_back({5 + i * 3.5f, 20 + std::sin(i * 0.6f) * 8});
            c.DrawPolyline(wave, 6, BLUE);
            const Vector2 corner[] = {{8, 50}, {40, 52}, {20, 90}};
            c.DrawPolyline(corner, 9, RED);
            c.Restore();
        }
    });
    float worst = 0.0f;
    // Visits pixel centres, 0.5 to 49.5 across, and compares each with the one 50 px to its right.
    for (float y = 0.5f; y < 100; ++y)
        for (float x = 0.5f; x < 50; ++x) {
            const Color kept = r.PixelAt({x, y}), stroked = r.PixelAt({x + 50, y});
            worst = std::max({worst, std::abs(kept.r - stroked.r), std::abs(kept.g - stroked.g),
                              std::abs(kept.b - stroked.b)});
        }
    // The worst single pixel decides, not an average. Antialiased edges may differ by 0.15, about
    // 38 of 255 levels; a line out of place by a whole pixel would differ by far more.
    EXPECT_LT(worst, 0.15f);
}

TEST(PolylineCacheTest, MasksLiveWhileTheyAreDrawnEachFrame) {
    PolylineCache cache;
    const std::vector<float> line{10, 10, 50, 30}, moved{11, 10, 51, 30};
    const PolylineCache::Mask first = cache.Find(line, 6);
    EXPECT_EQ(cache.Find(line, 6).surface, first.surface);
    EXPECT_EQ(first.x, 6) << "the mask reaches half the width and an edge pixel beyond";
    // Across, the mask runs from 10 - 3 - 1 = 6 to 50 + 3 + 1 = 54, which is 48 px.
    EXPECT_EQ(cairo_image_surface_get_width(first.surface), 48);
    // Both the position and the width are part of what identifies a mask, so these two lookups add
    // one each.
    cache.Find(moved, 6);
    cache.Find(line, 8);
    EXPECT_EQ(cache.MaskCount(), 3u);
    // Ends the frame: masks looked up since the previous call stay, the others are dropped.
    cache.EndFrame();
    EXPECT_EQ(cache.MaskCount(), 3u) << "all drawn this frame";
    cache.Find(line, 6);
    cache.EndFrame();
    EXPECT_EQ(cache.MaskCount(), 1u) << "the others were not drawn";
    // Nothing was looked up since the last call, so the remaining mask goes too.
    cache.EndFrame();
    EXPECT_EQ(cache.MaskCount(), 0u);
    EXPECT_EQ(cache.Find({0, 0, 100000, 0}, 6).surface, nullptr) << "too long to keep";
    EXPECT_EQ(cache.MaskCount(), 0u);
}

TEST_F(CanvasFixture, PictureIsStretchedTintedAndFaded) {
    auto& r = Render([](Canvas& c) {
        c.DrawPicture("square", {0, 0, 40, 40}, WHITE);
        // Stretched to 60 px, the frame is 15 px wide and the square covers x 55..85, so x 52 is
        // still transparent. The tint multiplies by channel: (1, 0, 0) times (0, 0, 1) is black.
        c.DrawPicture("square", {40, 0, 60, 40}, {0, 0, 1, 1});
        c.DrawPicture("square", {0, 40, 40, 40}, {1, 1, 1, 0.5f});
    });
    ExpectColor(r.PixelAt({20, 20}), RED, "untinted");
    ExpectColor(r.PixelAt({5, 5}), WHITE, "transparent frame");
    ExpectColor(r.PixelAt({70, 20}), {0, 0, 0, 1}, "red times blue tint");
    ExpectColor(r.PixelAt({52, 20}), WHITE, "stretched frame stays transparent");
    ExpectColor(r.PixelAt({20, 60}), {1, 0.5f, 0.5f, 1}, "half alpha");
}

// The cache hands out rasters rounded up in size (69 px wide gets 72): drawn
// on whole pixels or not, a picture covers its rectangle and nothing beyond.
TEST_F(CanvasFixture, PictureCoversExactlyItsRectangleWhateverTheRasterSize) {
    for (const float ratio : {1.0f, 2.0f}) {
        SCOPED_TRACE(ratio);
        // The rectangle ends at x 69 and y 47. The checks lie 1.5 px inside that corner and 1.5 px
        // beyond each edge, so a raster drawn at its rounded-up size would show.
        auto& r = Render([](Canvas& c) { c.DrawPicture("full", {10, 10, 59, 37}, WHITE); }, ratio);
        ExpectColor(r.PixelAt({67.5f, 45.5f}), RED, "inside, by the far corner");
        ExpectColor(r.PixelAt({70.5f, 30}), WHITE, "right of the rectangle");
        ExpectColor(r.PixelAt({30, 48.5f}), WHITE, "below the rectangle");
    }
}

TEST_F(CanvasFixture, MissingOrBrokenPictureDrawsNothingAndLogsOnce) {
    std::vector<std::string> lines;
    auto previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    auto& r = Render([](Canvas& c) {
        c.DrawPicture("absent", {0, 0, 100, 100}, WHITE);
        c.DrawPicture("broken", {0, 0, 100, 100}, WHITE);
    });
    // Draws the same pictures a second time. The failures have to be remembered, or there would be
    // four log lines.
    r.Draw();
    // Put back before the checks, because the sink refers to the local list and a failed ASSERT
    // leaves the test at once.
    SetLogSink(previous);
    ExpectColor(r.PixelAt({50, 50}), WHITE, "nothing drawn");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("absent.svg"), std::string::npos);
    EXPECT_NE(lines[1].find("broken.svg"), std::string::npos);
}

TEST_F(CanvasFixture, PictureRastersAreReusedPerQuantisedSize) {
    PictureCache cache(root_);
    cairo_surface_t* first = cache.Raster("square", 100, 50, WHITE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Raster("square", 100, 50, WHITE), first);
    EXPECT_EQ(cache.Raster("square", 99, 49, WHITE), first) << "nearby sizes share a raster";
    EXPECT_EQ(cache.RasterCount(), 1u);
    EXPECT_NE(cache.Raster("square", 100, 50, BLUE), first) << "a tint has its own raster";
    EXPECT_EQ(cache.RasterCount(), 1u);
    // The rounded extent is never below the request, so a raster need not be enlarged, and exceeds
    // it by at most 8 px or an eighth of the size, whichever is more. For 50 the limit is 58, for
    // 800 it is 900.
    for (int size = 1; size < 3000; size += 7) {
        const int q = PictureCache::QuantisedExtent(size);
        ASSERT_GE(q, size);
        ASSERT_LE(q, size + std::max(8, size / 8)) << size;
    }
    // Asks for 32 * 32 = 1024 sizes, more than the cache keeps even though some may share a
    // raster.
    for (int height = 8; height <= 256; height += 8)
        for (int width = 8; width <= 256; width += 8) cache.Raster("square", width, height, WHITE);
    EXPECT_EQ(cache.RasterCount(), PictureCache::CAPACITY) << "the oldest rasters went";
    // 32768 px is one more than cairo allows for the side of an image surface, so without the cap
    // no surface could be made.
    EXPECT_NE(cache.Raster("square", 8192 * 4, 8, WHITE), nullptr) << "huge sizes are capped, not failed";
}

TEST_F(CanvasFixture, PictureIsSharpAfterTransformAndPixelRatio) {
    // Rasterised at too few pixels, the square's edge would be blurred over
    // several device pixels once stretched back up.
    auto& r = Render(
        [](Canvas& c) {
            c.Scale({2, 2});
            c.DrawPicture("square", {0, 0, 40, 40}, WHITE);
        },
        2.0f);
    // The square's left edge is at 10 of 40, scaled by 2 to logical x 20, which is device x 40 at
    // ratio 2. So 20.3 falls in device pixel 40 and 19.7 in pixel 39, the two on either side of
    // the edge.
    ExpectColor(r.PixelAt({20.3f, 40}), RED, "first device pixel inside the edge");
    ExpectColor(r.PixelAt({19.7f, 40}), WHITE, "last device pixel outside the edge");
}

TEST_F(CanvasFixture, TextIsMeasuredAndAligned) {
    TextStyle style;
    style.size = 20;
    style.color = {0, 0, 0, 1};
    // Filled by the drawing callback and read after Render, so the same canvas measures and draws
    // the text.
    TextMetrics one, three, bold;
    auto& r = Render([&](Canvas& c) {
        one = c.MeasureText("8", style);
        three = c.MeasureText("888", style);
        TextStyle heavy = style;
        heavy.bold = true;
        bold = c.MeasureText("888", heavy);
        TextStyle right = style;
        right.align = TextAlign::Right;
        c.DrawText("888", {100, 30}, right);
        TextStyle centred = style;
        centred.align = TextAlign::Center;
        c.DrawText("888", {50, 80}, centred);
    });
    EXPECT_GT(one.width, 5.0f);
    // The digits are all alike, so the width has to grow evenly, give or take half a pixel.
    EXPECT_NEAR(three.width, 3 * one.width, 0.5f);
    EXPECT_GT(one.ascent, 10.0f);
    EXPECT_GT(one.descent, 0.0f);
    EXPECT_GT(bold.width, three.width) << "the packaged bold face is wider";
    // Tells whether a row has a dark pixel from one x up to, but not including, another. Text is
    // black on white, so one channel is enough, and half-pixel steps skip no pixel at ratio 1.
    auto inkInRow = [&](float y, float from, float to) {
        for (float x = from; x < to; x += 0.5f)
            if (r.PixelAt({x, y}).r < 0.5f) return true;
        return false;
    };
    EXPECT_TRUE(inkInRow(23, 100 - three.width, 100)) << "right-aligned ink ends at the origin";
    // The 2 px margin allows for edge pixels that spill a little beyond the measured width. Row 23
    // is 7 px above the text's origin, as row 73 is for the centred text.
    EXPECT_FALSE(inkInRow(23, 0, 100 - three.width - 2));
    EXPECT_TRUE(inkInRow(73, 50 - three.width / 2, 50 + three.width / 2));
    EXPECT_FALSE(inkInRow(73, 0, 50 - three.width / 2 - 2)) << "centred: nothing far left";
    EXPECT_FALSE(inkInRow(73, 50 + three.width / 2 + 2, 100)) << "centred: nothing far right";
}

}  // namespace
}  // namespace Orvane
