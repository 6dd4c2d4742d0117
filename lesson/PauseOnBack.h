#pragma once

#include "platform/scene/Cloneable.h"

namespace Orvane {

// In a lesson the back key (Escape, a phone's back gesture) pauses, as the
// pause button does, when no dialog takes it: the lesson never ends on it.
class PauseOnBack final : public Cloneable<PauseOnBack> {
protected:
    void Update(float deltaSeconds) override;
};

}  // namespace Orvane
