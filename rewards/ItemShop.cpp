/*
 * Publishes the shop as a shared instance and lets callers refresh the state shown by its entries,
 * one container after another.
 */
#include "rewards/ItemShop.h"

#include "platform/scene/CloneMap.h"
#include "rewards/PetItem.h"

namespace Orvane {
namespace {

// Looks at direct children only. A container that is not set is skipped, as are children without a
// PetItem.
void UpdateEntries(Node* container) {
    if (!container) return;
    for (const auto& child : container->Children())
        if (PetItem* item = child->GetComponent<PetItem>()) item->UpdateState();
}

}  // namespace

void ItemShop::Awake() { instance = *this; }

void ItemShop::UpdateItems() {
    UpdateEntries(hat.Get());
    UpdateEntries(shawl.Get());
    UpdateEntries(gloves.Get());
}

void ItemShop::RemapReferences(const CloneMap& map) {
    TabBehaviour::RemapReferences(map);
    map.Remap(hat);
    map.Remap(shawl);
    map.Remap(gloves);
    map.Remap(pet);
}

}  // namespace Orvane
