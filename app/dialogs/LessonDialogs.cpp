/*
 * Builds the node trees of the pause dialog and of the lesson's result dialog. Each starts from a
 * DialogFrame, and the helpers add their part of the result and store references to it in the
 * EndGameDialog, which has to be attached first. Placeholder texts such as "0" and "x0" stand in
 * the tree until something writes through those references. Nothing is animated or counted here;
 * the stars and the particle burst are only prepared.
 */
#include "app/dialogs/LessonDialogs.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogFrame.h"
#include "lesson/EndGameDialog.h"
#include "lesson/PauseDialog.h"
#include "platform/scene/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ParticleEffect.h"
#include "platform/widgets/Text.h"

namespace Orvane {
namespace {

constexpr Vector2 PAUSE_WINDOW{520.0f, 380.0f};
constexpr Vector2 RESULT_WINDOW{520.0f, 600.0f};
constexpr float STAR_SIZE = 120.0f;
constexpr float STAR_GAP = 24.0f;
constexpr float STARS_Y = 110.0f;
constexpr float SCORE_Y = -10.0f;
constexpr float REWARD_Y = -100.0f;
constexpr float ICON_SIZE = 64.0f;

Image& Picture(Node& node, std::string picture) {
    Image& image = node.AddComponent<Image>();
    image.picture = std::move(picture);
    image.raycastTarget = false;
    return image;
}

// An empty star with the earned one on top, which pops in on "show".
Animator& AddStar(Node& window, int index) {
    Node& slot = window.CreateChild("Star" + std::to_string(index));
    slot.sizeDelta = {STAR_SIZE, STAR_SIZE};
    // The three stars sit at x = -144, 0 and 144, and the middle one is raised by 16 to form a
    // slight arc.
    slot.anchoredPosition = {(index - 1) * (STAR_SIZE + STAR_GAP), STARS_Y + (index == 1 ? 16.0f : 0.0f)};
    Picture(slot, "star_empty");
    Node& earned = Widgets::Stretch(slot.CreateChild("Earned"));
    Picture(earned, "star");
    Animator& animator = earned.AddComponent<Animator>();
    const Vector2 none{0.0f, 0.0f}, full{1.0f, 1.0f}, over{1.2f, 1.2f};
    // A scale of zero keeps the earned star out of sight until the trigger, so the empty one
    // beneath shows.
    animator.AddState("Idle", AnimatorClip().Scale(none, none, 0.0f));
    AnimatorClip pop;
    // Grows to 1.2 in 0.2 s, then settles back to 1 in 0.15 s. The closing 0.2 delays the second
    // part until the first has ended, so change the two together.
    pop.Scale(none, over, 0.2f, Ease::OutQuad).Scale(over, full, 0.15f, Ease::InOutSine, {}, 0.2f);
    animator.AddState("Show", pop, "Shown");
    animator.AddState("Shown", AnimatorClip().Scale(full, full, 0.0f));
    // The trigger leads out of Idle only, so firing it again on a star that is already shown does
    // not repeat the pop.
    animator.AddTrigger("show", "Idle", "Show");
    return animator;
}

void AddScore(Node& window, EndGameDialog& dialog) {
    Node& caption =
        Widgets::Label(window, "ScoreCaption", "Score", Theme::CAPTION_SIZE, Theme::INK_SOFT, true);
    caption.anchoredPosition = {0.0f, SCORE_Y + 30.0f};
    Node& score = Widgets::Label(window, "ScoreText", "0", Theme::HEADING_SIZE, Theme::INK, true);
    score.anchoredPosition = {0.0f, SCORE_Y - 10.0f};
    dialog.scoreText = *score.GetComponent<Text>();
}

// The ruby row and the failure message lie at the same REWARD_Y and both start active. The dialog
// gets a reference to each, because only one of them can be shown there at a time.
void AddReward(Node& window, EndGameDialog& dialog) {
    Node& ruby = window.CreateChild("Ruby");
    ruby.sizeDelta = {240.0f, ICON_SIZE};
    ruby.anchoredPosition = {0.0f, REWARD_Y};
    Node& icon = ruby.CreateChild("Icon");
    icon.sizeDelta = {ICON_SIZE, ICON_SIZE};
    // The icon's right edge is at -40 + 32 = -8 and the amount's left edge at 74 - 70 = 4, which
    // leaves 12 between them. The amount is left-aligned, so a longer number grows away from the
    // ruby.
    icon.anchoredPosition = {-ICON_SIZE * 0.5f - 8.0f, 0.0f};
    Picture(icon, "ruby");
    Node& amount =
        Widgets::Label(ruby, "RubyText", "x0", Theme::HEADING_SIZE, Theme::RUBY, true, TextAlign::Left);
    amount.sizeDelta = {140.0f, ICON_SIZE};
    amount.anchoredPosition = {70.0f + 4.0f, 0.0f};  // its left edge just right of the ruby
    dialog.ruby = ruby;
    dialog.rubyText = *amount.GetComponent<Text>();

    Node& failed =
        Widgets::Label(window, "Failed", "Not quite. Let's try once more!", Theme::BODY_SIZE, Theme::INK);
    failed.sizeDelta = {RESULT_WINDOW.x - 2 * DialogFrame::PADDING, ICON_SIZE};
    failed.anchoredPosition = {0.0f, REWARD_Y};
    dialog.failed = failed;
}

// Stars and sparks thrown up from the middle of the screen.
void AddCelebration(Node& root, EndGameDialog& dialog) {
    Node& node = root.CreateChild("Celebration");
    node.sizeDelta = {0.0f, 0.0f};
    ParticleEffect& effect = node.AddComponent<ParticleEffect>();
    effect.picture = "star";
    effect.burstCount = 40;
    effect.size = 28.0f;
    effect.minSpeed = 300.0f;
    effect.maxSpeed = 700.0f;
    effect.directionDegrees = 90.0f;
    effect.spreadDegrees = 140.0f;
    effect.lifetime = 1.6f;
    effect.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    // Differs from the start colour only in alpha, so the stars fade out without changing tint.
    effect.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    // Inactive from the start, so the burst waits until the node is switched on through
    // endParticle.
    node.SetActive(false);
    dialog.endParticle = node;
}

}  // namespace

std::unique_ptr<Node> LessonDialogs::Pause() {
    DialogFrame frame("PauseDialog", PAUSE_WINDOW);
    PauseDialog& dialog = frame.AddDialog<PauseDialog>();
    frame.Heading("Paused");
    frame.Message("Have a rest. Your sum will wait.", 20.0f, 100.0f);
    DialogFrame::ButtonPair buttons =
        frame.AddButtonPair("HomeButton", "Home", DialogFrame::Role::Normal, "ContinueButton", "Continue",
                            DialogFrame::Role::Main);
    dialog.homeButton = buttons.left;
    dialog.continueButton = buttons.right;
    return frame.Finish();
}

std::unique_ptr<Node> LessonDialogs::EndGame() {
    DialogFrame frame("EndGameDialog", RESULT_WINDOW);
    EndGameDialog& dialog = frame.AddDialog<EndGameDialog>();
    // Added in order, so stars[i] is the node "Star" + i, counted from the left.
    for (int i = 0; i < 3; ++i) dialog.stars.emplace_back(AddStar(frame.Window(), i));
    AddScore(frame.Window(), dialog);
    AddReward(frame.Window(), dialog);
    Button& next = frame.AddButton("NextButton", "NEXT", DialogFrame::Role::Main, frame.BottomRow());
    next.GetNode().Parent()->sizeDelta = {Theme::BUTTON_MIN_WIDTH + 60.0f, Theme::BUTTON_HEIGHT};
    dialog.nextButton = next;
    dialog.nextBtnText = *next.GetNode().Find("Label")->GetComponent<Text>();
    // Hangs from the root and not from the window, so the burst is not part of the window's own
    // layout.
    AddCelebration(frame.Root(), dialog);
    return frame.Finish();
}

}  // namespace Orvane
