#pragma once

#include "platform/scene/Node.h"

#include <array>
#include <memory>

namespace Orvane {

// The dress-up shop's template "PetShopDialog": the pet wearing what is on,
// the tabs "HatsTab", "ShawlsTab", "GlovesTab", and per kind six entries
// "Hat_0" ... "Gloves_5", each with its buy button "Hat_0_Buy" (the price on
// its label) or, once owned, its equip button "Hat_0_Equip" ("Equip" or
// "Equipped"); "CloseButton".
class PetShopDialog {
public:
    static constexpr int WEARABLES = 6;  // of each kind
    // Rubies per wearable, cheapest first; docs/pet-shop.md explains the figures.
    static constexpr std::array<int, WEARABLES> HAT_PRICES{30, 45, 60, 80, 100, 150};
    static constexpr std::array<int, WEARABLES> SHAWL_PRICES{25, 40, 55, 75, 95, 140};
    static constexpr std::array<int, WEARABLES> GLOVE_PRICES{20, 35, 50, 70, 90, 130};

    PetShopDialog() = delete;
    static std::unique_ptr<Node> Build();
};

}  // namespace Orvane
