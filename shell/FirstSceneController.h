#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"

namespace Orvane {

// The first scene's back-key rule: with no dialog on screen and nothing else
// of the scene taking the key, the back key asks "Leave?" (the app ends only
// on its Yes); a dialog on screen takes the key itself.
class FirstSceneController final : public Cloneable<FirstSceneController> {
public:
    static constexpr int FRAME_RATE = 60;
    static inline Ref<FirstSceneController> instance;

protected:
    void Awake() override;
    // After every Update, so that the scene's own use of the key (closing
    // the lesson list) comes first.
    void LateUpdate(float deltaSeconds) override;
};

}  // namespace Orvane
