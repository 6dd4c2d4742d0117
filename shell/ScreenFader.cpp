/*
 * Runs a scene change as a chain of scheduled callbacks: fade out, poll for resources if asked to,
 * load the scene, and fade in once the stage reports it loaded and the animator stands covered.
 * The animator's state, or the cover when there is no animator, decides whether GotoScene may
 * begin. The stage's load handler captures this component, so it is set on enabling and cleared on
 * disabling.
 */
#include "shell/ScreenFader.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"
#include "platform/widgets/Text.h"
#include "shell/ShellSceneLoader.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void ScreenFader::Awake() {
    instance = *this;
    // Waking more than once does no harm here: the loader is a single static object that is merely
    // registered again.
    ShellSceneLoader::Install();
    if (!animator) animator = GetComponent<Animator>();
    if (!animator) Log("ScreenFader: no animator; the cover alone tells whether a fade runs");
}

void ScreenFader::OnEnable() {
    if (Stage* stage = GetStage()) stage->onSceneLoaded = [this](int) { OnSceneLoaded(); };
}

void ScreenFader::OnDisable() {
    if (Stage* stage = GetStage()) stage->onSceneLoaded = nullptr;
}

void ScreenFader::GotoScene(int sceneIndex, bool awaitResources) {
    if (!IsIdle()) return;
    FadeOut([this, sceneIndex, awaitResources] {
        auto load = [this, sceneIndex] {
            if (Stage* stage = GetStage()) stage->LoadScene(sceneIndex);
        };
        if (awaitResources) {
            AwaitArrival(load);
        } else {
            load();
        }
    });
}

void ScreenFader::WhenArrived(std::function<void()> then) {
    if (!Services::Resources().Arriving()) {
        then();
        return;
    }
    FadeOut([this, then = std::move(then)]() mutable {
        AwaitArrival([this, then = std::move(then)] {
            FadeIn();
            then();
        });
    });
}

// Reschedules itself, handing the callback along, until nothing is arriving. On that last pass the
// loading node is switched off before the callback runs, so it is gone when the next step starts.
void ScreenFader::AwaitArrival(std::function<void()> then) {
    const bool arriving = Services::Resources().Arriving();
    if (loading) {
        // In the language shown now: the fader outlives a change of language.
        if (Text* text = loading->GetComponent<Text>(); text && arriving) text->text = Tr("Loading…");
        loading->SetActive(arriving);
    }
    if (!arriving) {
        then();
        return;
    }
    Schedule(ARRIVAL_POLL_SECONDS,
             [this, then = std::move(then)]() mutable { AwaitArrival(std::move(then)); });
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    if (animator) animator->SetTrigger("fade_out");
    if (cover) cover->SetActive(true);
    // Timed by DURATION and not by the animator, so the callback is scheduled the same way with or
    // without one.
    Schedule(DURATION, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    if (animator) animator->SetTrigger("fade_in");
    Schedule(DURATION, [this, onComplete = std::move(onComplete)] {
        // The cover goes off only after the fade has had its time, so input stays blocked until
        // then.
        if (cover) cover->SetActive(false);
        if (onComplete) onComplete();
    });
}

bool ScreenFader::IsIdle() const {
    if (animator) return animator->IsInState("Idle");
    return !(cover && cover->ActiveSelf());
}

void ScreenFader::OnSceneLoaded() {
    if (animator && animator->IsInState("ScreenFader_Out")) FadeIn();
}

void ScreenFader::Describe(nlohmann::json& state) const { state["idle"] = IsIdle(); }

void ScreenFader::RemapReferences(const CloneMap& map) {
    map.Remap(animator);
    map.Remap(cover);
    map.Remap(loading);
}

}  // namespace Orvane
