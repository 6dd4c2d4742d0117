#pragma once

#include "platform/core/Multicast.h"
#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

#include <string>

namespace Orvane {

// One wearable in the dress-up shop: its price and buy button until it is
// owned, then its equip button ("Equip", or "Equipped" while worn). While the
// balance falls short of the price, the buy button looks faded (it still takes
// the press, which buys nothing) and a label says how many rubies are missing.
// Ownership and the worn index of each kind are kept in the preferences store.
class PetItem : public Cloneable<PetItem> {
public:
    enum class PetItemType { Hat = 0, Shawl = 1, Gloves = 2 };
    static constexpr int NOT_EQUIPPED = -1;

    static const char* TypeName(PetItemType type);
    static bool IsOwned(PetItemType type, int index);
    static void SetOwned(PetItemType type, int index);
    static int GetEquippedIndex(PetItemType type);
    static void SetEquippedIndex(PetItemType type, int index);
    // Raised after SetEquippedIndex, so that every pet on screen (the shop's,
    // the home screen's) wears the same.
    static Multicast<>& onEquipChanged();

    // Scene data.
    PetItemType type = PetItemType::Hat;
    int index = 0;  // in the pet's picture lists of this kind
    int price = 0;  // rubies
    Ref<Button> buyBtn;
    Ref<Button> equipBtn;
    Ref<Text> equipText;
    Ref<Text> priceText;
    Ref<Text> missingText;  // optional

    bool Owned() const { return IsOwned(type, index); }
    // Rubies still needed to buy it: 0 once owned or affordable.
    int Missing() const;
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
