#include "TourShot.h"
#include "LearnerShots.h"

#include "app/AppScenes.h"
#include "app/dialogs/DialogPreview.h"
#include "app/dialogs/DialogRegistry.h"
#include "course/CPlayerPrefs.h"
#include "course/CUtils.h"
#include "course/Utils.h"
#include "layouts/QuestionLayout.h"
#include "layouts/WriteBox.h"
#include "lesson/Compliment.h"
#include "lesson/CountdownSetting.h"
#include "lesson/EndGameDialog.h"
#include "lesson/GameController.h"
#include "lesson/MisreadDialog.h"
#include "platform/core/LocalDate.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/scene/InputEvent.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Stage.h"
#include "platform/services/PracticeHistory.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"
#include "platform/videos/RewardClip.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "recognition/DigitClassifier.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/offline/BoxDrawing.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"
#include "report/sample/SampleHistory.h"
#include "rewards/ClaimDialog.h"
#include "rewards/CurrencyController.h"
#include "rewards/ItemShop.h"
#include "rewards/MyAchievements.h"
#include "rewards/PetItem.h"
#include "rewards/RewardedVideoButton.h"
#include "screens/TeachOfferDialog.h"
#include "screens/TopicButton.h"
#include "shell/ButtonReplay.h"
#include "shell/DialogController.h"
#include "shell/Toast.h"

#include <algorithm>
#include <optional>

namespace Orvane {
namespace {

// The praise pop-up of a right answer, as the lesson makes it.
void ShowPraise(Compliment::RightType type) {
    // Both the template to copy and the node to hang the copy under are needed; without either the
    // lesson stays as it is.
    GameController* controller = GameController::instance.Get();
    if (!controller || !controller->complimentTemplate || !controller->complimentContent) return;
    Node& node = Instantiate(*controller->complimentTemplate, *controller->complimentContent);
    node.GetComponent<Compliment>()->ShowRight(type);
}

// The result dialog as the lesson's end shows it.
void ShowResult(int stars, int score) {
    DialogController* dialogs = DialogController::instance.Get();
    auto* result = dialogs ? dynamic_cast<EndGameDialog*>(dialogs->GetDialog(DialogType::EndGame)) : nullptr;
    if (!result) return;
    result->Init(stars, score, {}, 0.0f);
    dialogs->ShowDialog(*result, DialogShow::REPLACE_CURRENT);
}

// A lesson of the topic as it starts, in the division style given; `question`
// (when set) is then put on the board in place of the lesson's first.
TourShot LessonShot(std::string name, std::string topic, int lessonIndex, int divisionStyle,
                    std::optional<Question> question = std::nullopt) {
    TourShot shot{std::move(name), SceneNumber(SceneIndex::Lesson),
                  [topic = std::move(topic), lessonIndex, divisionStyle](Stage& stage) {
                      Utils::SetDivisonType(divisionStyle);
                      Utils::SetCurrentTopic(topic);
                      Utils::SetCurrentLessonInTopic(topic, lessonIndex);
                      stage.LoadScene(SceneNumber(SceneIndex::Lesson));
                  },
                  1.0f};
    if (!question) return shot;
    return std::move(shot).Then(
        [question = *question](Stage&) {
            GameController* controller = GameController::instance.Get();
            if (!controller || !controller->questionLayout) return;
            controller->questionLayout->LoadTypeLayout(question);
            controller->questionLayout->SetUpQuestion(question);
        },
        1.0f);
}

// The digits of `value` in the answer boxes, units first, as if each had been written and read.
void WriteAnswer(Stage& stage, int value) {
    // Takes the active boxes whose names begin with "Answer_", orders them from right to left and
    // gives each the next decimal digit. For 6185 the boxes get 5, 8, 1 and 6, starting at the
    // right. If there are fewer boxes than digits, the highest digits are left out.
    std::vector<WriteBox*> boxes;
    for (WriteBox* box : stage.SceneRoot().GetComponentsInChildren<WriteBox>())
        if (box->GetNode().ActiveInHierarchy() && box->GetNode().name.rfind("Answer_", 0) == 0)
            boxes.push_back(box);
    // The larger x comes first, which puts the units box at index 0.
    std::sort(boxes.begin(), boxes.end(), [](WriteBox* a, WriteBox* b) {
        return a->GetNode().WorldPosition().x > b->GetNode().WorldPosition().x;
    });
    // Stops once no digits are left, so boxes further left stay untouched. The i == 0 case still
    // writes a single 0 for the value 0. A zero inside a number is kept: 105 gives 5, 0, 1,
    // because the value is still 10 and then 1.
    for (std::size_t i = 0; i < boxes.size() && (value > 0 || i == 0); ++i, value /= 10) {
        boxes[i]->recognizeNumber = value % 10;
        boxes[i]->SetText(std::to_string(value % 10));
        boxes[i]->numberText->GetNode().SetActive(true);
        // Called last, so that a handler finds the number and the text already in place.
        if (boxes[i]->onTextChanged) boxes[i]->onTextChanged();
    }
}

// A dialog opened on the home screen and settled after its show animation.
TourShot DialogShot(std::string name, std::function<void(DialogController&)> open) {
    return {std::move(name), SceneNumber(SceneIndex::Home),
            [open = std::move(open)](Stage&) {
                if (DialogController* controller = DialogController::instance.Get()) open(*controller);
            },
            1.0f};
}

// Goes through DialogShot for its scene and timing and ignores the controller it is handed, yet
// still opens nothing when that controller is missing.
TourShot PreviewShot(std::string name, std::string dialog) {
    return DialogShot(std::move(name), [dialog = std::move(dialog)](DialogController&) {
        if (DialogPreview* preview = DialogPreview::instance.Get()) preview->Show(dialog);
    });
}

// Each dialog of the registry that the tour shows as it opens.
std::vector<TourShot> DialogShots() {
    std::vector<TourShot> shots;
    for (const DialogEntry& entry : DialogRegistry())
        if (!entry.tourShot.empty())
            shots.push_back(PreviewShot(std::string(entry.tourShot), entry.build()->name));
    return shots;
}

// The digits of the writer whose hand the teaching screen shows (the one the
// packaged patterns read worst); none, with a log line, without the shared data.
constexpr int TEACHING_WRITER = 20;
const std::vector<UnipenReader::Digit>& WriterDigits() {
    // Loaded on the first call and kept for the whole run, so the shots that write by hand read
    // the file once. A failed load is kept too, as an empty list.
    static const std::vector<UnipenReader::Digit> digits = [] {
        std::string error;
        std::vector<UnipenReader::Digit> mine;
        const auto all = UnipenReader::Load(ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen", error);
        if (!all) Log("screenshot_tour: no handwriting for the teaching screen: " + error);
        // value_or returns a vector of its own that lives until the loop ends; after a failed load
        // it is empty. The digits keep their order in the file, which decides what the first
        // drawing of a digit is.
        for (const UnipenReader::Digit& digit : all.value_or(std::vector<UnipenReader::Digit>{}))
            if (digit.writer == TEACHING_WRITER) mine.push_back(digit);
        return mine;
    }();
    return digits;
}

// A recording written by finger into the node's box, a sample a frame.
void WriteInto(Stage& stage, const std::string& box, const UnipenReader::Digit& digit) {
    // Nothing is written if the box is not on the stage.
    const Node* node = stage.Find(box);
    if (!node) return;
    const float height = stage.ScreenSize().y;
    constexpr float FRAME = 1.0f / 60.0f;
    // The recorded strokes are fitted to the rectangle the box has on the canvas now, so the same
    // recording works at every screen size. Each stroke needs at least one sample, for its press
    // and its release.
    for (const auto& stroke :
         BoxDrawing::Into(digit.strokes, NodeState::CanvasRect(*node, height), stage.PixelRatio())) {
        stage.Pointer({PointerEvent::Type::Press, 0, stroke.front()});
        stage.Frame(FRAME);
        // Starts at 1 because the press has already delivered the first sample. A stroke of three
        // samples is a press, two moves and a release at the last point, with a frame after the
        // press and after each move.
        for (size_t i = 1; i < stroke.size(); ++i) {
            stage.Pointer({PointerEvent::Type::Move, 0, stroke[i]});
            stage.Frame(FRAME);
        }
        stage.Pointer({PointerEvent::Type::Release, 0, stroke.back()});
        // Six frames, 0.1 seconds, separate the strokes of one digit, well below the 48 frames
        // that Teach waits to end a digit.
        for (int i = 0; i < 6; ++i) stage.Frame(FRAME);
    }
}

// The writer's first drawing of each of the digits, into their boxes; the last one's lines still show.
void Teach(Stage& stage, const std::vector<int>& digits) {
    for (int wanted : digits) {
        const auto& all = WriterDigits();
        const auto found =
            std::find_if(all.begin(), all.end(), [wanted](const auto& d) { return d.label == wanted; });
        // A digit the writer has no recording of is skipped, which also covers an empty list.
        if (found == all.end()) continue;
        WriteInto(stage, "TeachBox_" + std::to_string(wanted), *found);
        // The wait is 48 frames, 0.8 seconds. For {0, 1, 2, 3} it follows 0, 1 and 2 but not 3.
        // The test compares values, not positions, so the digits of a list should differ from one
        // another.
        if (wanted != digits.back())
            for (int i = 0; i < 48; ++i) stage.Frame(1.0f / 60.0f);  // past the pause that ends a digit
    }
}

// The writer's first drawing that the packaged patterns read as another digit, into its box.
void TeachMisread(Stage& stage) {
    // Tries the recordings in order without touching the stage: each is fitted to its box as
    // WriteInto would do it, turned into features and read with the packaged patterns. Only the
    // first one whose reading differs from its label is then written with pointer events. If all
    // are read correctly, the screen stays as it was.
    const DigitClassifier packaged(PackagedPatterns::Shared());
    for (const UnipenReader::Digit& digit : WriterDigits()) {
        const Node* node = stage.Find("TeachBox_" + std::to_string(digit.label));
        // Recordings whose digit has no box on this screen are passed over.
        if (!node) continue;
        const float height = stage.ScreenSize().y;
        const auto drawn =
            BoxDrawing::Into(digit.strokes, NodeState::CanvasRect(*node, height), stage.PixelRatio());
        const int read = packaged.CheckNumber(
            LiveProtocol::DrawingFeatures(BoxDrawing::Delivered(drawn, height, stage.PixelRatio())));
        if (read == digit.label) continue;
        WriteInto(stage, node->name, digit);
        // Stops after one drawing, so that no later one is written over or beside it.
        return;
    }
}

// The card a second close misread of a 9 opens, with the writer's first 9.
void OfferMisread(Stage&) {
    const auto& all = WriterDigits();
    const auto nine = std::find_if(all.begin(), all.end(), [](const auto& d) { return d.label == 9; });
    if (nine == all.end()) return;
    constexpr float SIZE = 200.0f;
    MisreadDialog::Offer(9, LiveProtocol::Points(LiveProtocol::ToScreen(nine->strokes, SIZE)));
}

// The pet in a hat, a shawl and gloves, as a child who bought and put them on
// leaves it; then the home scene again, so that every pet on it starts dressed.
void DressPet(Stage& stage) {
    const std::pair<PetItem::PetItemType, int> worn[] = {
        {PetItem::PetItemType::Hat, 1}, {PetItem::PetItemType::Shawl, 2}, {PetItem::PetItemType::Gloves, 3}};
    for (const auto& [type, index] : worn) {
        PetItem::SetOwned(type, index);
        PetItem::SetEquippedIndex(type, index);
    }
    stage.LoadScene(static_cast<int>(SceneIndex::Home));
}

// Six weeks of practice up to the tour's day (SampleHistory), and the report on them.
void PractiseSixWeeks(Stage& stage) {
    Services::History().Clear();  // the tour's history outlives a shot
    SampleHistory::Store(SampleHistory::Make(
        {.days = 42, .lastDay = LocalDate::DayOf(Services::Clock().LocalSecondsSince1970())}));
    stage.LoadScene(SceneNumber(SceneIndex::Report));
}

// The report scrolled to its end, as a finger would leave it.
void ScrollReportToEnd(Stage& stage) {
    if (Node* view = stage.Find("ReportView"))
        view->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0.0f);
}

// The home screen's video button pressed, as a finger would.
void StartVideo(Stage& stage) {
    if (Node* button = stage.Find("VideoButton"))
        if (auto* video = button->GetComponentInParent<RewardedVideoButton>()) video->OnClick();
}

}  // namespace

std::vector<TourShot> TourShot::All() {
    const int home = SceneNumber(SceneIndex::Home);
    const int lesson = SceneNumber(SceneIndex::Lesson);
    const int report = SceneNumber(SceneIndex::Report);
    std::vector<TourShot> shots = DialogShots();
    std::vector<TourShot> screens = {
        {"home", home, {}, 1.0f},
        {"home_progress", home,
         [home](Stage& stage) {
             // A learner part way through the first group: rings, counts and an opened tile.
             for (int index = 0; index < 3; ++index) Utils::SetNumStar("1", index, 3 - index);
             Utils::SetUnlockedLessonInTopic("1", 3);
             Utils::SetNumStar("2", 0, 2);
             Utils::SetUnlockedLessonInTopic("2", 1);
             stage.LoadScene(home);
         },
         1.0f},
        {"home_lessons", home,
         [](Stage& stage) {
             if (Node* tile = stage.Find("Topic_1")) tile->GetComponent<TopicButton>()->OnClick();
         },
         1.0f},
        // The video's cooldown running, a minute after the last claim.
        {"home_video_waiting", home,
         [](Stage&) {
             CUtils::SetActionTime(RewardedVideoButton::RUBY_ACTION, CUtils::GetCurrentTime() - 61.0);
         },
         0.2f},
        {"video_playing", home, StartVideo, RewardClip::DURATION / 2.0f},
        // The pet as the child dressed it: on the home screen and in the reward clip.
        {"home_pet_dressed", home, DressPet, 1.0f},
        TourShot{"video_playing_dressed", home, DressPet, 1.0f}.Then(StartVideo, RewardClip::DURATION / 2.0f),
        // The shawls chosen with 60 rubies: the dearer ones faded, each saying how many rubies are missing.
        DialogShot("dialog_pet_shop_shawls",
                   [](DialogController& dialogs) {
                       CurrencyController::SetBalance(60);
                       dialogs.ShowDialog(DialogType::PetShop, DialogShow::REPLACE_CURRENT);
                   })
            .Then(
                [](Stage&) {
                    if (ItemShop* shop = ItemShop::instance.Get()) shop->SetCurrentTab(1);
                },
                0.5f),
        // The back key on the home screen with nothing open asks before the app ends.
        {"home_back_key", home,
         [](Stage& stage) {
             stage.Key({KeyEvent::Key::Back, true});
         },
         1.0f},
        {"video_played", home, StartVideo, RewardClip::DURATION + 0.5f},
        {"home_notice", home,
         [](Stage&) {
             if (Toast* toast = Toast::instance.Get())
                 toast->ShowMessage("Please complete the previous lesson!", 2.0f);
         },
         0.5f},
        {"home_fading", home, [lesson](Stage&) { CUtils::LoadScene(lesson, true); }, 0.12f},
        DialogShot("dialog_yes_no",
                   [](DialogController& dialogs) {
                       dialogs.ShowYesNoDialog("", Tr(ButtonReplay::CONFIRM_MESSAGE), nullptr, nullptr,
                                               DialogShow::REPLACE_CURRENT);
                   }),
        DialogShot("dialog_ok",
                   [](DialogController& dialogs) {
                       dialogs.ShowOkDialog(Tr("Well done!"),
                                            Tr("You have finished every lesson of this topic."), nullptr,
                                            DialogShow::REPLACE_CURRENT);
                   }),
        // The teaching offer on a first start, and as it comes back after the first lesson.
        {"dialog_teach_offer_first_start", home,
         [home](Stage& stage) {
             CPlayerPrefs::DeleteKey(TeachOfferDialog::OFFERED_AT_START_KEY);
             stage.LoadScene(home);
         },
         1.0f},
        {"dialog_teach_offer_after_lesson", home,
         [home](Stage& stage) {
             Utils::AddScore(53);
             stage.LoadScene(home);
         },
         1.0f},
        PreviewShot("teach_partly_written", "TeachDialog")
            .Then(
                [](Stage& stage) {
                    Teach(stage, {0, 1, 2, 3});
                },
                0.2f),
        PreviewShot("teach_misread", "TeachDialog")
            .Then(
                [](Stage& stage) {
                    Teach(stage, {0, 1});
                    for (int i = 0; i < 48; ++i) stage.Frame(1.0f / 60.0f);
                    TeachMisread(stage);
                },
                1.0f),
        {"lesson", lesson, {}, 1.0f},
        TourShot{"lesson_misread_card", lesson, {}, 1.0f}.Then(OfferMisread, 1.0f),
        // A question of each written form, and the densest of the curriculum in both division styles.
        LessonShot("lesson_addition", "8", 0, 0),
        LessonShot("lesson_subtraction", "15", 0, 0),
        LessonShot("lesson_multiplication", "24", 0, 0),
        LessonShot("lesson_division_style_0", "32", 0, 0),
        LessonShot("lesson_division_style_1", "32", 0, 1),
        LessonShot("lesson_densest_style_0", "30", 5, 0,
                   GameController::MakeQuestion(9981, 5, Operation::Div)),
        LessonShot("lesson_densest_style_1", "30", 5, 1,
                   GameController::MakeQuestion(9981, 5, Operation::Div)),
        // 5799 + 396 answered 6185 (one carry forgotten): the wrong digits marked, the right ones shown.
        LessonShot("lesson_wrong", "8", 0, 0)
            .Then(
                [](Stage& stage) {
                    WriteAnswer(stage, 6185);
                    if (GameController* controller = GameController::instance.Get();
                        controller && controller->doneBtn)
                        controller->doneBtn->onClick();
                },
                2.0f),
        // The countdown run out: the bar empty, the note shown; the sum can still be finished.
        TourShot{"lesson_time_up", lesson, {}, 1.0f}.Then(
            [](Stage&) {
                // The tour's clock stands still: the bar is drawn as the last frame before zero left it.
                GameController* controller = GameController::instance.Get();
                if (!controller) return;
                controller->pastTime = controller->totalTime + 1.0;
                if (controller->timerProgress) controller->timerProgress->fillAmount = 0.0f;
            },
            0.5f),
        // The third digit of 5799 + 396 to write: the mark has moved on from the units.
        LessonShot("lesson_mark_moved", "8", 0, 0).Then([](Stage& stage) { WriteAnswer(stage, 95); }, 0.5f),
        {"lesson_countdown_off", lesson,
         [lesson](Stage& stage) {
             CountdownSetting::Set(CountdownSetting::Off);
             stage.LoadScene(lesson);
         },
         1.0f},
        {"lesson_result_relaxed", lesson,
         [](Stage&) {
             CountdownSetting::Set(CountdownSetting::Relaxed);
             ShowResult(3, 1210);
         },
         2.2f},
        {"lesson_result_off", lesson,
         [](Stage&) {
             CountdownSetting::Set(CountdownSetting::Off);
             ShowResult(2, 800);
         },
         2.2f},
        {"lesson_praise", lesson, [](Stage&) { ShowPraise(Compliment::RightType::Excellent); }, 0.35f},
        {"lesson_pause", lesson,
         [](Stage&) {
             if (GameController* controller = GameController::instance.Get()) controller->PauseClick();
         },
         0.6f},
        {"lesson_result_0_stars", lesson, [](Stage&) { ShowResult(0, 120); }, 1.0f},
        {"lesson_result_3_stars", lesson, [](Stage&) { ShowResult(3, 770); }, 2.2f},
        {"bench_preset", SceneNumber(SceneIndex::Bench),
         [](Stage& stage) {
             if (Node* preset = stage.Find("Preset")) preset->GetComponentInChildren<Button>()->onClick();
         },
         0.5f},
        // The grown-up's report: on six weeks of practice, at its end, and before any lesson.
        {"report", report, PractiseSixWeeks, 1.0f},
        TourShot{"report_end", report, PractiseSixWeeks, 1.0f}.Then(ScrollReportToEnd, 0.5f),
        {"report_empty", report,
         [report](Stage& stage) {
             Services::History().Clear();
             stage.LoadScene(report);
         },
         1.0f},
        // Two goals reached (one claimable, one in progress) so the list shows both looks.
        {"dialog_achievements", home,
         [](Stage&) {
             MyAchievements& achievements = MyAchievements::instance();
             achievements.Check(MyAchievements::TaskType::NoMistake, 1, false);
             achievements.Check(MyAchievements::TaskType::EarnScore, 420, false);
             achievements.Check(MyAchievements::TaskType::CollectStar, 7, true);
             if (DialogController* dialogs = DialogController::instance.Get())
                 dialogs->ShowDialog(DialogType::Achievements, DialogShow::REPLACE_CURRENT);
         },
         1.0f},
        {"dialog_claim", home, [](Stage&) { ClaimDialog::ShowReward(50, nullptr); }, 1.0f},
    };
    shots.insert(shots.end(), std::make_move_iterator(screens.begin()),
                 std::make_move_iterator(screens.end()));
    std::vector<TourShot> learners = LearnerShots();
    shots.insert(shots.end(), std::make_move_iterator(learners.begin()),
                 std::make_move_iterator(learners.end()));
    return shots;
}

}  // namespace Orvane
