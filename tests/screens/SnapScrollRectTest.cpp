/*
 * Checks a pager that brings a scroll view to rest on whole pages. InitPoints turns the page count
 * into scroll positions from 0 to 1, and the page index picks one of them: SetPage jumps there,
 * MoveToPage glides there over the following frames, and a released drag glides to the page that
 * NearestPage chooses. The lerp flag tells whether a glide is running. Glides and scale animations
 * advance only while the driver runs frames.
 */
#include "../platform/StageDriver.h"
#include "platform/scene/RectMask.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "screens/SnapScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orvane {
namespace {

// A 400 x 200 view centred at (640, 400) with a row of 400-wide pages.
struct SnapScrollRectTest : ::testing::Test {
    // Must stay the first member: the references below are initialised in order of declaration and
    // refer to nodes in the driver's scene.
    StageDriver driver;
    Node& view = driver.Scene().CreateChild("view");
    Node& content = view.CreateChild("content");
    ScrollView& scroll = view.AddComponent<ScrollView>();
    SnapScrollRect* pager = nullptr;

    // The test macro builds the fixture without arguments, so each test starts with five
    // horizontal pages.
    explicit SnapScrollRectTest(int pages = 5, bool vertical = false) {
        view.anchorMin = view.anchorMax = {0, 0};
        view.anchoredPosition = {640, 400};
        view.sizeDelta = {400, 200};
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        // Anchored and pivoted at its left edge, the content grows to the right from there. Its
        // width starts at 0 and is left to fitContent.
        content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
        content.sizeDelta = {0, 200};
        content.AddComponent<HorizontalLayoutGroup>().fitContent = true;
        for (int i = 0; i < pages; ++i) content.CreateChild("page").sizeDelta = {400, 200};
        scroll.content = content;
        scroll.vertical = vertical;
        scroll.horizontal = !vertical;
        // Added only once the content, its pages and the scroll direction are set.
        pager = &view.AddComponent<SnapScrollRect>();
        pager->InitPoints(pages);
        driver.Frames(1);
    }
};

TEST_F(SnapScrollRectTest, PointsSpreadEvenlyFromZeroToOne) {
    // The step is 1 / (pages - 1), so five pages lie 0.25 apart. One page has no step and gets
    // just 0, and no pages give no points.
    const struct {
        int pages;
        std::vector<float> points;
    } cases[] = {{5, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}}, {2, {0.0f, 1.0f}}, {1, {0.0f}}, {0, {}}};
    for (const auto& c : cases) {
        pager->InitPoints(c.pages);
        EXPECT_EQ(pager->points, c.points) << c.pages << " pages";
        EXPECT_EQ(pager->index, 0) << "a horizontal pager starts on its first page";
    }
    // The direction is switched before InitPoints, which picks the starting page by it.
    scroll.horizontal = false;
    scroll.vertical = true;
    pager->InitPoints(5);
    EXPECT_EQ(pager->index, 4) << "a vertical one at the top, position 1";
}

TEST_F(SnapScrollRectTest, ReleasedDragsSnapToTheNearestPageAndFastFlingsOneFurther) {
    // With points 0.25 apart, 0.6 is nearer to 0.5 than to 0.75 and gives page 2. A fast positive
    // velocity takes the next point below, so 0.45 goes to 0.25, and a fast negative one the next
    // above, so 0.55 goes to 0.75.
    const struct {
        float position, velocity;
        int page;
    } cases[] = {
        {0.6f, 0.0f, 2},       // slow: the nearest
        {0.45f, 1500.0f, 1},   // toward +x, the nearest page still ahead of the view: one back
        {0.45f, -1500.0f, 2},  // the nearest page already behind the fling: stays
        {0.55f, -1500.0f, 3}, {0.45f, 999.0f, 2},  // below the fling speed
        {0.01f, 3000.0f, 0},                       // clamped at the ends
        {0.99f, -3000.0f, 4}, {0.375f, 0.0f, 1},   // half way: the first of the two
    };
    for (const auto& c : cases)
        EXPECT_EQ(pager->NearestPage(c.position, c.velocity), c.page) << c.position << " at " << c.velocity;
}

TEST_F(SnapScrollRectTest, SetPageClampsAndJumpsMoveToPageGlides) {
    int changed = -1;
    pager->onPageChanged = [&](int page) { changed = page; };
    const struct { int asked, page; } cases[] = {{99, 4}, {-1, 0}, {2, 2}, {4, 4}};
    for (const auto& c : cases) {
        pager->SetPage(c.asked);
        EXPECT_EQ(pager->index, c.page) << c.asked;
        EXPECT_EQ(changed, c.page);
        EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(),
                        pager->points[static_cast<std::size_t>(c.page)]);
        EXPECT_FALSE(pager->lerp);
    }
    // The last case left the view on page 4, so this glide runs from position 1 down to 0.25.
    pager->MoveToPage(1);
    EXPECT_TRUE(pager->lerp);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 1.0f) << "a glide starts from where the view is";
    driver.Frames(1);
    const float first = scroll.HorizontalNormalizedPosition();
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.25f);
    // Long enough for the glide to end, after which the view must lie on the point itself and not
    // just near it.
    driver.Run(20.0f);
    EXPECT_FALSE(pager->lerp);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.25f);
}

TEST_F(SnapScrollRectTest, ADragStopsTheGlideAndItsReleaseSnaps) {
    // Starts a glide so that the drag has something to interrupt.
    pager->MoveToPage(4);
    driver.Frames(3);
    // Drag the content to the left, slowly.
    driver.Press({700, 400});
    for (int x = 690; x >= 600; x -= 10) {
        driver.Move({static_cast<float>(x), 400});
        // A frame after each 10 pixel step spreads the drag over time, which keeps it slow.
        driver.Frames(1);
    }
    EXPECT_TRUE(scroll.Dragging());
    EXPECT_FALSE(pager->lerp) << "a drag stops the glide";
    driver.Release({600, 400});
    driver.Frames(1);
    // Which page is chosen depends on how far the glide had come, so the test takes the pager's
    // choice and checks only that the view comes to rest there.
    const int snapped = pager->index;
    EXPECT_TRUE(pager->lerp);
    driver.Run(20.0f);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), pager->points[static_cast<std::size_t>(snapped)]);
}

TEST_F(SnapScrollRectTest, IndicatorsCaptionAndPageScaleFollowThePage) {
    Node& caption = driver.Scene().CreateChild("caption");
    pager->tabName = caption.AddComponent<Text>();
    pager->tabNamePrefix = "Page ";
    pager->selectedIindicator = "dot_on";
    pager->unselectedIndicator = "dot_off";
    for (int i = 0; i < 5; ++i)
        pager->indicators.emplace_back(driver.Scene().CreateChild("dot").AddComponent<Image>());
    // Enabled before SetPage, which then sets the page scales at once along with the position.
    pager->scaleItem.enabled = true;
    pager->SetPage(3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pager->indicators[static_cast<std::size_t>(i)]->picture, i == 3 ? "dot_on" : "dot_off");
        EXPECT_FLOAT_EQ(content.Children()[static_cast<std::size_t>(i)]->localScale.x, i == 3 ? 1.2f : 1.0f);
    }
    // The caption counts from one, so index 3 reads as page 4.
    EXPECT_EQ(pager->tabName->text, "Page 4");
    pager->MoveToPage(1);
    EXPECT_FLOAT_EQ(content.Children()[1]->localScale.x, 1.0f) << "animated, not at once";
    // The extra 0.1 s carries the run past the end of the scale animation.
    driver.Run(pager->scaleItem.time + 0.1f);
    EXPECT_FLOAT_EQ(content.Children()[1]->localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(content.Children()[3]->localScale.x, 1.0f);
}

}  // namespace
}  // namespace Orvane
