#include "shell/Dialog.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"
#include "shell/Sound.h"

#include <nlohmann/json.hpp>

namespace Orvane {

void Dialog::Awake() {
    if (!anim) anim = GetComponent<Animator>();
    if (closeButton) closeButton->onClick = [this] { CloseClick(); };
}

void Dialog::Show() {
    GetNode().SetActive(true);
    isShowing = true;
    if (anim)
        anim->SetTrigger(SHOW_TRIGGER);
    else
        OnShowComplete();
    onDialogOpened.Invoke(*this);
    if (overlay) {
        overlay->color = {0.0f, 0.0f, 0.0f, 0.0f};
        FadeOverlay(OVERLAY_ALPHA, OVERLAY_IN_SECONDS);
    }
}

void Dialog::OnShowComplete() {}

// A closing dialog takes no more presses: a second tap on an answer during
// the hide animation would run its listener again.
void Dialog::Close() {
    if (!isShowing) return;
    for (Button* button : GetNode().GetComponentsInChildren<Button>()) button->interactable = false;
    if (anim)
        anim->SetTrigger(HIDE_TRIGGER);
    else
        OnCloseComplete();
    if (overlay) FadeOverlay(0.0f, OVERLAY_OUT_SECONDS);
}

// The callbacks come before the destruction so that a stacked dialog can come
// back and an opener can act while this one is still there to look at.
void Dialog::OnCloseComplete() {
    isShowing = false;
    onDialogClosed.Invoke(*this);
    Destroy(GetNode());
}

void Dialog::Hide() {
    isShowing = false;
    GetNode().SetActive(false);
}

void Dialog::CloseClick() {
    PlayClick();
    Close();
}

void Dialog::Update(float) {
    const Stage* stage = GetStage();
    if (enableEscape && stage && stage->GetKeyDown(KeyEvent::Key::Back)) Close();
}

void Dialog::FadeOverlay(float alpha, float seconds) {
    if (!overlay) return;
    overlayFade_.Cancel();
    overlayFade_ = StartTween(Tween::Fade(*overlay, alpha, seconds, Ease::OutSine));
}

void Dialog::PlayClick() {
    if (Sound* sound = Sound::instance.Get()) sound->PlayButton(Sound::Button::Default);
}

void Dialog::Describe(nlohmann::json& state) const {
    state["dialogType"] = static_cast<int>(dialogType);
    state["isShowing"] = isShowing;
    state["enableEscape"] = enableEscape;
}

void Dialog::RemapReferences(const CloneMap& map) {
    map.Remap(anim);
    map.Remap(overlay);
    map.Remap(closeButton);
}

}  // namespace Orvane
