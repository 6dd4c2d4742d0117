/*
 * Dresses the figure by using one wearable index per kind to look up a picture and a position.
 * Start applies the indexes PetItem has stored, and UpdateItem applies a later change to the
 * images only, so the caller must store the new index itself.
 */
#include "rewards/Pet.h"

#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

// Shows picture `index` of the list at its own size and position, or `empty`
// (keeping the image's size and place) for an index the lists do not cover.
void Wear(Image* image, const std::vector<std::string>& pictures, const std::vector<Vector2>& positions,
          int index, const std::string& empty, Vector2 size) {
    if (!image) return;
    const auto at = static_cast<std::size_t>(index);
    // An index must be covered by both lists: with three pictures but two positions, index 2 shows
    // the empty picture. A negative index means nothing is worn and is not logged.
    if (index < 0 || at >= pictures.size() || at >= positions.size()) {
        if (index >= 0) Log("Pet: no picture for wearable " + std::to_string(index));
        image->picture = empty;
        return;
    }
    image->picture = pictures[at];
    Node& node = image->GetNode();
    node.anchoredPosition = positions[at];
    node.SetSize(size);
}

}  // namespace

void Pet::Start() {
    UpdateItem(PetItem::PetItemType::Hat, PetItem::GetEquippedIndex(PetItem::PetItemType::Hat));
    UpdateItem(PetItem::PetItemType::Shawl, PetItem::GetEquippedIndex(PetItem::PetItemType::Shawl));
    UpdateItem(PetItem::PetItemType::Gloves, PetItem::GetEquippedIndex(PetItem::PetItemType::Gloves));
}

void Pet::UpdateItem(PetItem::PetItemType type, int index) {
    switch (type) {
        case PetItem::PetItemType::Hat: Wear(hat.Get(), hats, hatPositions, index, empty, hatSize); break;
        case PetItem::PetItemType::Shawl:
            Wear(shawl.Get(), shawls, shawlPositions, index, empty, shawlSize);
            break;
        case PetItem::PetItemType::Gloves:
            // Both gloves share one index but use separate lists, so a gap in one list blanks that
            // glove alone.
            Wear(glove1.Get(), gloves1, glove1Postions, index, empty, gloveSize);
            Wear(glove2.Get(), gloves2, glove2Postions, index, empty, gloveSize);
            break;
    }
}

// Only the image references need remapping to the copy's own nodes; pictures and positions are
// plain values.
void Pet::RemapReferences(const CloneMap& map) {
    map.Remap(hat);
    map.Remap(shawl);
    map.Remap(glove1);
    map.Remap(glove2);
}

void Pet::Describe(nlohmann::json& state) const {
    // Reports the stored indexes, not the pictures currently on the images.
    state["hat"] = PetItem::GetEquippedIndex(PetItem::PetItemType::Hat);
    state["shawl"] = PetItem::GetEquippedIndex(PetItem::PetItemType::Shawl);
    state["gloves"] = PetItem::GetEquippedIndex(PetItem::PetItemType::Gloves);
}

}  // namespace Orvane
