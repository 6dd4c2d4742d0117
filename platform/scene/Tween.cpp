/*
 * Moves one property of a node or graphic from the value it has at the first Advance to a given
 * end value. Each factory hands Make a getter and a setter, and Make wraps them in a Begin. The
 * first Advance calls that Begin for an Applier, which it and later calls drive with eased
 * progress until Advance returns false.
 */
#include "platform/scene/Tween.h"

#include "platform/core/Lerp.h"
#include "platform/core/Ref.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace Orvane {
namespace {

// A tween from the target's value when the tween first runs to `to`.
template <class Target, class Value, class Get, class Set>
Tween Make(Target& target, Value to, float duration, Ease ease, Get get, Set set) {
    // The closures outlive this call, so they hold a Ref and look the target up again at every
    // step.
    Ref<Target> ref(target);
    return Tween(duration, ease, [=]() -> Tween::Applier {
        Target* initial = ref.Get();
        if (!initial) return {};
        Value from = get(*initial);
        return [=](float progress) {
            Target* current = ref.Get();
            if (!current) return false;
            set(*current, Lerp(from, to, progress));
            return true;
        };
    });
}

}  // namespace

Tween::Tween(float duration, Ease ease, Begin begin)
    : duration_(duration), ease_(ease), begin_(std::move(begin)) {}

Tween Tween::Scale(Node& target, Vector2 to, float duration, Ease ease) {
    return Make(
        target, to, duration, ease, [](Node& n) { return n.localScale; },
        [](Node& n, Vector2 v) { n.localScale = v; });
}

Tween Tween::Position(Node& target, Vector2 to, float duration, Ease ease) {
    return Make(
        target, to, duration, ease, [](Node& n) { return n.anchoredPosition; },
        [](Node& n, Vector2 v) { n.anchoredPosition = v; });
}

Tween Tween::Opacity(Node& target, float to, float duration, Ease ease) {
    return Make(
        target, to, duration, ease, [](Node& n) { return n.opacity; },
        [](Node& n, float v) { n.opacity = v; });
}

Tween Tween::ColorTo(Graphic& target, Color to, float duration, Ease ease) {
    return Make(
        target, to, duration, ease, [](Graphic& g) { return g.color; },
        [](Graphic& g, Color v) { g.color = v; });
}

Tween Tween::Fade(Graphic& target, float alpha, float duration, Ease ease) {
    return Make(
        target, alpha, duration, ease, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, float v) { g.color.a = v; });
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

bool Tween::Advance(float deltaSeconds) {
    if (!apply_) {
        // An empty applier, which Make's Begin gives when the target is already gone, ends the
        // tween without running onComplete_.
        apply_ = begin_ ? begin_() : Applier{};
        if (!apply_) return false;
    }
    elapsed_ += deltaSeconds;
    // With a duration of 2 and 0.5 elapsed, t is 0.25. A step past the end is cut to 1, and a
    // duration of zero or less gives 1 at once without dividing.
    float t = duration_ <= 0.0f ? 1.0f : static_cast<float>(std::min(1.0, elapsed_ / duration_));
    if (!apply_(Evaluate(ease_, t))) return false;
    if (t < 1.0f) return true;
    if (onComplete_) onComplete_();
    return false;
}

}  // namespace Orvane
