/*
 * Assembles the lesson screen and connects three parties: the controller that runs it, the
 * arrangement that places its parts, and the templates its nodes are copied from. Build creates
 * the parts one after another under the canvas, giving each to the controller, the arrangement or
 * both. Several steps read what an earlier one stored in the controller, so their order matters.
 * The finished frame is attached to the scene root at the very end.
 */
#include "app/lesson/LessonScene.h"

#include "app/SceneFrame.h"
#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/lesson/LessonArrangement.h"
#include "app/lesson/LessonHud.h"
#include "app/lesson/LessonTemplates.h"
#include "layouts/DrawBox.h"
#include "layouts/QuestionLayout.h"
#include "lesson/GameController.h"
#include "lesson/PauseOnBack.h"
#include "platform/scene/Animator.h"
#include "platform/scene/CanvasScaler.h"
#include "platform/scene/Instantiate.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Image.h"

namespace Orvane {
namespace {

// A white card with its shadow; the shadow follows the card's rectangle.
Node& Board(Node& canvas) {
    // The board draws nothing itself. Shadow and card are stretched children, so the size the
    // arrangement gives the board reaches both, and the shadow is created first to lie beneath the
    // card.
    Node& board = canvas.CreateChild("Board");
    Node& shadow = Widgets::Stretch(board.CreateChild("Shadow"));
    shadow.anchoredPosition = {0.0f, -Theme::SHADOW_OFFSET};
    Image& shadowImage = shadow.AddComponent<Image>();
    shadowImage.color = Theme::SHADOW.WithAlpha(0.1f);
    shadowImage.cornerRadius = Theme::PANEL_RADIUS;
    shadowImage.raycastTarget = false;
    Image& image = Widgets::Stretch(board.CreateChild("Card")).AddComponent<Image>();
    image.color = Theme::SURFACE;
    image.cornerRadius = Theme::PANEL_RADIUS;
    image.raycastTarget = false;
    return board;
}

// A new question fades in softly.
Animator& AddFlash(Node& area) {
    // The animator sits on the whole area, so the question and its working fade together, from
    // clear to full in a quarter of a second, before the state returns to Idle.
    Animator& animator = area.AddComponent<Animator>();
    animator.AddState("Idle", {});
    AnimatorClip show;
    show.Opacity(0.0f, 1.0f, 0.25f, Ease::OutSine);
    animator.AddState("Show", show, "Idle");
    animator.AddTrigger("show", "", "Show");
    return animator;
}

void BuildQuestion(Node& board, const LessonTemplates& lesson, GameController& controller) {
    Node& area = lesson.Layouts().AddQuestionArea(board);
    // Searched for in the new copy, so the controller drives the layout on screen and not the one
    // in the template.
    controller.questionLayout = *area.FindDescendant("QuestionLayout")->GetComponent<QuestionLayout>();
    controller.flashAnim = AddFlash(area);
}

void BuildCheckButton(Node& canvas, GameController& controller) {
    Node& face = Widgets::PillButton(canvas, "CheckButton", Tr("Check"), Theme::SURFACE, Theme::INK_SOFT);
    Button& button = *face.GetComponent<Button>();
    // The pictures show the state; the tint only darkens a press.
    button.disabledColor = {1.0f, 1.0f, 1.0f, 1.0f};
    controller.doneBtn = button;
    controller.doneText = *face.Find("Label")->GetComponent<Text>();
    controller.doneDisableSprite = "check_button_off";
    controller.doneEnableSprite = "check_button_on";
    controller.continueSprite = "continue_button";
    // The first colour is the INK_SOFT the button is built with.
    controller.doneTextColors = {Theme::INK_SOFT, Theme::INK, Theme::ON_PRIMARY};
}

}  // namespace

void LessonScene::Build(Node& sceneRoot, const ShellTemplates& shell, const LessonTemplates& lesson) {
    auto owned = std::make_unique<GameController>();
    // Taken before the pointer is moved into the frame. The move passes on ownership but leaves
    // the object where it is, so the reference stays good.
    GameController& controller = *owned;
    SceneFrame frame("Lesson", shell, Music::Type::MainMusic, std::move(owned));
    frame.Root().AddComponent<PauseOnBack>();
    Node& canvas = frame.Canvas();
    // The lesson's bars and a five-column sum fit fewer units across than the home map, so a 320-px
    // window keeps the lesson's controls finger-sized.
    canvas.GetComponent<CanvasScaler>()->minWidth = LessonArrangement::MIN_WIDTH;
    lesson.Boxes().AddLinePooler(canvas);

    // Its references are filled in as the parts appear below. Arrange tests each one before use
    // and skips a part that is not set.
    LessonArrangement& arrangement = canvas.AddComponent<LessonArrangement>();
    arrangement.topBar = LessonHud::BuildTopBar(canvas, controller);
    // Needs the top bar built first, since that sets scoreProgress. The fill's parent is the
    // track, whose width the arrangement changes.
    arrangement.scoreBar = controller.scoreProgress->GetNode().Parent();
    arrangement.dots = LessonHud::BuildDots(canvas, controller);
    arrangement.timer = LessonHud::BuildTimerBar(canvas, controller);

    Node& board = Board(canvas);
    BuildQuestion(board, lesson, controller);
    arrangement.board = board;

    Node& pad = Instantiate(lesson.Boxes().DrawBoxTemplate(), canvas);
    pad.name = "ScratchPad";
    controller.draftBox = *pad.GetComponent<DrawBox>();
    LessonHud::BuildSpeaker(pad);
    arrangement.pad = pad;

    BuildCheckButton(canvas, controller);
    // The container is placed, not the button's face, and doneBtn is set only once
    // BuildCheckButton has run.
    arrangement.check = *controller.doneBtn->GetNode().Parent();
    Node& eraser = Widgets::IconButton(canvas, "EraseButton", "eraser", Theme::ACCENT);
    controller.eraseBtn = *eraser.GetComponent<Button>();
    arrangement.erase = *eraser.Parent();
    arrangement.timeUp = controller.timeUpNote;
    // A bare point for praise to hang on: Arrange gives it no size and puts it halfway across the
    // board and 22% down, so 132 units down a board 600 high.
    Node& praise = canvas.CreateChild("PraiseSpot");
    arrangement.praise = praise;
    Node& consolation = canvas.CreateChild("ConsolationSpot");
    arrangement.consolation = consolation;
    // The same node serves both sides: the arrangement keeps it at the middle of the pad, and the
    // controller has it as the place for consolation.
    controller.consolationContent = consolation;

    controller.quesProgressTemplate = lesson.DotTemplate();
    controller.complimentTemplate = lesson.ComplimentTemplate();
    controller.complimentContent = praise;
    // Comes after the wiring, so the tree joins the scene with the references above already set.
    frame.AttachTo(sceneRoot);
}

}  // namespace Orvane
