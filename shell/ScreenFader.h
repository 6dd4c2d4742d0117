#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"

#include <functional>

namespace Orvane {

// Covers the screen while one scene is swapped for the next. It lives under the
// persistent root because it must fade the new scene in. States: "Idle" (no
// fade) -> fading out (cover on) -> "ScreenFader_Out" (covered; the scene
// loads) -> fading in -> "Idle". A scene change asked for while a fade runs is
// dropped. A scene that needs packaged resources still arriving
// (ResourceReader::Arriving) loads once they are in, the screen covered till
// then with `loading` shown on the cover.
class ScreenFader final : public Cloneable<ScreenFader> {
public:
    static constexpr float DURATION = 0.25f;
    // How often a covered screen looks whether the resources have arrived.
    static constexpr float ARRIVAL_POLL_SECONDS = 0.1f;
    static inline Ref<ScreenFader> instance;

    // Scene data: the animator with the triggers "fade_out" and "fade_in", and
    // the full-screen cover that blocks input while it is active.
    Ref<Animator> animator;
    Ref<Node> cover;
    // Shown on the cover while the next screen waits for its resources.
    Ref<Node> loading;

    // With `awaitResources`, the scene reads resources that may still be arriving: it
    // loads only once they are in.
    void GotoScene(int sceneIndex, bool awaitResources = false);
    void FadeOut(std::function<void()> onComplete = {});
    void FadeIn(std::function<void()> onComplete = {});
    // Runs `then` once the packaged resources have all arrived: at once when they
    // have, else after a fade out, with `loading` shown, and a fade back in.
    void WhenArrived(std::function<void()> then);
    // No fade running: the animator is in "Idle" (without an animator: the
    // cover is off).
    bool IsIdle() const;

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded();
    // Covered: polls until the resources are in, then runs `then`.
    void AwaitArrival(std::function<void()> then);
};

}  // namespace Orvane
