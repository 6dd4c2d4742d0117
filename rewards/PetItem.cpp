/*
 * Sells wearables for rubies and lets the learner put on the ones owned. Ownership is one stored
 * flag per item, while the worn item is one stored index per kind. BuyClick and EquipClick write
 * the store first and then refresh the shop, because UpdateState reads button states and labels
 * back from the store.
 */
#include "rewards/PetItem.h"

#include "course/CPlayerPrefs.h"
#include "platform/scene/CloneMap.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "rewards/CurrencyController.h"
#include "rewards/ItemShop.h"
#include "rewards/MyAchievements.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

std::string OwnedKey(PetItem::PetItemType type, int index) {
    // Hat 2 gives "owned_Hat_2". The kind's name and the index are part of the key, so changing
    // either would lose track of earlier purchases.
    return std::string("owned_") + PetItem::TypeName(type) + "_" + std::to_string(index);
}

std::string EquippedKey(PetItem::PetItemType type) {
    // There is one key per kind, so wearing another hat simply overwrites the previous index.
    return std::string("equipped_") + PetItem::TypeName(type);
}

}  // namespace

const char* PetItem::TypeName(PetItemType type) {
    switch (type) {
        case PetItemType::Hat: return "Hat";
        case PetItemType::Shawl: return "Shawl";
        case PetItemType::Gloves: return "Gloves";
    }
    return "";
}

bool PetItem::IsOwned(PetItemType type, int index) {
    return CPlayerPrefs::GetBool(OwnedKey(type, index), false);
}

void PetItem::SetOwned(PetItemType type, int index) {
    CPlayerPrefs::SetBool(OwnedKey(type, index), true);
    CPlayerPrefs::Save();
}

int PetItem::GetEquippedIndex(PetItemType type) {
    return CPlayerPrefs::GetInt(EquippedKey(type), NOT_EQUIPPED);
}

void PetItem::SetEquippedIndex(PetItemType type, int index) {
    CPlayerPrefs::SetInt(EquippedKey(type), index);
    CPlayerPrefs::Save();
}

void PetItem::Awake() {
    if (buyBtn) buyBtn->onClick = [this] { BuyClick(); };
    if (equipBtn) equipBtn->onClick = [this] { EquipClick(); };
}

void PetItem::UpdateState() {
    if (priceText) priceText->text = std::to_string(price);
    const bool owned = Owned();
    if (buyBtn) buyBtn->GetNode().SetActive(!owned);
    if (equipBtn) equipBtn->GetNode().SetActive(owned);
    // The equip button is hidden for an item not owned, so its label can wait.
    if (!owned) return;
    const bool worn = GetEquippedIndex(type) == index;
    if (equipText) equipText->text = worn ? "Equipped" : "Equip";
    if (equipBtn) equipBtn->interactable = !worn;
}

void PetItem::BuyClick() {
    // The debit comes first and decides the rest: when it is refused, no ownership, achievement
    // progress or purchase event follows.
    if (CurrencyController::DebitBalance(price)) {
        SetOwned(type, index);
        if (ItemShop::instance) ItemShop::instance->UpdateItems();
        MyAchievements::instance().Check(MyAchievements::TaskType::BuyItem, 1, false);
        Services::EventLog().LogEvent("Buy_Pet_Item", TypeName(type), index);
    }
    // Logged for every press, so a successful purchase records two events and a refused one only
    // this.
    Services::EventLog().LogEvent("Buy_Pet_Item_Click", TypeName(type), index);
}

void PetItem::EquipClick() {
    if (!Owned()) return;
    // Must precede the refresh, since UpdateState compares this stored index with the item's own
    // to choose "Equipped" or "Equip".
    SetEquippedIndex(type, index);
    if (ItemShop::instance) {
        ItemShop::instance->UpdateItems();
        if (ItemShop::instance->pet) ItemShop::instance->pet->UpdateItem(type, index);
    }
    Services::EventLog().LogEvent("Equip_Pet_Item", TypeName(type), index);
}

void PetItem::RemapReferences(const CloneMap& map) {
    map.Remap(buyBtn);
    map.Remap(equipBtn);
    map.Remap(equipText);
    map.Remap(priceText);
}

void PetItem::Describe(nlohmann::json& state) const {
    state["kind"] = TypeName(type);  // "type" names the component in a dump
    state["index"] = index;
    state["price"] = price;
    state["owned"] = Owned();
    // A stored index alone is not enough; the item must also be owned to count as equipped.
    state["equipped"] = Owned() && GetEquippedIndex(type) == index;
}

}  // namespace Orvane
