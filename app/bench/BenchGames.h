#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Orvane {

class BoxTemplates;

// The four single-stroke recognisers of the bench, one mode each: a writing pad
// that reads the pointer every frame, the actions the mode has, and a note
// that the reports go to the log. Every mode starts hidden.
class BenchGames {
public:
    BenchGames() = delete;

    static constexpr float PAD_SIZE = 360.0f;

    // One node per game, in order MathGame1 ... MathGame4, under `canvas` at `topLeft`.
    static std::vector<Node*> Add(Node& canvas, const BoxTemplates& templates, Vector2 topLeft);
};

}  // namespace Orvane
