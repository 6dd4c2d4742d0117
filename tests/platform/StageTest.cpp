/*
 * Builds small scenes and checks scene changes, waking of components, drawing, text layout,
 * scaling and particles. StageDriver loads scene 0 and runs one frame of no length in its
 * constructor, so a scene given to it is up before the first check. Drawing tests pass a
 * RecordingCanvas to Draw and read back the recorded bounds. Nodes have y up and the canvas has y
 * down on a screen 800 high, so a top edge at y is expected at 800 - y.
 */
#include "platform/scene/CanvasScaler.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/RectMask.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ParticleEffect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UILineRenderer.h"

#include "RecordingCanvas.h"
#include "StageDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Orvane {
namespace {

TEST(StageTest, LoadSceneReplacesTheSceneAndKeepsThePersistentRoot) {
    std::vector<int> loaded;
    StageDriver driver([](Node& root) { root.CreateChild("home"); });
    driver.stage.AddScene([](Node& root) { root.CreateChild("lesson"); });
    driver.stage.onSceneLoaded = [&](int index) { loaded.push_back(index); };
    // A Ref can be asked whether its node still exists; a plain pointer would dangle after the
    // scene change.
    Ref<Node> home = *driver.stage.Find("home");
    Node& kept = driver.stage.SceneRoot().CreateChild("fader");
    // Created under the scene root, the fader would otherwise go with the old scene.
    driver.stage.DontDestroyOnLoad(kept);

    driver.stage.LoadScene(1);
    EXPECT_TRUE(home) << "the change waits for the next frame";
    driver.Frames(1);
    EXPECT_FALSE(home);
    EXPECT_NE(driver.stage.Find("lesson"), nullptr);
    EXPECT_EQ(driver.stage.Find("fader"), &kept);
    EXPECT_EQ(driver.stage.CurrentSceneIndex(), 1);
    driver.stage.LoadScene(7);  // unknown: logged and ignored
    driver.Frames(1);
    // Scene 0 is missing because the driver loaded it before the callback was set, and 7 is
    // missing because no such scene exists.
    EXPECT_EQ(loaded, (std::vector<int>{1}));
}

TEST(StageTest, TheOldSceneIsGoneBeforeTheNewOneWakes) {
    // What scene services with a static instance rely on.
    class Announcer : public Cloneable<Announcer> {
    public:
        std::vector<std::string>* log = nullptr;
        std::string name;

    protected:
        void Awake() override { log->push_back(name + " awake"); }
        void OnDestroy() override { log->push_back(name + " destroyed"); }
    };
    // Declared before the driver and so destroyed after it, as OnDestroy writes into this list.
    std::vector<std::string> log;
    auto scene = [&log](const char* name) {
        return [&log, name](Node& root) {
            auto& announcer = root.CreateChild(name).AddComponent<Announcer>();
            // Awake must not have run by now: log is null until this line.
            announcer.log = &log;
            announcer.name = name;
        };
    };
    StageDriver driver(scene("home"));
    driver.stage.AddScene(scene("lesson"));
    driver.stage.LoadScene(1);
    driver.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"home awake", "home destroyed", "lesson awake"}));
}

TEST(StageTest, SceneComponentsWakeOnlyAfterTheBuilderHasSetThemUp) {
    class Reader : public Cloneable<Reader> {
    public:
        int value = 0;
        // Neither 0 nor 42, so a failure tells a component that never woke from one that woke too
        // early.
        int seenInAwake = -1;

    protected:
        void Awake() override { seenInAwake = value; }
    };
    StageDriver driver([](Node& root) { root.CreateChild("reader").AddComponent<Reader>().value = 42; });
    EXPECT_EQ(driver.stage.Find("reader")->GetComponent<Reader>()->seenInAwake, 42);
}

TEST(StageTest, DrawingLandsWhereTheNodesAre) {
    StageDriver driver;
    // The top edge is at 600 + 100 = 700, which is 100 on the canvas.
    Node& panel = Place(driver.Scene(), "panel", {100, 600}, {200, 100});
    panel.AddComponent<Image>().picture = "star";
    Node& half = Place(panel, "half", {0, 0}, {100, 50});
    half.opacity = 0.5f;
    auto& bar = half.AddComponent<Image>();
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    Place(driver.Scene(), "collapsed", {0, 0}, {10, 10}).localScale = {0, 0};
    driver.Scene().Find("collapsed")->AddComponent<Image>();
    RecordingCanvas canvas;
    driver.stage.Draw(canvas);

    ASSERT_EQ(canvas.calls.size(), 2u) << "a node scaled to nothing draws nothing";
    const auto* star = canvas.Find("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->bounds, (Rect{100, 100, 200, 100})) << "y up in the scene is y down on the canvas";
    // The second call is the child, as a node is drawn before its children.
    const auto& fill = canvas.calls[1];
    // The bounds are those of the whole rectangle, 100 wide, although a quarter is filled: the
    // fill amount is applied as a clip, which the next check counts.
    EXPECT_EQ(fill.bounds, (Rect{100, 150, 100, 50}));
    EXPECT_EQ(fill.clips, 1);
    EXPECT_FLOAT_EQ(fill.opacity, 0.5f);
}

// A long list scrolled away is not drawn, but nothing that reaches into view is lost:
// text overflowing its rectangle counts by its letters, a rotated node by its corners.
TEST(StageTest, DrawingSkipsOnlyWhatLiesWhollyOutsideTheScreenOrItsMask) {
    StageDriver driver;
    Node& view = Place(driver.Scene(), "view", {100, 100}, {200, 200});
    view.AddComponent<RectMask>();
    auto picture = [](Node& parent, const char* name, Vector2 at) {
        Place(parent, name, at, {50, 50}).AddComponent<Image>().picture = name;
    };
    picture(view, "shown", {10, 10});
    // Its lower left 20 by 20 px lie inside the 200 px mask.
    picture(view, "partly shown", {180, 180});
    // Its top edge is at -60 + 50 = -10, just under the mask.
    picture(view, "below the mask", {10, -60});
    picture(view, "beside the mask", {201, 10});
    picture(driver.Scene(), "off screen", {1300, 10});
    picture(driver.Scene(), "on the screen edge", {1279, 10});
    Node& turned = Place(driver.Scene(), "turned", {1300, 10}, {50, 50});
    // Around its bottom-left pivot the square now covers x from 1250 to 1300, and the screen ends
    // at 1280.
    turned.rotation = 90.0f;  // swings to the left of its pivot, onto the screen
    turned.AddComponent<Image>().picture = "turned";
    auto label = [](Node& parent, const char* name, Vector2 at, const char* text) -> Text& {
        auto& shown = Place(parent, name, at, {40, 30}).AddComponent<Text>();
        shown.text = text;
        shown.fontSize = 20;  // 10 px a byte
        return shown;
    };
    // The rectangle ends at -40, outside the mask, but 21 bytes need 210 px and run on into it.
    label(view, "overflow", {-80, 10}, "reaches into the view");
    Text& hidden = label(view, "hidden", {-300, 10}, "stays out");

    RecordingCanvas canvas;
    driver.stage.Draw(canvas);
    std::vector<std::string> drawn;
    for (const auto& call : canvas.calls) drawn.push_back(call.label);
    // The order is that of the tree, not of creation: the overflowing label was added after the
    // pictures on the scene root, but as a child of the view it is drawn before them.
    EXPECT_EQ(drawn, (std::vector<std::string>{"shown", "partly shown", "reaches into the view",
                                               "on the screen edge", "turned"}));
    EXPECT_FLOAT_EQ(hidden.PreferredWidth(), 90.0f) << "text out of view is still measured for the layouts";
}

TEST(StageTest, TextAlignsInItsRectangleAndKnowsItsPreferredWidth) {
    StageDriver driver;
    auto& text = Place(driver.Scene(), "label", {0, 0}, {200, 50}).AddComponent<Text>();
    text.text = "Lesson 1";
    text.fontSize = 20;
    text.alignment = TextAlign::Right;
    RecordingCanvas canvas;
    driver.stage.Draw(canvas);
    const auto* drawn = canvas.Find("Lesson 1");
    ASSERT_NE(drawn, nullptr);
    // Baseline centred: (50 + ascent 16 - descent 4) / 2 = 31 below the top, which is at 750.
    EXPECT_EQ(drawn->bounds.Min(), (Vector2{200, 781}));
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 80.0f);
}

TEST(StageTest, WrappedTextStacksItsLinesInTheRectangle) {
    StageDriver driver;
    auto& text = Place(driver.Scene(), "message", {0, 0}, {100, 200}).AddComponent<Text>();
    text.text = "Ad is not available";  // 10 px per byte at size 20
    text.fontSize = 20;
    text.wrap = true;
    text.verticalAlignment = Text::VerticalAlign::Top;
    RecordingCanvas canvas;
    driver.stage.Draw(canvas);
    ASSERT_EQ(canvas.calls.size(), 2u);
    // Ten bytes fit into 100 px. The first three words take 9, and adding the last would make 19.
    EXPECT_EQ(canvas.calls[0].label, "Ad is not");
    EXPECT_EQ(canvas.calls[1].label, "available");
    // The rectangle's top is at 800 - 200 = 600 and the first baseline lies one ascent of 16 below
    // it. The second follows 24 px on, 1.2 times the font size.
    EXPECT_FLOAT_EQ(canvas.calls[0].bounds.y, 600 + 16);
    EXPECT_FLOAT_EQ(canvas.calls[1].bounds.y, 600 + 16 + 24);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 190.0f) << "the preferred width is the unwrapped one";
}

TEST(StageTest, PolylinePointsAreInTheNodesOwnFrame) {
    StageDriver driver;
    Node& box = driver.Scene().CreateChild("box");
    box.anchorMin = box.anchorMax = {0, 0};
    box.anchoredPosition = {300, 300};
    auto& line = box.CreateChild("line").AddComponent<UILineRenderer>();
    line.GetNode().sizeDelta = {0, 0};
    line.points = {{-10, -10}, {10, 20}};
    RecordingCanvas canvas;
    driver.stage.Draw(canvas);
    ASSERT_EQ(canvas.calls.size(), 1u);
    // Around (300, 300) the points span x from 290 to 310 and y from 290 to 320, so the top is at
    // 800 - 320 = 480.
    EXPECT_EQ(canvas.calls[0].bounds, (Rect{290, 480, 20, 30}));
}

TEST(StageTest, CanvasScalerFollowsWidthHeightOrBoth) {
    // The reference size is 1280 x 800. A match of 0 takes the width ratio, 800 / 1280 = 0.625,
    // and 1 the height ratio, 1280 / 800 = 1.6. In the last case the ratios are 2 and 0.5, whose
    // geometric mean is 1, where a plain average would give 1.25.
    const struct {
        Vector2 screen;
        float match, factor;
    } cases[] = {
        {{1280, 800}, 0.0f, 1.0f}, {{2560, 1600}, 0.0f, 2.0f}, {{800, 1280}, 0.0f, 0.625f},
        {{800, 1280}, 1.0f, 1.6f}, {{2560, 400}, 0.5f, 1.0f},
    };
    CanvasScaler scaler;
    for (const auto& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.screen), c.factor, 1e-5);
    }

    StageDriver driver;
    driver.stage.Resize({800, 1280}, 2.0f);
    Node& canvasNode = driver.Scene().CreateChild("canvas");
    canvasNode.AddComponent<CanvasScaler>();
    driver.Frames(1);
    // The width sets the factor to 0.625, so the canvas measures 800 / 0.625 = 1280 by 1280 /
    // 0.625 = 2048 units. The pixel ratio of 2 doesn't enter into it.
    EXPECT_NEAR(canvasNode.Size().x, 1280.0f, 1e-3);
    EXPECT_NEAR(canvasNode.Size().y, 2048.0f, 1e-3);
    EXPECT_EQ(canvasNode.WorldPosition(), (Vector2{0, 0}));
    EXPECT_NEAR(canvasNode.LocalToWorld({1280, 2048}).x, 800.0f, 1e-3);
}

TEST(StageTest, ParticleEffectBurstsFadesAndRemovesItself) {
    StageDriver driver;
    Node& effect = driver.Scene().CreateChild("celebration");
    auto& particles = effect.AddComponent<ParticleEffect>();
    particles.burstCount = 20;
    particles.lifetime = 0.5f;
    particles.duration = 0.2f;
    // Needed for the last check: the effect removes its whole node, after which the references
    // effect and particles must not be used.
    Ref<Node> effectRef = effect;
    driver.Frames(1);
    EXPECT_EQ(particles.ParticleCount(), 20u);
    RecordingCanvas canvas;
    driver.stage.Draw(canvas);
    // One draw call for each particle.
    EXPECT_EQ(canvas.calls.size(), 20u);
    // Longer than the lifetime of 0.5 s, so the particles of the burst have run out by then.
    driver.Run(0.6f);
    EXPECT_FALSE(effectRef);
}

}  // namespace
}  // namespace Orvane
