#pragma once

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/lesson/LayoutTemplates.h"
#include "course/Utils.h"
#include "layouts/QuestionLayout.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "recognition/offline/LiveProtocol.h"
#include "recognition/offline/UnipenReader.h"
#include "tests/recognition/BoxStage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {

// The question area of the app's templates on a running stage: a screen
// canvas scaled from the reference resolution, holding an area of `area`
// reference units in its middle. Preferences live in memory, so the division
// style can be set per test.
class LayoutStage : public BoxStage {
protected:
    struct Screen {
        Vector2 size;
        float pixelRatio;
        Vector2 area;
    };
    static constexpr Screen TABLET{{1280.0f, 800.0f}, 2.0f, {760.0f, 560.0f}};

    explicit LayoutStage(Screen screen = TABLET) : BoxStage(screen.pixelRatio) {
        stage.Resize(screen.size, screen.pixelRatio);
        Node& canvas = Widgets::ScreenCanvas(stage.SceneRoot(), "Canvas");
        Node& holder = canvas.CreateChild("Holder");
        holder.sizeDelta = screen.area;
        layoutTemplates.AddQuestionArea(holder);
        Frames(1);
        layout = stage.Find("QuestionLayout")->GetComponent<QuestionLayout>();
    }

    // What the lesson does with a new question, up to the moment the child can write.
    void Show(const Question& question, int divisionType = 0) {
        Utils::SetDivisonType(divisionType);
        layout->LoadTypeLayout(question);
        layout->SetUpQuestion(question);
        Frames(6);
        layout->EnableDrawing(true);
        layout->DisableGroupLayout();
        Frames(1);
    }
    TypeLayout& Current() const { return *layout->CurrentLayout(); }
    Node& Cell(const std::string& name) const {
        Node* node = stage.Find(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? *node : stage.SceneRoot();
    }
    Vector2 Centre(const std::string& name) const {
        const Node& node = Cell(name);
        return node.LocalToWorld(node.LocalRect().Center());
    }
    // The digit fitted into the box's middle, world positions on a 1/8 px grid
    // so that the runtime's conversions to device pixels are exact.
    std::vector<std::vector<Vector2>> Fit(const UnipenReader::Digit& digit, const Node& box) const {
        const Rect rect = box.LocalRect();
        const Vector2 low = box.LocalToWorld(rect.Min());
        const Vector2 high = box.LocalToWorld(rect.Max());
        const float size = (high.y - low.y) * 0.7f;
        const Vector2 corner{(low.x + high.x) * 0.5f - size * 0.35f, low.y + (high.y - low.y) * 0.15f};
        std::vector<std::vector<Vector2>> world;
        for (const TimedStroke& stroke : LiveProtocol::ToScreen(digit.strokes, size)) {
            auto& out = world.emplace_back();
            for (const TimedPoint& p : stroke) {
                const Vector2 at = corner + p.position;
                out.push_back({std::round(at.x * 8.0f) / 8.0f, std::round(at.y * 8.0f) / 8.0f});
            }
        }
        return world;
    }
    // Writes the strokes as a finger does, then waits until the box has read them.
    void WriteStrokes(const std::vector<std::vector<Vector2>>& strokes) {
        for (const auto& stroke : strokes) {
            Stroke(stroke);
            Frames(5);
        }
        Seconds(NumberBox::CLEAR_DELAY + 0.05f);
    }
    // A digit in the box as if it had just been read from a drawing.
    static void Put(WriteBox& box, int digit) {
        box.AnimateNumberText(digit);
        box.recognizeNumber = digit;
    }

    MemoryPreferencesStore store;
    OpenSslStringCipher cipher{std::array<std::uint8_t, 13>{}};
    ScopedServices prefs{{.preferences = &store, .resources = &resources, .cipher = &cipher}};
    LayoutTemplates layoutTemplates{templates};
    QuestionLayout* layout = nullptr;
};

}  // namespace Orvane
