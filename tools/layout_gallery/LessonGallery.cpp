/*
 * Starts the app at its lesson scene without a window, replaces the question on its board and
 * plays a child's part through pointer events. Show has to come first, since it builds the boxes
 * that Write looks up by name; Check then marks what was written, and Save takes the picture. Time
 * moves on only when a method runs frames, so each step runs as many as the scene needs to catch
 * up. The services put in place by the constructor stay for the gallery's lifetime.
 */
#include "LessonGallery.h"

#include "course/Utils.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Stage.h"
#include "platform/services/CipherSettings.h"
#include "platform/widgets/ScrollView.h"
#include "recognition/NumberBox.h"
#include "recognition/offline/BoxDrawing.h"

#include <cstdio>

namespace Orvane {
namespace {

constexpr double GALLERY_TIME = 1'798'016'400.0;  // a fixed day
constexpr float FRAME = 1.0f / 60.0f;

std::array<std::uint8_t, 13> Salt(const FileResourceReader& reader) {
    Result<CipherSettings> settings = CipherSettings::Load(reader);
    return settings ? settings->cipherSalt : std::array<std::uint8_t, 13>{};
}

}  // namespace

// Members are initialised in the order the header declares them: the salt is read through reader_,
// and services_ points at the members before it. The digits are kept by reference, so the caller's
// vector must outlive the gallery.
LessonGallery::LessonGallery(const Screen& screen, const std::vector<UnipenReader::Digit>& digits)
    : digits_(digits),
      reader_(ORVANE_RESOURCE_DIR),
      clock_(GALLERY_TIME),
      cipher_(Salt(reader_)),
      runtime_({screen.size, screen.pixelRatio, ORVANE_RESOURCE_DIR}),
      services_({.preferences = &store_,
                 .resources = &reader_,
                 .clock = &clock_,
                 .random = &random_,
                 .cipher = &cipher_}) {
    // The app is made in the body, once the services are in place, and is destroyed before them.
    app_ = std::make_unique<AppStartup>(runtime_.Audio(), runtime_.Urls(), SceneIndex::Lesson);
    runtime_.Attach(app_->GetStage());
    runtime_.RunFrames(3);  // the scene is built and arranged for the screen
    layout_ = app_->GetStage().Find("QuestionLayout")->GetComponent<QuestionLayout>();
}

LessonGallery::~LessonGallery() = default;

Vector2 LessonGallery::AreaSize() const {
    const ScrollView& view = *layout_->scrollView;
    return (view.viewport ? *view.viewport : view.GetNode()).Size();
}

void LessonGallery::Show(const Question& question, int divisionType) {
    // The style is shared state, not an argument of the layout, so it is set before the layout is
    // loaded and stays set afterwards.
    Utils::SetDivisonType(divisionType);
    layout_->LoadTypeLayout(question);
    layout_->SetUpQuestion(question);
    runtime_.RunFrames(6);
    layout_->EnableDrawing(true);
    layout_->DisableGroupLayout();
    runtime_.RunFrame();
}

void LessonGallery::Write(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        Node* node = app_->GetStage().Find(entry.box);
        if (!node) {
            std::fprintf(stderr, "layout_gallery: no box %s\n", entry.box.c_str());
            continue;
        }
        // Strokes are sent to screen positions, so the box is scrolled into view, and a frame run,
        // before its place is measured.
        layout_->scrollView->ScrollIntoView(*node);
        runtime_.RunFrame();
        NumberBox& box = *node->GetComponent<NumberBox>();
        int tries = 0;
        for (const UnipenReader::Digit& digit : digits_) {
            if (digit.label != entry.digit) continue;
            Draw(digit, *node);
            // The reading counts only if the number is also showing. After 30 failed samples the
            // box is left as it is and the next entry follows.
            if (box.recognizeNumber == entry.digit && box.numberText->GetNode().ActiveSelf()) break;
            if (++tries == 30) break;
        }
    }
}

void LessonGallery::Check(const Question& question) {
    layout_->EnableDrawing(false);
    layout_->ShowText();
    if (!layout_->CheckAnswer(question)) layout_->UpdateAnswer(question);
}

void LessonGallery::Scroll(Vector2 position) {
    layout_->scrollView->SetNormalizedPosition(position);
    runtime_.RunFrame();
}

bool LessonGallery::Save(const std::filesystem::path& file) {
    runtime_.RunSeconds(0.5f);
    return runtime_.SavePng(file);
}

// The digit's strokes centred in the box, one sample a frame; then the box clears.
void LessonGallery::Draw(const UnipenReader::Digit& digit, const Node& node) {
    Stage& stage = app_->GetStage();
    const float height = stage.ScreenSize().y;
    for (const auto& stroke :
         BoxDrawing::Into(digit.strokes, NodeState::CanvasRect(node, height), stage.PixelRatio())) {
        runtime_.Pointer({PointerEvent::Type::Press, 0, stroke.front()});
        runtime_.RunFrame();
        // The first point was sent as the press, so the moves start at the second. A stroke needs
        // at least one point.
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            runtime_.Pointer({PointerEvent::Type::Move, 0, stroke[i]});
            runtime_.RunFrame();
        }
        runtime_.Pointer({PointerEvent::Type::Release, 0, stroke.back()});
        runtime_.RunFrames(6);
    }
    // Three frames, 0.05 s, past the clear delay, so the next sample doesn't join this one.
    runtime_.RunSeconds(NumberBox::CLEAR_DELAY + FRAME * 3.0f);
}

}  // namespace Orvane
