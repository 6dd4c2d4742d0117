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
// dropped.
class ScreenFader final : public Cloneable<ScreenFader> {
public:
    static constexpr float DURATION = 0.25f;
    static inline Ref<ScreenFader> instance;

    // Scene data: the animator with the triggers "fade_out" and "fade_in", and
    // the full-screen cover that blocks input while it is active.
    Ref<Animator> animator;
    Ref<Node> cover;

    void GotoScene(int sceneIndex);
    void FadeOut(std::function<void()> onComplete = {});
    void FadeIn(std::function<void()> onComplete = {});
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
};

}  // namespace Orvane
