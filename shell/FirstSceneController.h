#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"

namespace Orvane {

// The first scene's back-key rule: with no dialog current the back key ends
// the app; otherwise the dialog takes the key and closes.
class FirstSceneController final : public Cloneable<FirstSceneController> {
public:
    static constexpr int FRAME_RATE = 60;
    static inline Ref<FirstSceneController> instance;

protected:
    void Awake() override;
    void Update(float deltaSeconds) override;
};

}  // namespace Orvane
