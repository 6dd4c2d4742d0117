#pragma once

#include "platform/scene/Cloneable.h"

namespace Orvane {

// Places its node's active children, which are all one size, in centred rows
// of as many as its width holds, the rows centred in its height.
class TileRows final : public Cloneable<TileRows> {
public:
    float spacing = 24.0f;

protected:
    void LateUpdate(float deltaSeconds) override;
};

}  // namespace Orvane
