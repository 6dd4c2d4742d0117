#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"

namespace Orvane {

// The persistent root object: made by the first scene controller that finds
// none and kept across scene changes; services that must outlive a scene (the
// screen fader, the players) live under it. A later copy destroys itself.
class GameMaster final : public Cloneable<GameMaster> {
public:
    static inline Ref<GameMaster> instance;

protected:
    void Awake() override;
};

}  // namespace Orvane
