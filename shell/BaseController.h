#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "shell/Music.h"

namespace Orvane {

// Base of the scene controllers. When created it makes the persistent root
// from its template if none exists yet; when the scene starts it asks the
// music player for the scene's track. Derived controllers that override Awake
// or Start call these first.
class BaseController : public Component {
public:
    Ref<const Node> gameMaster;  // template of the persistent root (GameMaster)
    Music::Type music = Music::Type::None;
    float musicVolume = 1.0f;

protected:
    void Awake() override;
    void Start() override;
    // The application was paused (true) or resumed; nothing to do here.
    virtual void OnApplicationPause(bool paused);
};

}  // namespace Orvane
