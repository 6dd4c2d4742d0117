#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/scene/IPointerHandler.h"
#include "platform/widgets/Image.h"

#include <functional>
#include <string>

namespace Orvane {

// Calls onClick when clicked while interactable. Its look follows its state on
// targetGraphic (the Image on its node unless set): a tint on top of the image's
// colour, or pictures. With PictureSwap the button owns the image's picture: change
// normalPicture (taken from the image when the button wakes, if empty), not the image.
class Button : public Cloneable<Button>, public IPointerHandler {
public:
    enum class Transition { None, ColorTint, PictureSwap };
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Image> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string normalPicture, pressedPicture, disabledPicture;  // empty: the normal picture
    std::function<void()> onClick;

    State CurrentState() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void LateUpdate(float deltaSeconds) override;

private:
    void ApplyLook();
    bool pressed_ = false;
};

}  // namespace Orvane
