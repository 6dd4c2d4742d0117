#pragma once

#include "app/lesson/BoxTemplates.h"
#include "platform/scene/InputEvent.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Stage.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "recognition/NumberBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orvane {

// A running stage with the packaged resources, the scene's line pool and the
// app's box templates; time advances by hand, 1/60 s a frame, and strokes are
// given in world space (y up) and sent as a runtime would (y down).
class BoxStage : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit BoxStage(float pixelRatio = 1.0f) {
        stage.Resize({1280.0f, 800.0f}, pixelRatio);
        stage.AddScene([this](Node& root) { templates.AddLinePooler(root); });
        stage.LoadScene(0);
        stage.Frame(0.0f);
    }

    // A copy of `original` centred at `centre`, started.
    template <class Box>
    Box& Add(const Node& original, Vector2 centre) {
        Node& node = Instantiate(original, stage.SceneRoot());
        node.anchorMin = node.anchorMax = {0.0f, 0.0f};
        node.anchoredPosition = centre;
        Frames(1);
        return *node.GetComponent<Box>();
    }
    NumberBox& AddNumberBox(Vector2 centre, bool enabled = true) {
        NumberBox& box = Add<NumberBox>(templates.NumberBoxTemplate(), centre);
        box.EnableDrawing(enabled);
        return box;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) stage.Frame(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    void Send(PointerEvent::Type type, Vector2 world, int pointerId = 0) {
        stage.Pointer({type, pointerId, {world.x, stage.ScreenSize().y - world.y}});
    }
    // Press on the first point, one move per frame through the others, release
    // on the last: one sample per frame, as a 60 Hz screen delivers them.
    void Stroke(const std::vector<Vector2>& world) {
        Send(PointerEvent::Type::Press, world.front());
        Frames(1);
        for (size_t i = 1; i < world.size(); ++i) {
            Send(PointerEvent::Type::Move, world[i]);
            Frames(1);
        }
        Send(PointerEvent::Type::Release, world.back());
        Frames(1);
    }
    // A straight stroke of `steps` moves.
    void Line(Vector2 from, Vector2 to, int steps = 12) {
        std::vector<Vector2> points;
        for (int i = 0; i <= steps; ++i)
            points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
        Stroke(points);
    }

    FileResourceReader resources{ORVANE_RESOURCE_DIR};
    ScopedServices services{{.resources = &resources}};
    BoxTemplates templates;
    Stage stage;
};

}  // namespace Orvane
