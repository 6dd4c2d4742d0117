#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ease.h"
#include "platform/core/Vector2.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

class Node;

// What an animator state plays: tracks that drive a property of a node (the
// animator's own node, or a descendant by path) from one value to another.
struct AnimatorClip {
    struct Track {
        std::string targetPath;  // "" is the animator's node
        float delay = 0.0f;
        float duration = 0.0f;
        Ease ease = Ease::Linear;
        std::function<void(Node& target, float progress)> apply;
    };

    std::vector<Track> tracks;
    bool loop = false;

    float Length() const;

    AnimatorClip& Scale(Vector2 from, Vector2 to, float duration, Ease ease = Ease::Linear,
                        std::string targetPath = {}, float delay = 0.0f);
    AnimatorClip& Opacity(float from, float to, float duration, Ease ease = Ease::Linear,
                          std::string targetPath = {}, float delay = 0.0f);
    AnimatorClip& Position(Vector2 from, Vector2 to, float duration, Ease ease = Ease::Linear,
                           std::string targetPath = {}, float delay = 0.0f);
    AnimatorClip& Add(Track track);
};

}  // namespace Orvane
