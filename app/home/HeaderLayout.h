#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"

namespace Orvane {

// Keeps the home screen's header in one row where the counters and the buttons
// fit side by side, and puts the counters on a second row on a narrow screen
// (a phone held upright); the map below starts under whichever height results.
class HeaderLayout final : public Cloneable<HeaderLayout> {
public:
    static constexpr float ONE_ROW = 136.0f;

    Ref<Node> counters;  // a row at the header's top left
    Ref<Node> buttons;   // a row at the screen's top right
    Ref<Node> map;       // fills the screen under the header

    float Height() const;

    void RemapReferences(const CloneMap& map_) override {
        map_.Remap(counters);
        map_.Remap(buttons);
        map_.Remap(map);
    }

protected:
    void LateUpdate(float deltaSeconds) override;

private:
    bool TwoRows() const;
};

}  // namespace Orvane
