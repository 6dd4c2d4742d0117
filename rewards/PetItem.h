#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

#include <string>

namespace Orvane {

// One wearable in the dress-up shop: its price and buy button until it is
// owned, then its equip button ("Equip", or "Equipped" while worn). Ownership
// and the worn index of each kind are kept in the preferences store.
class PetItem : public Cloneable<PetItem> {
public:
    enum class PetItemType { Hat = 0, Shawl = 1, Gloves = 2 };
    static constexpr int NOT_EQUIPPED = -1;

    static const char* TypeName(PetItemType type);
    static bool IsOwned(PetItemType type, int index);
    static void SetOwned(PetItemType type, int index);
    static int GetEquippedIndex(PetItemType type);
    static void SetEquippedIndex(PetItemType type, int index);

    // Scene data.
    PetItemType type = PetItemType::Hat;
    int index = 0;  // in the pet's picture lists of this kind
    int price = 0;  // rubies
    Ref<Button> buyBtn;
    Ref<Button> equipBtn;
    Ref<Text> equipText;
    Ref<Text> priceText;

    bool Owned() const { return IsOwned(type, index); }
    void UpdateState();
    // Buys with enough rubies; with too few nothing changes and nothing is shown.
    void BuyClick();
    // Puts an owned wearable on, in place of the one of its kind worn so far.
    void EquipClick();

    void RemapReferences(const CloneMap& map) override;
    void Describe(nlohmann::json& state) const override;

protected:
    void Awake() override;
    void Start() override { UpdateState(); }
};

}  // namespace Orvane
