#pragma once

#include "platform/headless/HeadlessRuntime.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Orvane {

// A finger's tap in the middle of the named node: press, a frame, release, a frame.
inline void TapNode(HeadlessRuntime& runtime, const Stage& stage, std::string_view name) {
    Node* node = stage.Find(name);
    ASSERT_NE(node, nullptr) << name;
    const Vector2 world = node->LocalToWorld(node->LocalRect().Center());
    const Vector2 screen{world.x, runtime.Size().y - world.y};
    runtime.Pointer({PointerEvent::Type::Press, 0, screen});
    runtime.RunFrame();
    runtime.Pointer({PointerEvent::Type::Release, 0, screen});
    runtime.RunFrame();
}

}  // namespace Orvane
