/*
 * Follows a tap on a topic tile into the lesson list, and from there to a lesson, back to the map
 * or through the division style dialog. Progress and course files are written before Start, then
 * taps go through the pointer and time is run on so that dialogs, scrolling and scene loads can
 * finish. What the tests check is shared state: the controller's lesson frame, the pager, the
 * stored choices and the event log.
 */
#include "HomeStage.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/HomeController.h"
#include "screens/SnapScrollRect.h"
#include "shell/DialogController.h"

namespace Orvane {
namespace {

using LessonListTest = HomeStage;

// Looks the pager up through the current controller at each call, so it needs a started home
// scene.
SnapScrollRect& Pager() {
    return *HomeController::instance->lessonScrollView->GetComponent<SnapScrollRect>();
}

TEST_F(LessonListTest, OpensOnTheHighestOpenLessonWithStarsAndLocks) {
    UseOwnCourse();
    WriteCourse(0, {{"7"}});
    WriteTopic("7", 5);
    Utils::SetUnlockedLessonInTopic("7", 2);
    Utils::SetNumStar("7", 0, 3);
    Utils::SetNumStar("7", 1, 2);
    Start();
    Tap("Topic_7");
    runtime.RunSeconds(0.3f);
    EXPECT_TRUE(HomeController::instance->lessonFrame->ActiveSelf());
    EXPECT_EQ(Utils::GetCurrentTopic(), "7");
    EXPECT_TRUE(Logged("Topic_Click", "7", 1));
    ASSERT_EQ(HomeController::instance->lessonContent->Children().size(), 5u);
    // Unlocked lesson 2 is a zero-based index, so cards 0 to 2 can be started and the list opens
    // on the third. Five cards have four gaps, which puts the snap points 1 / 4 apart.
    EXPECT_EQ(Pager().index, 2);
    EXPECT_EQ(Pager().points, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    const int stars[] = {3, 2, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        LessonButton& card = Card(i);
        EXPECT_EQ(card.nameText->text, "Lesson " + std::to_string(i + 1));
        EXPECT_EQ(card.button->interactable, i <= 2) << i;
        EXPECT_EQ(card.button->GetComponent<Image>()->picture, i <= 2 ? "lesson_start" : "lesson_locked");
        // Stars fill from the left: a lesson with 2 stars shows two full ones and then an empty
        // one.
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(card.stars[static_cast<std::size_t>(s)]->picture, s < stars[i] ? "star" : "star_empty")
                << "card " << i << " star " << s;
    }
}

TEST_F(LessonListTest, TappingACardCentresItAndALockedStartDoesNothing) {
    UseOwnCourse();
    WriteCourse(0, {{"7"}});
    WriteTopic("7", 3);
    Start();
    Tap("Topic_7");
    runtime.RunSeconds(0.3f);
    EXPECT_EQ(Pager().index, 0);
    // The next card peeks in at the right edge of the list.
    Node& view = *HomeController::instance->lessonScrollView;
    const Rect rect = view.LocalRect();
    Tap(view.LocalToWorld({rect.x + rect.width - 20.0f, rect.y + rect.height / 2.0f}));
    EXPECT_EQ(Pager().index, 1);
    EXPECT_TRUE(Pager().lerp);
    // The scroll eases towards its target, so it gets plenty of time. With three cards the middle
    // one rests at 1 / 2.
    runtime.RunSeconds(8.0f);
    EXPECT_NEAR(Pager().scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3f);

    Tap("LessonStart_1");
    runtime.RunSeconds(1.0f);
    // A full second is enough for an open lesson to load in the next test, so still being on scene
    // 0 shows that the tap started nothing.
    EXPECT_EQ(Stage().CurrentSceneIndex(), 0);
    EXPECT_FALSE(Logged("Lesson_Click", "7", 1));
}

TEST_F(LessonListTest, StartingALessonStoresItLogsItAndLoadsTheLesson) {
    Start();
    Tap("Topic_1");
    runtime.RunSeconds(0.3f);
    Tap("LessonStart_0");
    EXPECT_TRUE(Logged("Lesson_Click", "1", 0));
    EXPECT_EQ(Utils::GetCurrentLessonInTopic("1"), 0);
    runtime.RunSeconds(1.0f);
    EXPECT_EQ(Stage().CurrentSceneIndex(), 1);
}

// Topic 8 has no file, so its list has the 4 lessons of topic 1, while its stars are still read
// under 8.
TEST_F(LessonListTest, ClosingRemovesTheCardsAndATopicWithoutAFileShowsTopicOnesLessons) {
    UseOwnCourse();
    WriteCourse(0, {{"8"}});
    WriteTopic("1", 4);
    Utils::SetNumStar("8", 0, 2);
    Start();
    Tap("Topic_8");
    runtime.RunSeconds(0.3f);
    ASSERT_EQ(HomeController::instance->lessonContent->Children().size(), 4u);
    EXPECT_EQ(Card(0).topicId, "8") << "progress under the requested topic";
    EXPECT_EQ(Card(0).stars[1]->picture, "star");
    Tap("CloseLessons");
    runtime.RunFrames(1);
    EXPECT_FALSE(HomeController::instance->lessonFrame->ActiveSelf());
    EXPECT_TRUE(HomeController::instance->lessonContent->Children().empty());
}

TEST_F(LessonListTest, ADivisionTopicAsksForTheStyleOnceThenOpensItsList) {
    UseOwnCourse();
    // Class type 3 is what makes the topic ask for a style; the other courses written here use
    // type 0.
    WriteCourse(3, {{"9"}});
    WriteTopic("9", 2);
    Start();
    Tap("Topic_9");
    runtime.RunSeconds(0.5f);
    EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::DivOption));
    EXPECT_FALSE(HomeController::instance->lessonFrame->ActiveSelf());
    Tap("DivOption1");
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(Utils::GetDivisonType(), 1);
    EXPECT_TRUE(HomeController::instance->lessonFrame->ActiveSelf()) << "the list opens after the choice";

    // The second visit finds the stored choice and goes straight to the list.
    Tap("CloseLessons");
    Tap("Topic_9");
    runtime.RunSeconds(0.5f);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing(DialogType::DivOption));
    EXPECT_TRUE(HomeController::instance->lessonFrame->ActiveSelf()) << "asked once only";
}

TEST_F(LessonListTest, ClosingTheStyleDialogWithoutAChoiceOpensNothing) {
    UseOwnCourse();
    WriteCourse(3, {{"9"}});
    WriteTopic("9", 2);
    Start();
    Tap("Topic_9");
    runtime.RunSeconds(0.5f);
    runtime.Key({KeyEvent::Key::Back, true});
    runtime.RunFrame();
    runtime.Key({KeyEvent::Key::Back, false});
    runtime.RunSeconds(0.5f);
    EXPECT_FALSE(DialogController::instance->IsDialogShowing(DialogType::DivOption));
    EXPECT_FALSE(HomeController::instance->lessonFrame->ActiveSelf());
    // Leaving with Back does not count as a choice, so no style is marked as set.
    EXPECT_FALSE(Utils::IsSettingDivType());
}

}  // namespace
}  // namespace Orvane
