#pragma once

#include "platform/core/Vector2.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/InputEvent.h"

#include <vector>

namespace Orvane {

// Strokes in canvas pixels (y down) drawn as a finger on a 60 Hz screen
// draws them: a press on the first point, one move a frame, a release on the
// last, and the tablet's 0.1 s before the next stroke.
inline void DragStrokes(HeadlessRuntime& runtime, const std::vector<std::vector<Vector2>>& strokes) {
    for (const auto& stroke : strokes) {
        runtime.Pointer({PointerEvent::Type::Press, 0, stroke.front()});
        runtime.RunFrame();
        for (size_t i = 1; i < stroke.size(); ++i) {
            runtime.Pointer({PointerEvent::Type::Move, 0, stroke[i]});
            runtime.RunFrame();
        }
        runtime.Pointer({PointerEvent::Type::Release, 0, stroke.back()});
        runtime.RunFrames(6);
    }
}

}  // namespace Orvane
