#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "shell/BaseController.h"

#include <string>
#include <vector>

namespace Orvane {

// The picker scene: one big tile per learner, their picture over their name;
// a press makes that learner the current one and opens their home screen.
// The app opens on it when two or more learners play on the device; the home
// screen's learner chip comes back to it.
class PickerController final : public Cloneable<PickerController, BaseController> {
public:
    struct Tile {
        Ref<Button> button;
        std::string learnerId;
    };
    // Scene data.
    std::vector<Tile> tiles;

    // Whether the app starts on the picker: two or more learners.
    static bool IsWanted();
    void Pick(const std::string& learnerId);

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
