/*
 * Tests where the row and column layout groups put their children. LayoutFixture builds a stage
 * with one group, Make adds the layout and two children and runs a frame so that the layout is
 * applied, and Corner reads the result back in the group's frame. The tests then change children
 * or settings, run another frame and compare positions, since a change is not expected to show
 * before that.
 */
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/VerticalLayoutGroup.h"

#include "StageDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

// A 200 x 100 group with its pivot at the bottom-left (its frame spans (0,0)..(200,100)),
// padding 10 on every side, and children of 30 x 20 and 40 x 40.
struct LayoutFixture {
    StageDriver driver;
    // Initialised from driver, which therefore has to be declared first.
    Node& group = driver.Scene().CreateChild("group");
    std::vector<Node*> children;

    // Adds two more children with each call, so call it once per fixture.
    template <class Group>
    Group& Make(TextAnchor alignment) {
        group.pivot = {0, 0};
        group.sizeDelta = {200, 100};
        auto& layout = group.AddComponent<Group>();
        layout.spacing = 5;
        layout.padding = {10, 10, 10, 10};
        layout.childAlignment = alignment;
        for (Vector2 size : {Vector2{30, 20}, Vector2{40, 40}}) {
            Node& child = group.CreateChild("child");
            child.sizeDelta = size;
            children.push_back(&child);
        }
        driver.Frames(1);
        return layout;
    }
    // Bottom-left corner of child i in the group's frame.
    Vector2 Corner(int i) const {
        // LocalPosition is the pivot, and rect.Min() is the offset from there to the bottom-left
        // corner. A 30 x 20 child with a centred pivot at (25, 80) has Min (-15, -10), so its
        // corner is (10, 70). The index follows creation, not sibling order.
        Rect rect = children[static_cast<std::size_t>(i)]->LocalRect();
        return children[static_cast<std::size_t>(i)]->LocalPosition() + rect.Min();
    }
};

struct Case {
    bool row;
    TextAnchor alignment;
    Vector2 first, second;
};

TEST(LayoutGroupTest, RowsAndColumnsPlaceChildrenByAlignment) {
    // A row is 30 + 5 + 40 = 75 wide, a column 20 + 5 + 40 = 65 high, inside 180 x 80.
    const Case cases[] = {
        {true, TextAnchor::UpperLeft, {10, 70}, {45, 50}},
        {true, TextAnchor::MiddleCenter, {62.5f, 40}, {97.5f, 30}},
        {true, TextAnchor::LowerRight, {115, 10}, {150, 10}},
        {true, TextAnchor::UpperRight, {115, 70}, {150, 50}},
        {false, TextAnchor::UpperLeft, {10, 70}, {10, 25}},
        {false, TextAnchor::MiddleRight, {160, 62.5f}, {150, 17.5f}},
        {false, TextAnchor::LowerCenter, {85, 55}, {80, 10}},
    };
    // The centred row starts at x = 10 + (180 - 75) / 2 = 62.5, and its second child at 62.5 + 30
    // + 5 = 97.5. The middle column starts at y = 10 + (80 - 65) / 2 = 17.5 with the second child,
    // since the first is on top at 17.5 + 40 + 5 = 62.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row ? "row " : "column ") + std::to_string(static_cast<int>(c.alignment)));
        LayoutFixture f;
        if (c.row)
            f.Make<HorizontalLayoutGroup>(c.alignment);
        else
            f.Make<VerticalLayoutGroup>(c.alignment);
        EXPECT_EQ(f.Corner(0), c.first);
        EXPECT_EQ(f.Corner(1), c.second);
    }
}

TEST(LayoutGroupTest, RightAlignedRowKeepsUnitsUnderUnitsAsBoxesAreAddedInFront) {
    LayoutFixture f;
    f.Make<HorizontalLayoutGroup>(TextAnchor::MiddleRight);
    // Goes in at sibling index 0 and is not in f.children, so Corner(1) still means the 40 wide
    // child, now third in the row.
    Node& added = f.group.CreateChild("tens", 0);
    added.sizeDelta = {40, 40};
    f.driver.Frames(1);
    EXPECT_EQ(f.Corner(1).x + 40, 190.0f) << "the last child stays at the right edge";
    EXPECT_EQ(added.LocalPosition().x + added.LocalRect().x, 190.0f - 40 - 5 - 30 - 5 - 40);
}

TEST(LayoutGroupTest, InactiveChildrenTakeNoSpace) {
    LayoutFixture f;
    f.Make<HorizontalLayoutGroup>(TextAnchor::UpperLeft);
    f.children[0]->SetActive(false);
    f.driver.Frames(1);
    EXPECT_EQ(f.Corner(1).x, 10.0f);
}

TEST(LayoutGroupTest, FrozenRowKeepsItsChildrenWhereTheyAre) {
    LayoutFixture f;
    auto& row = f.Make<HorizontalLayoutGroup>(TextAnchor::MiddleCenter);
    Vector2 before[] = {f.children[0]->LocalPosition(), f.children[1]->LocalPosition()};
    row.SetEnabled(false);
    // What pressing a box does: bring it to the front of the drawing order and enlarge it.
    f.children[0]->SetAsLastSibling();
    f.children[0]->localScale = {1.25f, 1.25f};
    // A running row would react to the new width and the new order. The positions must stay exact
    // while it is disabled, and differ once it is enabled again.
    f.children[1]->sizeDelta = {60, 40};
    f.driver.Frames(1);
    EXPECT_EQ(f.children[0]->LocalPosition(), before[0]);
    EXPECT_EQ(f.children[1]->LocalPosition(), before[1]);
    row.SetEnabled(true);
    f.driver.Frames(1);
    EXPECT_NE(f.children[1]->LocalPosition(), before[1]) << "switched on again, it arranges anew";
}

TEST(LayoutGroupTest, FitContentSizesTheGroupToItsChildren) {
    LayoutFixture f;
    auto& row = f.Make<HorizontalLayoutGroup>(TextAnchor::UpperLeft);
    row.fitContent = true;
    f.driver.Frames(1);
    // Only the width follows the children: both paddings, both widths and one gap make 95. The
    // height stays at 100.
    EXPECT_EQ(f.group.Size(), (Vector2{10 + 30 + 5 + 40 + 10, 100}));
}

}  // namespace
}  // namespace Orvane
