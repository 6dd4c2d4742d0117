#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "rewards/Pet.h"
#include "rewards/TabBehaviour.h"

namespace Orvane {

// The dress-up shop: a tab per kind of wearable, each holding its PetItem
// entries, and the pet wearing what is on.
class ItemShop : public Cloneable<ItemShop, TabBehaviour> {
public:
    static inline Ref<ItemShop> instance;

    // Scene data: the containers of the entries of each kind, and the shop's pet.
    Ref<Node> hat;
    Ref<Node> shawl;
    Ref<Node> gloves;
    Ref<Pet> pet;

    // Every entry of the hats, then the shawls, then the gloves shows its state again.
    void UpdateItems();

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Orvane
