#include "shell/ScreenFader.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"
#include "shell/ShellSceneLoader.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void ScreenFader::Awake() {
    instance = *this;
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

void ScreenFader::GotoScene(int sceneIndex) {
    if (!IsIdle()) return;
    FadeOut([this, sceneIndex] {
        if (Stage* stage = GetStage()) stage->LoadScene(sceneIndex);
    });
}

void ScreenFader::FadeOut(std::function<void()> onComplete) {
    if (animator) animator->SetTrigger("fade_out");
    if (cover) cover->SetActive(true);
    Schedule(DURATION, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ScreenFader::FadeIn(std::function<void()> onComplete) {
    if (animator) animator->SetTrigger("fade_in");
    Schedule(DURATION, [this, onComplete = std::move(onComplete)] {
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
}

}  // namespace Orvane
