#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Node.h"
#include "shell/ReadAloudButton.h"

#include <string>

namespace Orvane {

// A clear pressable patch over a picture (a task's icon, a shop item) that
// reads its texts aloud when tapped; at least a finger's size.
ReadAloudButton& AddSpeakArea(Node& parent, std::string name, Vector2 position, Vector2 size);

}  // namespace Orvane
