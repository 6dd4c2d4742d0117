/*
 * Builds clips track by track. Each typed method folds its two end values and a property setter
 * into one closure over a node and a progress, so whoever plays a track needs to know neither the
 * value type nor the property. The methods return the clip itself, which lets calls chain.
 */
#include "platform/scene/AnimatorClip.h"

#include "platform/core/Lerp.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace Orvane {
namespace {

// The lambda captures by value, so a track keeps its own end values after the builder call
// returns. ease is only stored beside the closure: apply interpolates with the progress it is
// given.
template <class Value, class Set>
AnimatorClip::Track MakeTrack(Value from, Value to, float duration, Ease ease, std::string targetPath,
                              float delay, Set set) {
    return {std::move(targetPath), delay, duration, ease,
            [=](Node& target, float progress) { set(target, Lerp(from, to, progress)); }};
}

}  // namespace

// Delays count towards the end: a track of 1 s delayed by 0.5 s next to an undelayed one of 1.2 s
// gives 1.5. No tracks give 0.
float AnimatorClip::Length() const {
    float length = 0.0f;
    for (const Track& track : tracks) length = std::max(length, track.delay + track.duration);
    return length;
}

AnimatorClip& AnimatorClip::Scale(Vector2 from, Vector2 to, float duration, Ease ease, std::string targetPath,
                                  float delay) {
    return Add(MakeTrack(from, to, duration, ease, std::move(targetPath), delay,
                         [](Node& n, Vector2 v) { n.localScale = v; }));
}

AnimatorClip& AnimatorClip::Opacity(float from, float to, float duration, Ease ease, std::string targetPath,
                                    float delay) {
    return Add(MakeTrack(from, to, duration, ease, std::move(targetPath), delay,
                         [](Node& n, float v) { n.opacity = v; }));
}

AnimatorClip& AnimatorClip::Position(Vector2 from, Vector2 to, float duration, Ease ease,
                                     std::string targetPath, float delay) {
    return Add(MakeTrack(from, to, duration, ease, std::move(targetPath), delay,
                         [](Node& n, Vector2 v) { n.anchoredPosition = v; }));
}

AnimatorClip& AnimatorClip::Add(Track track) {
    tracks.push_back(std::move(track));
    return *this;
}

}  // namespace Orvane
