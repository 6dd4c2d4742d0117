#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/InputEvent.h"

namespace Orvane {

// What a runtime (native window, browser page, headless runner) drives. The
// runtime owns the loop; the application never blocks and never starts threads.
// Each frame: events arrive first, then Frame(dt), then Draw if NeedsDraw.
class Application {
public:
    // The longest step a runtime hands to Frame: a stall (window dragged, page
    // hidden, machine asleep, debugger paused) must not jump the game clock,
    // while a slow device down to a few frames a second still keeps real time.
    static constexpr float MAX_FRAME_SECONDS = 1.0f / 3.0f;

    virtual ~Application() = default;

    virtual void Resize(Vector2 logicalSize, float pixelRatio) = 0;
    virtual void Pointer(const PointerEvent& event) = 0;
    virtual void Key(const KeyEvent& event) = 0;
    // Advances the game clock by dt seconds: updates, tweens, delayed steps,
    // then the destruction deferred to the end of the frame.
    virtual void Frame(float deltaSeconds) = 0;
    // False when Draw would repeat the last drawing exactly: the runtime then
    // keeps the picture it shows. It draws anyway when its surface lost the
    // picture (resized, uncovered) or a screenshot asks for one. `measure`
    // answers text measurements and is not drawn on.
    virtual bool NeedsDraw(Canvas& /*measure*/) { return true; }
    virtual void Draw(Canvas& canvas) = 0;

    virtual int TargetFrameRate() const { return 60; }
    virtual bool WantsQuit() const { return false; }
};

}  // namespace Orvane
