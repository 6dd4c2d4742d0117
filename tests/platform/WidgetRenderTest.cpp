/*
 * Draws a gallery of widgets without a window and checks the partly filled images by reading
 * single pixels back. The fixture builds the scene through BuildGallery, attaches the stage to a
 * headless runtime and runs some frames before a test body starts, so the tests only read the
 * result. Positions in the scene count y upwards and the runtime's pixels count it downwards; the
 * fixture's Filled converts between them.
 */
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ParticleEffect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UILineRenderer.h"

#include "StageDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Orvane {
namespace {

constexpr Color BACKGROUND{1, 1, 1, 1};
constexpr Color FILL{0.2f, 0.5f, 0.9f, 1};

Image& Filled(Node& parent, const std::string& name, Vector2 bottomLeft, Image::FillMethod method,
              float amount) {
    // No picture is set, so the pixel checks can expect plain FILL wherever the image is drawn.
    auto& image = Place(parent, name, bottomLeft, {160, 160}).AddComponent<Image>();
    image.color = FILL;
    image.fillMethod = method;
    image.fillAmount = amount;
    return image;
}

void BuildGallery(Node& root) {
    Filled(root, "radial", {40, 560}, Image::FillMethod::Radial360, 0.25f);
    Filled(root, "horizontal", {240, 560}, Image::FillMethod::Horizontal, 0.5f);
    Filled(root, "vertical", {440, 560}, Image::FillMethod::Vertical, 0.5f);
    Node& tilted = Place(root, "tilted", {720, 560}, {160, 160});
    // With the pivot in the middle, the position has to move by half the size: 720 + 80 and 560 +
    // 80 give 800 and 640. The star then turns about its own centre.
    tilted.pivot = {0.5f, 0.5f};
    tilted.anchoredPosition = {800, 640};
    tilted.rotation = 45;
    tilted.AddComponent<Image>().picture = "star";

    Node& row = Place(root, "row", {40, 300}, {900, 160});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    // Four boxes of 100 with three gaps of 20 take 460 of the row's 900 units, so aligning to the
    // right leaves 440 free on the left.
    layout.spacing = 20;
    layout.childAlignment = TextAnchor::MiddleRight;
    for (int i = 0; i < 4; ++i) {
        Node& box = row.CreateChild("box" + std::to_string(i));
        box.sizeDelta = {100, 140};
        auto& image = box.AddComponent<Image>();
        image.picture = "answer_box";
        auto& digit = box.CreateChild("digit").AddComponent<Text>();
        // Anchors at opposite corners with a zero sizeDelta stretch the digit over its whole box,
        // so centring works against the box.
        digit.GetNode().anchorMin = {0, 0};
        digit.GetNode().anchorMax = {1, 1};
        digit.GetNode().sizeDelta = {0, 0};
        digit.text = std::to_string(7 - i);
        digit.fontSize = 72;
        digit.bold = true;
        digit.alignment = TextAlign::Center;
    }
    Node& button = Place(root, "button", {40, 80}, {280, 96});
    button.AddComponent<Image>().picture = "button";
    button.AddComponent<Button>();
    auto& label = Place(button, "label", {0, 0}, {280, 96}).AddComponent<Text>();
    label.text = "Check";
    label.fontSize = 40;
    label.alignment = TextAlign::Center;
    label.color = {0.1f, 0.1f, 0.3f, 1};

    auto& line = Place(root, "stroke", {400, 60}, {200, 200}).AddComponent<UILineRenderer>();
    line.lineWidth = 10;
    line.color = {0.1f, 0.1f, 0.3f, 1};
    // A spiral of 41 points around (100, 100): the angle runs from 0 to 6 radians, just short of a
    // full turn, while the radius shrinks from 60 to 60 * (1 - 6/8) = 15.
    for (int i = 0; i <= 40; ++i) {
        float a = static_cast<float>(i) / 40.0f * 6.0f;
        line.points.push_back({100 + std::cos(a) * 60 * (1 - a / 8), 100 + std::sin(a) * 60 * (1 - a / 8)});
    }
    Node& sparks = Place(root, "sparks", {900, 150}, {0, 0});
    auto& particles = sparks.AddComponent<ParticleEffect>();
    // Looping and staying alive keep the effect in the scene however many frames are run.
    particles.destroyWhenDone = false;
    particles.loop = true;
}

struct WidgetRenderTest : ::testing::Test {
    // Declared before the runtime, which is attached to it, so the stage is destroyed after the
    // runtime.
    Stage stage;
    HeadlessRuntime runtime{{{1280.0f, 800.0f}, 1.0f, ORVANE_RESOURCE_DIR}};

    WidgetRenderTest() {
        stage.clearColor = BACKGROUND;
        // The scene must be added before LoadScene can refer to it by index 0, and the frames must
        // run before any pixel is read.
        stage.AddScene(BuildGallery);
        stage.LoadScene(0);
        runtime.Attach(stage);
        runtime.RunFrames(12);
    }
    // Logical positions are y down here, as on the canvas.
    bool Filled(Vector2 worldYUp) const {
        // A scene height of 680 becomes 800 - 680 = 120 from the top.
        Color c = runtime.PixelAt({worldYUp.x, 800.0f - worldYUp.y});
        // Red and blue are enough to tell the colours apart: the white background has red 1
        // against the fill's 0.2. The tolerance allows for rounding to colour bytes.
        return std::fabs(c.r - FILL.r) < 0.05f && std::fabs(c.b - FILL.b) < 0.05f;
    }
};

TEST_F(WidgetRenderTest, FillsCoverTheRightPartOfTheirImage) {
    // Radial from the top, clockwise: a quarter covers the upper-right quadrant only.
    EXPECT_TRUE(Filled({40 + 120, 560 + 120}));
    // The probes sit 40 or 120 units into a 160-unit image, the middles of its quadrants, well
    // away from the edge of the fill at 80.
    EXPECT_FALSE(Filled({40 + 40, 560 + 120}));
    EXPECT_FALSE(Filled({40 + 120, 560 + 40}));
    // Horizontal from the left, vertical from the bottom.
    EXPECT_TRUE(Filled({240 + 40, 560 + 80}));
    EXPECT_FALSE(Filled({240 + 120, 560 + 80}));
    EXPECT_TRUE(Filled({440 + 80, 560 + 40}));
    EXPECT_FALSE(Filled({440 + 80, 560 + 120}));
    // The other widgets are drawn but not compared with anything here; the picture lets a person
    // look at them.
    runtime.SavePng(::testing::TempDir() + "orvane_widgets.png");
}

}  // namespace
}  // namespace Orvane
