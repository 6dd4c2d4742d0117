/*
 * Passes each Draw to a callback and keeps the size, the input events and the elapsed time it
 * receives in public fields, where a test can read them.
 */
#pragma once

#include "platform/scene/Application.h"

#include <functional>
#include <utility>

namespace Orvane {

// A test application that only draws, through a callback, and counts frames.
class DrawingApp final : public Application {
public:
    explicit DrawingApp(std::function<void(Canvas&)> draw) : draw_(std::move(draw)) {}

    void Resize(Vector2 size, float) override { size_ = size; }
    void Pointer(const PointerEvent& event) override { pointers.push_back(event); }
    void Key(const KeyEvent& event) override { keys.push_back(event); }
    // Adds up seconds, not a number of frames.
    void Frame(float deltaSeconds) override { elapsed += deltaSeconds; }
    // The callback must not be empty: calling an empty std::function throws
    // std::bad_function_call.
    void Draw(Canvas& canvas) override { draw_(canvas); }

    Vector2 size_;
    double elapsed = 0.0;
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;

private:
    std::function<void(Canvas&)> draw_;
};

}  // namespace Orvane
