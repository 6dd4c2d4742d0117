#pragma once

#include "platform/Vector2.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

class Stage;

// One picture of the tour: a scene, what to do on it once loaded (open a
// dialog, show a notice), and how long to let it settle before the picture.
struct TourShot {
    // The phone the touch targets are checked on (CSS pixels of a 390x844 phone).
    static constexpr Vector2 PHONE{390.0f, 844.0f};

    std::string name;
    int sceneIndex = 0;
    std::function<void(Stage&)> prepare;  // may be empty
    float settleSeconds = 1.0f;

    // Every screen and dialog that exists, in tour order. New screens add
    // their entries here.
    static std::vector<TourShot> All();
};

}  // namespace Orvane
