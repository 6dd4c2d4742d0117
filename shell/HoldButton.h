#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/IPointerHandler.h"
#include "platform/widgets/Image.h"

#include <functional>

namespace Orvane {

// A button that must be held down: the ring fills while a finger stays on it,
// onHeld is raised once it has been held holdSeconds, and letting go sooner
// empties the ring again (nothing happens).
class HoldButton final : public Cloneable<HoldButton>, public IPointerHandler {
public:
    float holdSeconds = 3.0f;
    // Scene data: the ring whose fill shows the hold so far; optional.
    Ref<Image> ring;
    // Set by the owner when it wakes.
    std::function<void()> onHeld;

    bool IsHolding() const { return holding_; }
    float HeldSeconds() const { return held_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void Update(float deltaSeconds) override;

private:
    void Show();
    bool holding_ = false;
    float held_ = 0.0f;
};

}  // namespace Orvane
