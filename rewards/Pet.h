#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Image.h"
#include "rewards/PetItem.h"

#include <string>
#include <vector>

namespace Orvane {

// The pet figure with the wearables it has on: one hat, one shawl and a pair
// of gloves (two images), each placed at its own position on the figure.
class Pet : public Cloneable<Pet> {
public:
    // Scene data: the worn images, and per kind the pictures and positions by
    // wearable index (glove pair i is gloves1[i] and gloves2[i]).
    Ref<Image> hat;
    Ref<Image> shawl;
    Ref<Image> glove1;
    Ref<Image> glove2;
    std::vector<std::string> hats, shawls, gloves1, gloves2;
    std::vector<Vector2> hatPositions, shawlPositions, glove1Postions, glove2Postions;
    std::string empty;  // shown for a kind nothing of which is worn
    // The pictures' own sizes, one per kind (every wearable of a kind is drawn on the same canvas).
    Vector2 hatSize, shawlSize, gloveSize;

    // Puts wearable `index` of the kind on, or shows `empty` for −1.
    void UpdateItem(PetItem::PetItemType type, int index);

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Start() override;
};

}  // namespace Orvane
