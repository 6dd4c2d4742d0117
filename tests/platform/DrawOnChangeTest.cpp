/*
 * Checks that the runtime draws a frame only when something on screen has changed. The fixture
 * loads a small scene, attaches it to a headless runtime and lets it settle. The tests then make a
 * change or send a pointer event, run some frames and compare the runtime's draw count before and
 * after. Where the look matters, they also read single pixels from the surface.
 */
#include "StageDriver.h"

#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Orvane {
namespace {

// A small screen on the headless runtime: a button, a label, a picture.
class DrawOnChangeTest : public ::testing::Test {
protected:
    DrawOnChangeTest() {
        stage.AddScene([](Node& root) {
            Node& button = Place(root, "Button", {100.0f, 100.0f}, {200.0f, 80.0f});
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            Place(root, "Label", {100.0f, 300.0f}, {400.0f, 60.0f}).AddComponent<Text>().text = "47 + 38";
            Place(root, "Star", {600.0f, 300.0f}, {96.0f, 96.0f}).AddComponent<Image>().picture = "star";
        });
        stage.LoadScene(0);
        runtime.Attach(stage);
        // Uses up the draws that loading causes, so that each test begins with a screen at rest.
        runtime.RunFrames(3);
    }

    // Draws over the next `frames` frames.
    int DrawsIn(int frames) {
        const int before = runtime.DrawCount();
        runtime.RunFrames(frames);
        return runtime.DrawCount() - before;
    }
    Node& Find(const std::string& name) { return *stage.Find(name); }
    // World y grows upwards and screen y downwards: on a surface 720 high, a world y of 100
    // becomes 620. No scale is applied, so a world unit has to equal a screen unit.
    Vector2 ScreenCentre(const std::string& name) {
        const Vector2 world = Find(name).LocalToWorld(Find(name).LocalRect().Center());
        return {world.x, runtime.Size().y - world.y};
    }

    // Declared before the runtime so that it is destroyed after it; the runtime is attached to
    // this stage.
    Stage stage;
    HeadlessRuntime runtime{{.resourceRoot = ORVANE_RESOURCE_DIR}};
};

TEST_F(DrawOnChangeTest, AnIdleScreenIsNotDrawnAgain) {
    EXPECT_EQ(DrawsIn(60), 0);
    // Work that changes nothing on screen draws nothing either.
    Find("Label").GetComponent<Text>()->Schedule(0.1f, [] {});
    runtime.Pointer({PointerEvent::Type::Press, 0, {1200.0f, 700.0f}});  // on no node
    runtime.Pointer({PointerEvent::Type::Release, 0, {1200.0f, 700.0f}});
    // These 30 frames last longer than the 0.1 s timer, so its callback has run by the end.
    EXPECT_EQ(DrawsIn(30), 0);
}

TEST_F(DrawOnChangeTest, AChangeOnScreenIsDrawnOnceThenTheScreenRestsAgain) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> change;
    };
    // The cases run in order on one stage, each on top of the last. "deactivated" has to follow
    // the other changes to the star, which would not show on an inactive node.
    const Case cases[] = {
        {"text", [](Stage& s) { s.Find("Label")->GetComponent<Text>()->text = "85"; }},
        {"colour",
         [](Stage& s) {
             s.Find("Label")->GetComponent<Text>()->color = {1, 0, 0, 1};
         }},
        {"picture", [](Stage& s) { s.Find("Star")->GetComponent<Image>()->picture = "crown"; }},
        {"fill",
         [](Stage& s) {
             Image& star = *s.Find("Star")->GetComponent<Image>();
             // Two fields change together here and still cost a single draw.
             star.fillMethod = Image::FillMethod::Radial360;
             star.fillAmount = 0.5f;
         }},
        {"position", [](Stage& s) { s.Find("Star")->anchoredPosition.x += 1.0f; }},
        {"deactivated", [](Stage& s) { s.Find("Star")->SetActive(false); }},
        {"added",
         [](Stage& s) {
             Place(s.SceneRoot(), "Dot", {10.0f, 10.0f}, {8.0f, 8.0f}).AddComponent<Image>();
         }},
        {"invalidated", [](Stage& s) { s.Invalidate(); }},
    };
    for (const Case& c : cases) {
        c.change(stage);
        // The first frame must pick up the change, and the next 30 show that it doesn't keep the
        // screen busy.
        EXPECT_EQ(DrawsIn(1), 1) << c.what;
        EXPECT_EQ(DrawsIn(30), 0) << c.what;
    }
}

TEST_F(DrawOnChangeTest, ATweenIsDrawnEveryFrameWhileItRuns) {
    Node& star = Find("Star");
    star.GetComponent<Image>()->StartTween(Tween::Scale(star, {2.0f, 2.0f}, 0.5f));
    EXPECT_GE(DrawsIn(30), 29);  // the tween starts on the next frame
    EXPECT_EQ(DrawsIn(30), 0);
    // The tween has to end exactly on its target, as this compares without a tolerance.
    EXPECT_EQ(star.localScale, (Vector2{2.0f, 2.0f}));
}

TEST_F(DrawOnChangeTest, ATapOnAButtonIsDrawnPressedAndReleased) {
    runtime.Pointer({PointerEvent::Type::Press, 0, ScreenCentre("Button")});
    EXPECT_EQ(DrawsIn(1), 1);
    // Only a comparison with the released look is needed, so the test doesn't depend on the
    // button's actual colours.
    const Color pressed = runtime.PixelAt(ScreenCentre("Button"));
    runtime.Pointer({PointerEvent::Type::Release, 0, ScreenCentre("Button")});
    EXPECT_EQ(DrawsIn(1), 1);
    EXPECT_NE(runtime.PixelAt(ScreenCentre("Button")), pressed);
    EXPECT_EQ(DrawsIn(30), 0);
}

TEST_F(DrawOnChangeTest, AResizeIsDrawnAndTheSurfaceKeepsTheLastPicture) {
    const Color before = runtime.PixelAt(ScreenCentre("Button"));
    // Nothing is drawn in these frames, so the pixel read afterwards comes from the picture the
    // surface kept.
    runtime.RunFrames(10);
    EXPECT_EQ(runtime.PixelAt(ScreenCentre("Button")), before);
    // No node is touched: the new size alone has to cause the draw.
    stage.Resize({1280.0f, 800.0f}, 1.0f);
    EXPECT_EQ(DrawsIn(1), 1);
}

}  // namespace
}  // namespace Orvane
