#pragma once

#include "platform/core/Vector2.h"
#include "rewards/Pet.h"

#include <string>

namespace Orvane {

// The pet figure, wearing what the learner put on: the body with one image
// per wearable kind (two for the gloves), placed where the pictures' 400x440
// canvas puts them, at any width. Every place that shows the pet builds it
// here: the shop, the home screen and the reward clip.
class PetFigure {
public:
    static constexpr Vector2 CANVAS{400.0f, 440.0f};  // what the pet's pictures are drawn on

    PetFigure() = delete;
    // A figure `width` wide centred at `at` in `parent`; its Pet component
    // puts the worn wearables on when it starts and whenever one is put on.
    static Pet& Build(Node& parent, std::string name, float width, Vector2 at);
};

}  // namespace Orvane
