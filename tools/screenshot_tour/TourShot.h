#pragma once

#include "platform/core/Vector2.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvane {

class Stage;

// One picture of the tour: a scene, what to do on it once loaded (open a
// dialog, show a notice), and how long to let it settle before the picture.
struct TourShot {
    TourShot(std::string shotName, int scene, std::function<void(Stage&)> prepareScene = {},
             float settle = 1.0f)
        : name(std::move(shotName)),
          sceneIndex(scene),
          prepare(std::move(prepareScene)),
          settleSeconds(settle) {}
    // Adds the second step.
    TourShot Then(std::function<void(Stage&)> step, float seconds) && {
        then = std::move(step);
        thenSeconds = seconds;
        return std::move(*this);
    }

    // The phone the touch targets are checked on (CSS pixels of a 390x844 phone).
    static constexpr Vector2 PHONE{390.0f, 844.0f};

    std::string name;
    int sceneIndex = 0;
    std::function<void(Stage&)> prepare;  // may be empty
    float settleSeconds = 1.0f;
    // A second step once the first has settled (a check after an answer), and its settling time.
    std::function<void(Stage&)> then;  // may be empty
    float thenSeconds = 0.0f;

    // Every screen and dialog that exists, in tour order. New screens add
    // their entries here.
    static std::vector<TourShot> All();
};

}  // namespace Orvane
