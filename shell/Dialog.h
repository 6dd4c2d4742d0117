#pragma once

#include "platform/core/Multicast.h"
#include "platform/core/Ref.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/RoutineHandle.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "shell/DialogType.h"

#include <string>

namespace Orvane {

// Base of every pop-up. A dialog object is an inactive copy of its template
// until Show; it animates in ("show" trigger), dims the screen with its
// overlay, closes on the back key when enableEscape is set, animates out
// ("hide" trigger) and destroys itself when that animation ends. The
// animation ends arrive through a DialogAnimationEvent on the animated child.
class Dialog : public Cloneable<Dialog> {
public:
    static constexpr float OVERLAY_ALPHA = 0.7f;
    static constexpr float OVERLAY_IN_SECONDS = 0.35f;
    static constexpr float OVERLAY_OUT_SECONDS = 0.25f;
    static constexpr const char* SHOW_TRIGGER = "show";
    static constexpr const char* HIDE_TRIGGER = "hide";

    // Scene data. Without an animator (none set and none on this node) the
    // show and close complete at once; without an overlay nothing dims.
    Ref<Animator> anim;
    Ref<Image> overlay;
    // The close (x) control, bound to CloseClick; optional.
    Ref<Button> closeButton;
    bool enableEscape = true;

    Multicast<Dialog&> onDialogOpened;
    Multicast<Dialog&> onDialogClosed;
    DialogType dialogType = DialogType::YesNo;  // set by DialogController::GetDialog
    bool isShowing = false;

    virtual void Show();
    virtual void OnShowComplete();
    // Animates out; from here on its buttons take no presses.
    virtual void Close();
    virtual void OnCloseComplete();
    // Hidden at once, without animation or callbacks, and kept alive.
    void Hide();
    // What a close control does: the click, then Close.
    void CloseClick();
    bool IsShowing() const { return isShowing; }

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Update(float deltaSeconds) override;
    void FadeOverlay(float alpha, float seconds);
    static void PlayClick();

private:
    RoutineHandle overlayFade_;
};

}  // namespace Orvane
