#pragma once

#include "platform/scene/InputEvent.h"
#include "platform/scene/Stage.h"

#include <functional>
#include <string>

namespace Orvane {

// A child with fixed anchors and its pivot at the bottom-left corner, which sits at
// `bottomLeft` in the parent's frame (the parent's own bottom-left, for a parent
// whose pivot is there too).
inline Node& Place(Node& parent, const std::string& name, Vector2 bottomLeft, Vector2 size) {
    Node& node = parent.CreateChild(name);
    node.anchorMin = node.anchorMax = node.pivot = {0, 0};
    node.anchoredPosition = bottomLeft;
    node.sizeDelta = size;
    return node;
}

// Runs a stage by hand: a scene built by the test, frames of a fixed length, and
// pointer gestures given in world space (y up), sent as a runtime would (y down).
class StageDriver {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit StageDriver(std::function<void(Node&)> build = [](Node&) {}) {
        stage.Resize({1280.0f, 800.0f}, 1.0f);
        stage.AddScene(std::move(build));
        stage.LoadScene(0);
        stage.Frame(0.0f);
    }

    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) stage.Frame(seconds);
    }
    // Frames until `seconds` of game time have passed.
    void Run(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    void Send(PointerEvent::Type type, Vector2 world, int pointerId = 0) {
        stage.Pointer({type, pointerId, {world.x, stage.ScreenSize().y - world.y}});
    }
    void Press(Vector2 world) { Send(PointerEvent::Type::Press, world); }
    void Move(Vector2 world) { Send(PointerEvent::Type::Move, world); }
    void Release(Vector2 world) { Send(PointerEvent::Type::Release, world); }
    void Tap(Vector2 world) {
        Press(world);
        Release(world);
    }
    // Press, moves in `steps` equal parts one frame apart, release.
    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        Release(to);
    }

    Node& Scene() { return stage.SceneRoot(); }

    Stage stage;
};

}  // namespace Orvane
