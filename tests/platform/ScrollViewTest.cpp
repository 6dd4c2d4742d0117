/*
 * Scrolls a horizontal view by normalised position, by target node and by simulated drags, and
 * checks where its content ends up. The fixture wires the view, its content and the scroll
 * component together and runs one frame before each test body. Results are read from the content's
 * x, which is 0 at the left end and falls as the view moves right. Drags send one move a frame, so
 * their speed follows from the distance and the number of steps.
 */
#include "platform/scene/RectMask.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"

#include "StageDriver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Orvane {
namespace {

// A 400 x 200 horizontal view centred at (640, 400); its content is 1600 wide,
// pinned by its left edge to the view's left edge (normalised position 0).
struct ScrollViewTest : ::testing::Test {
    // Declared in order of need: the view is created in the driver's scene, the content under the
    // view.
    StageDriver driver;
    Node& view = driver.Scene().CreateChild("view");
    Node& content = view.CreateChild("content");
    ScrollView& scroll = view.AddComponent<ScrollView>();

    ScrollViewTest() {
        view.anchorMin = view.anchorMax = {0, 0};
        view.anchoredPosition = {640, 400};
        view.sizeDelta = {400, 200};
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        // With anchor and pivot both on the left edge, anchoredPosition.x is directly the distance
        // between the two left edges.
        content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
        content.sizeDelta = {1600, 200};
        scroll.content = content;
        scroll.vertical = false;
        driver.Frames(1);
    }
    float X() const { return content.anchoredPosition.x; }
};

TEST_F(ScrollViewTest, NormalisedPositionMapsTheHiddenLength) {
    // The hidden length is 1600 - 400 = 1200, so 0.25 puts the content at -300.
    const struct {
        float normalized, contentX;
    } cases[] = {{0.0f, 0.0f}, {0.25f, -300.0f}, {0.5f, -600.0f}, {1.0f, -1200.0f}};
    for (const auto& c : cases) {
        scroll.SetHorizontalNormalizedPosition(c.normalized);
        EXPECT_FLOAT_EQ(X(), c.contentX);
        EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), c.normalized);
    }
}

TEST_F(ScrollViewTest, ScrollIntoViewMovesTheLeastThatShowsTheTarget) {
    Node& card = content.CreateChild("card");
    card.anchorMin = card.anchorMax = card.pivot = {0, 0.5f};
    card.sizeDelta = {100, 100};
    // The card is 100 wide. At 700 its right edge is at 800, which needs -400 to fit a view of
    // 400. At 1550 it ends at 1650 and would need -1250, but the content stops at -1200.
    const struct {
        float start, cardX, contentX;
    } cases[] = {
        {0.0f, 100.0f, 0.0f},       // already shown: stays
        {0.0f, 700.0f, -400.0f},    // right of the view: its right edge comes to the view's
        {1.0f, 300.0f, -300.0f},    // left of the view: its left edge comes to the view's
        {0.0f, 1550.0f, -1200.0f},  // past the end: as far as the content reaches
    };
    for (const auto& c : cases) {
        scroll.SetHorizontalNormalizedPosition(c.start);
        card.anchoredPosition = {c.cardX, 0};
        scroll.ScrollIntoView(card);
        EXPECT_FLOAT_EQ(X(), c.contentX) << c.cardX;
    }
}

TEST_F(ScrollViewTest, PositionsAccountForCardsAddedThisFrame) {
    auto& cards = content.AddComponent<HorizontalLayoutGroup>();
    cards.fitContent = true;
    for (int i = 0; i < 5; ++i) content.CreateChild("card").sizeDelta = {400, 200};
    // Five cards of 400 make 2000, of which 1600 are hidden, hence -800. Reckoned with the old
    // width of 1600, the position would come out as -600, so the setter has to bring the layout up
    // to date first.
    scroll.SetHorizontalNormalizedPosition(0.5f);  // before any frame has laid the cards out
    EXPECT_FLOAT_EQ(content.Size().x, 2000.0f);
    EXPECT_FLOAT_EQ(X(), -800.0f);
}

TEST_F(ScrollViewTest, AFlingLeavesVelocityThatDecaysWithInertia) {
    // At the usual width the glide would run into the edge at -1200, and the velocity would no
    // longer show the decay alone.
    content.sizeDelta = {8000, 200};  // room for the whole glide
    scroll.SetHorizontalNormalizedPosition(0.1f);
    driver.Frames(1);
    driver.Drag({700, 400}, {400, 400}, 6);  // 300 px in 0.1 s: content moves toward -x
    float releaseVelocity = scroll.velocity.x;
    EXPECT_LT(releaseVelocity, -1000.0f);
    float released = X();
    driver.Frames(6);
    EXPECT_LT(X(), released) << "it glides on";
    EXPECT_GT(scroll.velocity.x, releaseVelocity) << "and slows down";
    driver.Run(0.9f);
    // Six frames and 0.9 s make one second since the release, hence the exponent of 1.
    EXPECT_NEAR(scroll.velocity.x, releaseVelocity * std::pow(0.135f, 1.0f),
                std::fabs(releaseVelocity) * 0.05f)
        << "decelerationRate is the velocity kept per second";
}

TEST_F(ScrollViewTest, AFlingTheOtherWayGivesPositiveVelocityAndATouchStopsIt) {
    scroll.SetHorizontalNormalizedPosition(0.5f);
    driver.Frames(1);
    driver.Drag({500, 400}, {800, 400}, 6);
    EXPECT_GT(scroll.velocity.x, 1000.0f);
    driver.Frames(3);
    // The finger stays down for the rest of the test, so the content has to stand still under it
    // without a release.
    driver.Press({600, 400});
    float touched = X();
    driver.Frames(10);
    EXPECT_EQ(scroll.velocity.x, 0.0f);
    EXPECT_EQ(X(), touched);
}

TEST_F(ScrollViewTest, ElasticContentStretchesPastTheEdgeAndSpringsBack) {
    float normalizedAfterDrag = 0.0f;
    scroll.onValueChanged = [&](Vector2 position) { normalizedAfterDrag = position.x; };
    driver.Press({500, 400});
    // Ten moves of 20 px, to the right from position 0, pull the left edge into the view.
    for (int x = 520; x <= 700; x += 20) {
        driver.Move({static_cast<float>(x), 400});
        driver.Frames(1);
    }
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), 150.0f) << "dragged 200 px past the edge, it follows with resistance";
    // Must be read before the release, since springing back may report new positions. Below 0
    // means that the position is reported past the edge instead of being clamped.
    EXPECT_LT(normalizedAfterDrag, 0.0f);
    driver.Release({700, 400});
    driver.Run(1.0f);
    EXPECT_NEAR(X(), 0.0f, 0.5f);
    EXPECT_EQ(scroll.velocity.x, 0.0f);
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.0f, 1e-3);
}

TEST_F(ScrollViewTest, ClampedContentStopsAtTheEdge) {
    scroll.movementType = ScrollView::MovementType::Clamped;
    driver.Drag({500, 400}, {700, 400}, 10);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Nothing may be left over from the drag that would move the content afterwards.
    driver.Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(ScrollViewTest, WithoutInertiaTheContentStaysWhereReleased) {
    scroll.inertia = false;
    scroll.SetHorizontalNormalizedPosition(0.5f);
    driver.Frames(1);
    driver.Drag({700, 400}, {500, 400}, 4);
    float released = X();
    driver.Run(0.5f);
    EXPECT_FLOAT_EQ(X(), released);
    // From -600, three steps of 50 px lead to -750.
    EXPECT_NEAR(released, -750.0f, 0.01f)
        << "the first 50 px step starts the drag; the other three move the content";
}

}  // namespace
}  // namespace Orvane
