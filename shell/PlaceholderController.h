#pragma once

#include "platform/scene/Cloneable.h"
#include "shell/BaseController.h"

namespace Orvane {

// The controller of a scene whose own controller is not built yet: the common
// start-up (persistent root, the scene's music) and nothing else.
class PlaceholderController final : public Cloneable<PlaceholderController, BaseController> {};

}  // namespace Orvane
