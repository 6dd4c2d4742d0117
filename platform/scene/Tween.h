#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ease.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Routine.h"

#include <functional>

namespace Orvane {

class Graphic;
class Node;

// A value animated over a duration: the normalised time t = elapsed / duration
// goes through the easing, and the result drives an applier made when the
// tween first runs (so "from" is the value at that moment). A tween whose target
// is gone stops. Run it with Component::StartTween.
class Tween final : public Routine {
public:
    using Applier = std::function<bool(float progress)>;  // false: target gone
    using Begin = std::function<Applier()>;

    Tween(float duration, Ease ease, Begin begin);

    // The local scale, anchored position, node opacity, or a graphic's colour / alpha.
    static Tween Scale(Node& target, Vector2 to, float duration, Ease ease = Ease::Linear);
    static Tween Position(Node& target, Vector2 to, float duration, Ease ease = Ease::Linear);
    static Tween Opacity(Node& target, float to, float duration, Ease ease = Ease::Linear);
    static Tween ColorTo(Graphic& target, Color to, float duration, Ease ease = Ease::Linear);
    static Tween Fade(Graphic& target, float alpha, float duration, Ease ease = Ease::Linear);

    // Called once after the final value has been applied.
    Tween& OnComplete(std::function<void()> action);

    bool Advance(float deltaSeconds) override;
    bool IsTween() const override { return true; }

private:
    float duration_;
    Ease ease_;
    Begin begin_;
    Applier apply_;
    std::function<void()> onComplete_;
    double elapsed_ = 0.0;
};

}  // namespace Orvane
