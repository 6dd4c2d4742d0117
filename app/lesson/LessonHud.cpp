/*
 * Creates the lesson's bars as children of the canvas and hands their live parts (texts, fills,
 * stars, buttons) to the controller, which changes them during play. The builders fix what lies
 * inside each bar; the bars' own places and widths come later from LessonArrangement, so some
 * widths here are zero. The score bar's offset has to agree with the header's constants, because
 * the arrangement uses them to work out how much room the bar has.
 */
#include "app/lesson/LessonHud.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "lesson/GameController.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Orvane {
namespace {

constexpr float SCORE_BAR_HEIGHT = 24.0f;
constexpr float STAR_SIZE = 56.0f;
constexpr float SCORE_TEXT_WIDTH = LessonHud::SCORE_TEXT_WIDTH;

// The node itself carries the track, and a stretched child carries the fill, so resizing the node
// resizes both. The fill is returned because its fillAmount is the value shown. LessonScene takes
// the fill's parent as the score bar, so the fill must stay a direct child.
Image& Bar(Node& node, Color track, Color fill, float radius) {
    Image& back = node.AddComponent<Image>();
    back.color = track;
    back.cornerRadius = radius;
    back.raycastTarget = false;
    Image& image = Widgets::Stretch(node.CreateChild("Fill")).AddComponent<Image>();
    image.color = fill;
    image.cornerRadius = radius;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.raycastTarget = false;
    return image;
}

// "123" and a bar whose stars sit at their thresholds.
void BuildScore(Node& bar, GameController& controller) {
    Node& group = bar.CreateChild("Score");
    group.anchorMin = group.anchorMax = group.pivot = {0.0f, 0.5f};
    // With the text's width added, the bar inside starts at SCORE_BAR_START, the offset
    // LessonArrangement subtracts when it sizes the bar. Change one and the other must follow.
    group.anchoredPosition = {Theme::ICON_BUTTON + Theme::SPACING * 2.0f, 0.0f};
    // 96 + 320 + 28 = 444 units wide; the last 28 leave half a star's room past the longest bar.
    group.sizeDelta = {SCORE_TEXT_WIDTH + LessonHud::SCORE_BAR_MAX + STAR_SIZE * 0.5f, STAR_SIZE};

    Node& text =
        Widgets::Label(group, "ScoreText", "0", Theme::BUTTON_SIZE, Theme::INK, true, TextAlign::Left);
    text.anchorMin = text.anchorMax = text.pivot = {0.0f, 0.5f};
    text.sizeDelta = {SCORE_TEXT_WIDTH, STAR_SIZE};
    controller.scoreText = *text.GetComponent<Text>();

    Node& scoreBar = group.CreateChild("ScoreBar");
    scoreBar.anchorMin = scoreBar.anchorMax = scoreBar.pivot = {0.0f, 0.5f};
    scoreBar.anchoredPosition = {SCORE_TEXT_WIDTH, 0.0f};
    scoreBar.sizeDelta = {LessonHud::SCORE_BAR_MAX, SCORE_BAR_HEIGHT};
    // A radius of half the height, 12 of 24, makes the ends round.
    Image& fill = Bar(scoreBar, Theme::DISABLED, Theme::STAR, SCORE_BAR_HEIGHT * 0.5f);
    fill.fillAmount = 0.0f;
    controller.scoreProgress = fill;
    for (int i = 0; i < 3; ++i) {
        Node& star = scoreBar.CreateChild("Star" + std::to_string(i));
        // The three stars share the bar's left end until they are moved, as only the anchor is set
        // here.
        star.anchorMin = star.anchorMax = {0.0f, 0.5f};
        star.sizeDelta = {STAR_SIZE, STAR_SIZE};
        Image& image = star.AddComponent<Image>();
        image.picture = "star_empty";
        image.raycastTarget = false;
        controller.stars.emplace_back(image);
    }
    controller.activeStar = "star";
}

// The heart counter: a picture with a label on it; hearts are unlimited.
void BuildHearts(Node& bar, GameController& controller) {
    Text& lives = Widgets::HeartCounter(bar, "Hearts", "LivesText", "5", Theme::ICON_BUTTON);
    // The label is what comes back, but the picture around it is what must be pinned to the right
    // end.
    Node& heart = *lives.GetNode().Parent();
    heart.anchorMin = heart.anchorMax = heart.pivot = {1.0f, 0.5f};
    controller.livesText = lives;
    controller.unlimitHeart = "heart_unlimited";
}

}  // namespace

Node& LessonHud::BuildTopBar(Node& canvas, GameController& controller) {
    Node& bar = canvas.CreateChild("TopBar");
    bar.sizeDelta = {0.0f, TOP_BAR_HEIGHT};

    Node& pause = Widgets::IconButton(bar, "PauseButton", "pause", Theme::PRIMARY);
    // The button sits in a container, and the container is the part to pin; moving the button
    // alone would shift it inside its holder.
    Node& corner = *pause.Parent();
    corner.anchorMin = corner.anchorMax = corner.pivot = {0.0f, 0.5f};
    controller.pauseBtn = *pause.GetComponent<Button>();

    BuildScore(bar, controller);
    BuildHearts(bar, controller);
    return bar;
}

Node& LessonHud::BuildDots(Node& canvas, GameController& controller) {
    Node& dots = canvas.CreateChild("ProgressDots");
    dots.sizeDelta = {480.0f, 40.0f};
    HorizontalLayoutGroup& row = dots.AddComponent<HorizontalLayoutGroup>();
    // The row starts empty. With dots 28 units wide, ten of them take 10 * 28 + 9 * 12 = 388
    // units.
    row.spacing = 12.0f;
    row.childAlignment = TextAnchor::MiddleCenter;
    controller.quesProgressContent = dots;
    controller.quesStates = {"dot_current", "dot_right", "dot_wrong"};
    return dots;
}

Node& LessonHud::BuildTimerBar(Node& canvas, GameController& controller) {
    Node& timer = canvas.CreateChild("TimerBar");
    timer.sizeDelta = {0.0f, TIMER_HEIGHT};
    controller.timerProgress = Bar(timer, Theme::DISABLED, Theme::PRIMARY, TIMER_HEIGHT * 0.5f);
    return timer;
}

}  // namespace Orvane
