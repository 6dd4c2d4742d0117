/*
 * Runs the home scene on the headless fixture and checks what the map makes of a course, stored
 * progress, taps and screen size. Course files and progress must be in place before Start, which
 * builds the tiles from them; progress written later needs another Start to show. The tests then
 * read widgets from the scene or measure nodes in world units, where y grows upward, so a lower
 * block has a smaller y. Layout tests resize the stage and run a few frames before they measure.
 */
#include "HomeStage.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/HomeController.h"
#include "shell/Toast.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Orvane {
namespace {

using HomeMapTest = HomeStage;

// The last digit is the group's size, so groups of different sizes below ten can share one course
// without a clash: Ids(2) gives 12 and 22, Ids(3) gives 13, 23 and 33.
std::vector<std::string> Ids(int count) {
    std::vector<std::string> ids;
    for (int i = 1; i <= count; ++i) ids.push_back(std::to_string(i * 10 + count));
    return ids;
}

TEST_F(HomeMapTest, RowsAlternateOneAndTwoTilesAndALastTopicJoinsAOneTileRow) {
    // With 5 topics, rows of 1, 2 and 1 leave one topic for a two-tile row; it joins the one-tile
    // row before it, giving 1, 2, 2. With 4 topics nothing is left over, so the last row keeps its
    // single tile.
    const struct {
        int topics;
        std::vector<std::size_t> rows;
    } cases[] = {{2, {2}}, {3, {1, 2}}, {4, {1, 2, 1}}, {5, {1, 2, 2}}, {6, {1, 2, 1, 2}}};
    UseOwnCourse();
    std::vector<std::vector<std::string>> groups;
    for (const auto& c : cases) groups.push_back(Ids(c.topics));
    WriteCourse(0, groups);
    Start();
    const std::vector<GroupItem*> blocks = Groups();
    // The loop reads cases[g] for block g, so a different number of blocks has to stop the test
    // here.
    ASSERT_EQ(blocks.size(), std::size(cases));
    for (std::size_t g = 0; g < blocks.size(); ++g) {
        std::vector<std::size_t> rows;
        for (const auto& row : blocks[g]->topicContent->Children()) rows.push_back(row->Children().size());
        EXPECT_EQ(rows, cases[g].rows) << cases[g].topics << " topics";
        EXPECT_EQ(blocks[g]->topics.size(), static_cast<std::size_t>(cases[g].topics));
        // In catalogue order, left to right and top to bottom.
        for (std::size_t t = 1; t < blocks[g]->topics.size(); ++t) {
            const Vector2 before = blocks[g]->topics[t - 1]->GetNode().LocalToWorld({0, 0});
            const Vector2 after = blocks[g]->topics[t]->GetNode().LocalToWorld({0, 0});
            // Either the tile lies in a lower row or it stands further right in the same one. The
            // one-unit margin keeps rounding from looking like a new row.
            EXPECT_TRUE(after.y < before.y - 1.0f ||
                        (std::fabs(after.y - before.y) < 1.0f && after.x > before.x))
                << cases[g].topics << " topics, tile " << t;
        }
    }
}

// Groups unlock independently. With 1 passed, 2 opens and 3 stays locked; with 4 passed, 5 opens
// while 2 stays locked, because nothing in its own group is passed.
TEST_F(HomeMapTest, UnlockingWalksEachGroupOnFromItsFirstTopic) {
    // The packaged course: group "Within 100" holds 1, 2, 3 and the practice "+x";
    // "Within 1000" starts with 4.
    const struct {
        const char* passed;  // the first lesson passed in these topics
        std::vector<std::pair<const char*, bool>> open;
    } cases[] = {
        {"", {{"1", true}, {"2", false}, {"3", false}, {"+x", true}, {"4", true}, {"5", false}}},
        {"1", {{"1", true}, {"2", true}, {"3", false}, {"+x", true}, {"4", true}, {"5", false}}},
        {"12", {{"1", true}, {"2", true}, {"3", true}, {"+x", true}, {"4", true}, {"5", false}}},
        {"4", {{"2", false}, {"5", true}}},
    };
    for (const auto& c : cases) {
        // Progress left from the case before would keep its topics open.
        CPlayerPrefs::DeleteAll();
        // One character is one topic id, so "12" means topics 1 and 2, not a topic twelve.
        for (const char* id = c.passed; *id; ++id) {
            Utils::SetNumStar(std::string(1, *id), 0, 1);
            Utils::SetUnlockedLessonInTopic(std::string(1, *id), 1);
        }
        Start();
        for (const auto& [id, open] : c.open) {
            TopicButton& tile = Tile(id);
            EXPECT_EQ(!tile.isLock, open) << "passed " << c.passed << ", topic " << id;
            EXPECT_EQ(tile.nameTxt->text.empty(), !open) << "a locked tile shows no name";
            EXPECT_EQ(tile.background->picture, open ? "map_tile_0" : "map_tile_locked");
        }
    }
}

TEST_F(HomeMapTest, RingBadgeAndGroupTotalsFollowThePassedLessons) {
    UseOwnCourse();
    WriteCourse(0, {{"1", "2", "+x"}});
    WriteTopic("1", 4);
    WriteTopic("2", 3);
    Utils::SetNumStar("1", 0, 3);
    // One star is enough for a lesson to count as passed. Two passed of four lessons fill the ring
    // to 0.5 and turn its head by -360 * 0.5 = -180 degrees.
    Utils::SetNumStar("1", 1, 1);
    Start();
    TopicButton& ring = Tile("1");
    EXPECT_EQ(ring.lessonTxt->text, "2");
    EXPECT_FLOAT_EQ(ring.progressCircle->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(ring.progressHead->rotation, -180.0f);
    TopicButton& untouched = Tile("2");
    EXPECT_EQ(untouched.lessonTxt->text, "0");
    EXPECT_FLOAT_EQ(untouched.progressHead->rotation, 0.0f);
    // A practice topic (no topic file: 3 lessons) adds to the total, not to the passed count.
    GroupItem& group = *Groups().at(0);
    // The total is 4 + 3 + 3 = 10 lessons, and 2 / 10 fills the bar to 0.2.
    EXPECT_EQ(group.lessonTxt->text, "2/10 lessons");
    EXPECT_FLOAT_EQ(group.progressBar->fillAmount, 0.2f);
    TopicButton& practice = Tile("+x");
    EXPECT_FALSE(practice.lessonTxt->GetNode().Parent()->ActiveSelf()) << "no passed-count badge";
    EXPECT_FALSE(practice.progressHead->ActiveSelf());
    EXPECT_TRUE(ring.progressHead->ActiveSelf());
}

TEST_F(HomeMapTest, HeaderShowsTotalsAndTheUnlimitedHeart) {
    UseOwnCourse();
    WriteCourse(0, {{"1", "2"}});
    WriteTopic("1", 3);
    WriteTopic("2", 3);
    Start();
    HomeController& home = *HomeController::instance;
    EXPECT_EQ(home.crownText->text, "0");
    EXPECT_EQ(home.starText->text, "0");
    EXPECT_EQ(home.lifeText->text, "");
    EXPECT_EQ(home.lifeText->GetNode().Parent()->GetComponent<Image>()->picture, "heart_unlimited");
    EXPECT_TRUE(home.scrollView->Enabled());

    Utils::SetNumStar("1", 0, 3);
    Utils::SetNumStar("1", 1, 2);
    Utils::SetNumStar("2", 0, 1);
    Start();
    // The reference home belongs to the scene loaded first, so the controller is looked up again.
    // Crowns count the lessons with stars, three here; stars add up to 3 + 2 + 1 = 6.
    EXPECT_EQ(HomeController::instance->crownText->text, "3");
    EXPECT_EQ(HomeController::instance->starText->text, "6");
}

// With no progress stored, topic 2 is locked. Its tile still takes the tap and logs it as an open
// one does, but raises the notice instead of the lesson frame.
TEST_F(HomeMapTest, ALockedTileShowsTheNoticeAndLogsTheTap) {
    Start();
    Tap("Topic_2");
    ASSERT_TRUE(Toast::instance);
    EXPECT_TRUE(Toast::instance->isShowing);
    EXPECT_EQ(Toast::instance->text->text, TopicButton::LOCKED_NOTICE);
    EXPECT_TRUE(Logged("Topic_Click", "2", 1));
    EXPECT_FALSE(HomeController::instance->lessonFrame->ActiveSelf());
    runtime.RunSeconds(TopicButton::LOCKED_NOTICE_SECONDS + Toast::HIDE_SECONDS + 0.2f);
    EXPECT_FALSE(Toast::instance->isShowing);
}

TEST_F(HomeMapTest, AGroupHeaderClosesAndOpensItsTilesAndTheMapCloses) {
    Start();
    std::vector<GroupItem*> groups = Groups();
    ASSERT_GE(groups.size(), 2u);
    const float nextTop = groups[1]->GetNode().LocalToWorld({0, 0}).y;
    Tap(groups[0]->header->GetNode());
    EXPECT_FALSE(groups[0]->expanded);
    EXPECT_FALSE(groups[0]->expandPanel->ActiveSelf());
    const float closedTop = groups[1]->GetNode().LocalToWorld({0, 0}).y;
    // A block that moves up gets a larger y. More than 200 units shows that the room of the tiles
    // is given back, not just a gap.
    EXPECT_GT(closedTop, nextTop + 200.0f) << "the next block moves up into the space";
    Tap(groups[0]->header->GetNode());
    EXPECT_TRUE(groups[0]->expanded);
    EXPECT_NEAR(groups[1]->GetNode().LocalToWorld({0, 0}).y, nextTop, 0.5f);
}

// Maps two opposite corners to world space and sorts them, so width and height stay positive even
// if an axis is flipped: corners (30, 10) and (10, 40) give x 10, y 10, width 20, height 30. Two
// corners describe the whole box as long as the node is not tilted.
Rect WorldRect(const Node& node) {
    const Rect local = node.LocalRect();
    const Vector2 a = node.LocalToWorld({local.x, local.y});
    const Vector2 b = node.LocalToWorld({local.x + local.width, local.y + local.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Pairs of the map's rank card, class titles and group blocks that overlap.
std::vector<std::string> Overlaps(const Node& map) {
    // Hidden children take no part. The number after the # is the child's place among the active
    // ones and tells nodes of the same name apart, such as the class titles.
    std::vector<std::pair<std::string, Rect>> parts;
    for (const auto& child : map.Children())
        if (child->ActiveSelf())
            parts.emplace_back(child->name + "#" + std::to_string(parts.size()), WorldRect(*child));
    std::vector<std::string> found;
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const Rect& a = parts[i].second;
            const Rect& b = parts[j].second;
            // The length both share along x, negative when there is a gap: with a from 0 to 100
            // and b from 90 to 200 it is 100 - 90 = 10.
            const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            // Both lengths must be positive, since blocks side by side share height but no width.
            // Edges that merely touch stay within the half unit allowed.
            if (across > 0.5f && down > 0.5f) found.push_back(parts[i].first + " over " + parts[j].first);
        }
    return found;
}

// A tablet held sideways sets the first two group blocks of a class side by
// side under its title, and the third under the first; upright, and on a
// phone, the blocks stack in one column. Turning the screen rearranges the
// map, and nothing on it overlaps in any arrangement, with a block closed too.
TEST_F(HomeMapTest, AWideScreenSetsGroupBlocksSideBySideAndTurningRestacksThem) {
    Start();
    const std::vector<GroupItem*> groups = Groups();  // the packaged course: three groups in each class
    ASSERT_GE(groups.size(), 3u);
    const Node& map = *Stage().Find("Map");
    // Measures anew at each call, because the same blocks move when the stage is resized.
    auto rect = [&](std::size_t g) { return WorldRect(groups[g]->GetNode()); };
    auto expectStacked = [&](const char* screen) {
        runtime.RunFrames(2);
        EXPECT_NEAR(rect(0).Center().x, rect(1).Center().x, 0.5f) << screen;
        EXPECT_NEAR(rect(0).Center().x, Stage().ScreenSize().x / 2.0f, 0.5f) << screen << ": in the middle";
        EXPECT_LE(rect(1).y + rect(1).height, rect(0).y + 0.5f)
            << screen << ": the second block under the first";
        EXPECT_EQ(Overlaps(map), std::vector<std::string>{}) << screen;
    };
    auto expectSideBySide = [&](const char* screen) {
        runtime.RunFrames(2);
        EXPECT_NEAR(rect(0).y + rect(0).height, rect(1).y + rect(1).height, 0.5f) << screen << ": tops level";
        EXPECT_GE(rect(1).x, rect(0).x + rect(0).width) << screen << ": the second block right of the first";
        EXPECT_NEAR(rect(2).x, rect(0).x, 0.5f) << screen << ": the third under the first";
        // The third block's top must not rise above the lower of the two bottoms over it. Once the
        // second block is closed and shorter, the first one sets that limit.
        EXPECT_LE(rect(2).y + rect(2).height, std::min(rect(0).y, rect(1).y) + 0.5f) << screen;
        const Rect title = WorldRect(*map.Find("Class"));
        EXPECT_LE(title.x, rect(0).x + 0.5f) << screen << ": the class title spans its blocks";
        EXPECT_GE(title.x + title.width, rect(1).x + rect(1).width - 0.5f) << screen;
        EXPECT_EQ(Overlaps(map), std::vector<std::string>{}) << screen;
    };
    expectStacked("phone 390x844");
    Stage().Resize({1280.0f, 800.0f}, 2.0f);
    expectSideBySide("tablet 1280x800");
    Stage().Resize({800.0f, 1280.0f}, 2.0f);
    expectStacked("tablet turned upright");
    Stage().Resize({1280.0f, 800.0f}, 2.0f);
    expectSideBySide("tablet turned back");
    groups[1]->OnClick();
    EXPECT_FALSE(groups[1]->expanded);
    expectSideBySide("tablet, second block closed");
}

// Turning the screen in the middle of the map keeps the learner's place: the
// second class's title stays just under the top of the view.
TEST_F(HomeMapTest, TurningTheScreenKeepsThePlaceOnTheMap) {
    Start();
    Stage().Resize({1280.0f, 800.0f}, 2.0f);
    runtime.RunFrames(2);
    Node& view = *Stage().Find("MapView");
    Node& map = *view.Find("Map");
    std::vector<Node*> titles;
    for (const auto& child : map.Children())
        if (child->name == "Class") titles.push_back(child.get());
    ASSERT_GE(titles.size(), 2u);
    // How far the title's top lies under the view's top, in map units.
    auto under = [&] {
        const Rect rect = view.LocalRect();
        // The view's top edge goes through world space into the map's own units, in which the
        // title's position is given, so the two can be subtracted. A view top at -500 and a title
        // top at -510 give 10.
        const float viewTop = map.WorldToLocal(view.LocalToWorld({rect.x, rect.y + rect.height})).y;
        const Rect title = titles[1]->LocalRect();
        return viewTop - (titles[1]->LocalPosition().y + title.y + title.height);
    };
    // Raising the map by some amount lowers the view's top by as much in map units, so from a
    // distance of 700 the map rises 690 and 10 is left.
    map.anchoredPosition.y += under() - 10.0f;
    runtime.RunFrames(2);
    ASSERT_NEAR(under(), 10.0f, 0.5f);
    // The map is not put back between the screens, so small shifts from one turn to the next would
    // add up and show.
    for (const Vector2 screen :
         {Vector2{800.0f, 1280.0f}, Vector2{1280.0f, 800.0f}, Vector2{390.0f, 844.0f}}) {
        Stage().Resize(screen, 2.0f);
        runtime.RunFrames(3);
        EXPECT_NEAR(under(), 10.0f, 0.5f) << screen.x << "x" << screen.y;
    }
}

// On a phone held upright (390x844 CSS px) every pressable thing of the home
// screen, the lesson list and the shop is at least a fingertip big.
TEST_F(HomeMapTest, EveryTargetIsAtLeastFortyEightCssPixelsOnAPhone) {
    Start();
    auto check = [&](const char* screen) {
        int checked = 0;
        std::function<void(Node&)> walk = [&](Node& node) {
            // Returning here skips the whole subtree, so buttons inside closed panels are not
            // measured.
            if (!node.ActiveSelf()) return;
            if (node.GetComponent<Button>()) {
                const Rect rect = node.LocalRect();
                const Vector2 a = node.LocalToWorld({rect.x, rect.y});
                const Vector2 b = node.LocalToWorld({rect.x + rect.width, rect.y + rect.height});
                EXPECT_GE(std::fabs(b.x - a.x), 48.0f - 0.5f) << screen << ": " << node.PathFromRoot();
                EXPECT_GE(std::fabs(b.y - a.y), 48.0f - 0.5f) << screen << ": " << node.PathFromRoot();
                ++checked;
            }
            for (const auto& child : node.Children()) walk(*child);
        };
        walk(Stage().SceneRoot());
        // A walk that met no buttons would pass the size checks, so more than ten must have been
        // measured.
        EXPECT_GT(checked, 10) << screen;
    };
    check("home");
    Tap("Topic_1");
    runtime.RunSeconds(0.5f);
    check("lesson list");
    // Closing the list first takes its buttons out of the next walk.
    Tap("CloseLessons");
    Tap("ShopButton");
    runtime.RunSeconds(0.5f);
    check("pet shop");
}

}  // namespace
}  // namespace Orvane
