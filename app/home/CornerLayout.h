#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/ColumnFlowLayout.h"

namespace Orvane {

// Keeps the home screen's floating gift and video buttons and the pet off the
// map's tiles. Where the screen leaves a lane beside the map's column (a
// tablet, a window) they stand in it at the lower right, the pet above the
// buttons; where it does not (a phone held upright) they sit on a strip along
// the bottom, the buttons side by side at its right and the pet at its left,
// and the map ends above the strip (the header layout reserves it).
class CornerLayout final : public Cloneable<CornerLayout> {
public:
    static constexpr float PET_WIDTH = 112.0f;

    // Scene data: the buttons' and the pet's nodes (anchored at the screen's
    // bottom), the strip, and the map's column.
    Ref<Node> gift;
    Ref<Node> video;
    Ref<Node> pet;
    Ref<Node> strip;
    Ref<ColumnFlowLayout> column;

    static float StripHeight();
    // No lane beside a single column: the strip is in use.
    bool Docked() const;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(gift);
        map.Remap(video);
        map.Remap(pet);
        map.Remap(strip);
        map.Remap(column);
    }

protected:
    void LateUpdate(float deltaSeconds) override;
};

}  // namespace Orvane
