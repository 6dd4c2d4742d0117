#pragma once

#include "../app/TapNode.h"
#include "app/AppScenes.h"
#include "course/CPlayerPrefs.h"
#include "course/Utils.h"
#include "layouts/WriteBox.h"
#include "lesson/EndGameDialog.h"
#include "lesson/GameController.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/NodeState.h"
#include "platform/scene/Stage.h"
#include "platform/services/CipherSettings.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/ScopedServices.h"
#include "recognition/offline/BoxDrawing.h"
#include "tests/recognition/FingerDrags.h"
#include "tests/recognition/RealDigits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Orvane {

// The packaged resources, with topic files of the test's own laid over them.
class OverlayResources final : public ResourceReader {
public:
    std::map<std::string, std::string, std::less<>> texts;

    Result<std::string> ReadText(std::string_view path) const override {
        if (auto found = texts.find(path); found != texts.end()) return found->second;
        return files_.ReadText(path);
    }
    Result<std::vector<ResourceText>> ReadFolder(std::string_view folder) const override {
        return files_.ReadFolder(folder);
    }
    std::string Location(std::string_view path) const override { return "overlay:" + files_.Location(path); }

private:
    FileResourceReader files_{ORVANE_RESOURCE_DIR};
};

// The app's real lesson scene on the headless runtime: an in-memory store, a
// seeded random source, a wall clock that moves exactly one frame per frame,
// and answers put into the answer boxes as a recognised digit would put them.
class LessonStage : public ::testing::Test {
protected:
    using Question = GameController::Question;

    LessonStage() {
        CPlayerPrefs::useRijndael(false);
        CPlayerPrefs::useXor(false);
        runtime.FrameClock().Set(1'798'016'400.0);
        RegisterScenes(stage);
    }

    // A topic "T" whose only lesson asks these questions ("+", "-", "×", "÷").
    void UseLesson(const std::string& questionsJson) {
        resources.texts["Topics/topicT"] = R"({"lessons": [{"questions": [)" + questionsJson + "]}]}";
        Start("T", 0);
    }
    void Start(const std::string& topic, int lesson) {
        Utils::SetCurrentTopic(topic);
        Utils::SetCurrentLessonInTopic(topic, lesson);
        stage.LoadScene(SceneNumber(SceneIndex::Lesson));
        if (!attached_) runtime.Attach(stage);
        attached_ = true;
        runtime.RunFrame();
        Seconds(0.2f);  // past the start of drawing
    }

    // Frames without drawing, for speed; the wall clock keeps pace.
    void Seconds(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / HeadlessRuntime::FRAME_SECONDS - 1e-3f));
        for (int i = 0; i < frames; ++i) {
            runtime.FrameClock().Advance(HeadlessRuntime::FRAME_SECONDS);
            stage.Frame(HeadlessRuntime::FRAME_SECONDS);
        }
    }
    GameController& Controller() {
        EXPECT_TRUE(GameController::instance);
        return *GameController::instance;
    }

    // The answer boxes on screen, units first (the rightmost first).
    std::vector<WriteBox*> AnswerBoxes() {
        std::vector<WriteBox*> boxes;
        for (WriteBox* box : stage.SceneRoot().GetComponentsInChildren<WriteBox>())
            if (box->GetNode().ActiveInHierarchy()) boxes.push_back(box);
        std::sort(boxes.begin(), boxes.end(), [](WriteBox* a, WriteBox* b) {
            return a->GetNode().WorldPosition().x > b->GetNode().WorldPosition().x;
        });
        return boxes;
    }
    // The digits of `value`, units first, as if each had been written and read.
    void Write(int value) {
        std::vector<WriteBox*> boxes = AnswerBoxes();
        ASSERT_FALSE(boxes.empty());
        for (size_t i = 0; i < boxes.size() && (value > 0 || i == 0); ++i, value /= 10) {
            WriteBox& box = *boxes[i];
            box.numberText->text = std::to_string(value % 10);
            box.numberText->GetNode().SetActive(true);
            if (box.onTextChanged) box.onTextChanged();
            box.recognizeNumber = value % 10;
        }
        runtime.RunFrame();
    }
    // The digits of `value`, units first, written by finger into the answer
    // boxes: for each, the first recording of the shared handwriting that the
    // box reads as that digit (the test is about the lesson, not the reader).
    void WriteByHand(int value) {
        std::vector<WriteBox*> boxes = AnswerBoxes();
        ASSERT_FALSE(boxes.empty());
        for (size_t i = 0; i < boxes.size() && (value > 0 || i == 0); ++i, value /= 10) {
            const int digit = value % 10;
            const Rect rect = NodeState::CanvasRect(boxes[i]->GetNode(), runtime.Size().y);
            bool read = false;
            for (const UnipenReader::Digit& recording : AllRealDigits()) {
                if (recording.label != digit) continue;
                DragStrokes(runtime, BoxDrawing::Into(recording.strokes, rect, runtime.PixelRatio()));
                Seconds(NumberBox::CLEAR_DELAY + 0.05f);
                if ((read = boxes[i]->recognizeNumber == digit)) break;
            }
            ASSERT_TRUE(read) << "no recording of " << digit << " reads as " << digit;
        }
    }
    void AnswerByHand(int value) {
        WriteByHand(value);
        Tap("CheckButton");
    }
    void Tap(std::string_view name) { TapNode(runtime, stage, name); }
    // The back key (Escape, the phone's back gesture) for one frame.
    void PressBack() {
        stage.Key({KeyEvent::Key::Back, true});
        Seconds(HeadlessRuntime::FRAME_SECONDS);
        stage.Key({KeyEvent::Key::Back, false});
    }
    // Writes the answer and presses Check.
    void Answer(int value) {
        Write(value);
        Tap("CheckButton");
    }
    EndGameDialog* ResultDialog() {
        for (EndGameDialog* dialog : stage.SceneRoot().GetComponentsInChildren<EndGameDialog>())
            if (dialog->GetNode().ActiveInHierarchy()) return dialog;
        return nullptr;
    }
    int Plays(std::string_view clip) {
        int count = 0;
        for (const AudioRecord& record : runtime.Audio().Records()) count += record.clip == clip;
        return count;
    }

    static std::array<std::uint8_t, 13> CipherSalt() {
        Orvane::Result<CipherSettings> settings =
            CipherSettings::Load(FileResourceReader(ORVANE_RESOURCE_DIR));
        EXPECT_TRUE(settings.Ok());
        return settings.ValueOr({}).cipherSalt;
    }

    MemoryPreferencesStore store;
    OverlayResources resources;
    OpenSslStringCipher cipher{CipherSalt()};
    SeededRandomSource random{11};
    RecordingAnalytics analytics;
    HeadlessRuntime runtime{{.resourceRoot = ORVANE_RESOURCE_DIR}};
    ScopedServices services{{.preferences = &store,
                             .resources = &resources,
                             .clock = &runtime.FrameClock(),
                             .random = &random,
                             .cipher = &cipher,
                             .audio = &runtime.Audio(),
                             .analytics = &analytics}};
    Stage stage;

private:
    bool attached_ = false;
};

}  // namespace Orvane
