/*
 * Exercises buying and wearing pet items by calling the click methods on a hand-built shop.
 * BuyClick takes the price from the balance and records ownership; EquipClick accepts only owned
 * items, stores the index worn for that type, and updates the entries and the pet's pictures. The
 * entries reach the shop through the static ItemShop::instance, so the fixture sets it before any
 * click and clears it at the end. Ownership and the worn index live in preferences, apart from the
 * entries that show them.
 */
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/ScopedServices.h"
#include "platform/services/Services.h"
#include "rewards/CurrencyController.h"
#include "rewards/ItemShop.h"
#include "rewards/MyAchievements.h"
#include "rewards/PetItem.h"
#include "tests/course/PrefsTestServices.h"

namespace Orvane {
namespace {

using Type = PetItem::PetItemType;

// A shop of three hats (prices 10, 20, 30) and two glove pairs (15 each) on a
// pet with pictures for each; nothing runs on a stage, the clicks are called.
class PetShopTest : public PrefsTestServices {
protected:
    PetShopTest() {
        shop = &root.AddComponent<ItemShop>();
        // Shared by the whole process, so the destructor empties it before the next test builds
        // its own shop.
        ItemShop::instance = *shop;
        shop->hat = root.CreateChild("Hats");
        shop->shawl = root.CreateChild("Shawls");
        shop->gloves = root.CreateChild("Gloves");
        // Prices follow the index: 10 * (0 + 1) = 10, then 20 and 30.
        for (int i = 0; i < 3; ++i) hats.push_back(&AddEntry(*shop->hat, Type::Hat, i, 10 * (i + 1)));
        for (int i = 0; i < 2; ++i) gloves.push_back(&AddEntry(*shop->gloves, Type::Gloves, i, 15));
        Node& figure = root.CreateChild("Pet");
        pet = &figure.AddComponent<Pet>();
        pet->hat = figure.CreateChild("Hat").AddComponent<Image>();
        pet->shawl = figure.CreateChild("Shawl").AddComponent<Image>();
        pet->glove1 = figure.CreateChild("Glove1").AddComponent<Image>();
        pet->glove2 = figure.CreateChild("Glove2").AddComponent<Image>();
        // Pictures and positions are looked up by the item's index, so these lists need an entry
        // for each hat and, below, one per hand for each glove pair.
        pet->hats = {"hat_0", "hat_1", "hat_2"};
        pet->hatPositions = {{0, 200}, {0, 210}, {0, 220}};
        pet->gloves1 = {"glove_left_0", "glove_left_1"};
        pet->gloves2 = {"glove_right_0", "glove_right_1"};
        pet->glove1Postions = {{-140, -100}, {-142, -100}};
        pet->glove2Postions = {{140, -100}, {142, -100}};
        pet->hatSize = {220, 150};
        pet->gloveSize = {90, 90};
        pet->empty = "empty";
        shop->pet = *pet;
        // Comes last, as the entries and the pet must be in place. It brings the buttons and price
        // texts to their first state, which no frame does for a tree outside a stage.
        shop->UpdateItems();
    }
    ~PetShopTest() override { ItemShop::instance = Ref<ItemShop>(); }

    // The entry's node belongs to the list, so the reference stays good as long as the shop's tree
    // does.
    PetItem& AddEntry(Node& list, Type type, int index, int price) {
        Node& entry = list.CreateChild("Entry" + std::to_string(index));
        PetItem& item = entry.AddComponent<PetItem>();
        item.type = type;
        item.index = index;
        item.price = price;
        item.buyBtn = entry.CreateChild("Buy").AddComponent<Button>();
        item.equipBtn = entry.CreateChild("Equip").AddComponent<Button>();
        item.equipText = entry.CreateChild("EquipText").AddComponent<Text>();
        item.priceText = entry.CreateChild("Price").AddComponent<Text>();
        return item;
    }

    // Checks both buttons, since an entry should offer one or the other. With both showing, or
    // neither, it is not buyable.
    static bool Buyable(const PetItem& item) {
        return item.buyBtn->GetNode().ActiveSelf() && !item.equipBtn->GetNode().ActiveSelf();
    }

    static Services::Set WithEventLog(Analytics& log) {
        Services::Set set = Services::Current();
        set.analytics = &log;
        return set;
    }

    // Declared before the scope that points to it, and so destroyed after it.
    RecordingAnalytics eventLog;
    ScopedServices withEventLog{WithEventLog(eventLog)};
    Node root{"Shop"};
    ItemShop* shop = nullptr;
    Pet* pet = nullptr;
    std::vector<PetItem*> hats;
    std::vector<PetItem*> gloves;
};

TEST_F(PetShopTest, AFreshInstallOffersEverythingAndTheFigureWearsNothing) {
    for (const PetItem* item : hats) EXPECT_TRUE(Buyable(*item));
    EXPECT_EQ(hats[2]->priceText->text, "30");
    // With nothing worn the index is NOT_EQUIPPED, which must lead to the empty picture and not to
    // a lookup in the lists.
    pet->UpdateItem(Type::Hat, PetItem::GetEquippedIndex(Type::Hat));
    pet->UpdateItem(Type::Gloves, PetItem::GetEquippedIndex(Type::Gloves));
    EXPECT_EQ(pet->hat->picture, "empty");
    EXPECT_EQ(pet->glove1->picture, "empty");
    EXPECT_EQ(pet->glove2->picture, "empty");
}

TEST_F(PetShopTest, BuyingNeedsTheWholePriceAndLeavesTheRest) {
    // One less than the price of 30: the click must change neither the ownership nor the balance.
    CurrencyController::SetBalance(29);
    hats[2]->BuyClick();
    EXPECT_TRUE(Buyable(*hats[2])) << "one ruby short buys nothing";
    EXPECT_EQ(CurrencyController::GetBalance(), 29);

    CurrencyController::SetBalance(30);
    hats[2]->BuyClick();
    EXPECT_FALSE(Buyable(*hats[2]));
    EXPECT_TRUE(PetItem::IsOwned(Type::Hat, 2));
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(hats[2]->equipText->text, "Equip") << "bought, not yet worn";
    EXPECT_EQ(PetItem::GetEquippedIndex(Type::Hat), PetItem::NOT_EQUIPPED);

    std::vector<std::string> names;
    for (const AnalyticsEvent& event : eventLog.Events()) names.push_back(event.name);
    // The click event counts attempts, the refused one included; the purchase event counts only
    // the one that was paid for.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Buy_Pet_Item_Click"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Buy_Pet_Item"), 1);
}

TEST_F(PetShopTest, EquippingMarksTheWornOneAndDressesThePet) {
    // Enough for both hats, 10 + 30, so the refusal of hats[1] below comes from ownership and not
    // from money.
    CurrencyController::SetBalance(100);
    hats[0]->BuyClick();
    hats[2]->BuyClick();
    hats[1]->EquipClick();
    EXPECT_EQ(PetItem::GetEquippedIndex(Type::Hat), PetItem::NOT_EQUIPPED)
        << "an entry not owned cannot be worn";

    // One click has to refresh the other entries too, because just one hat can be worn and the
    // former one must be offered again.
    hats[2]->EquipClick();
    EXPECT_EQ(hats[2]->equipText->text, "Equipped");
    EXPECT_FALSE(hats[2]->equipBtn->interactable);
    EXPECT_EQ(hats[0]->equipText->text, "Equip");
    EXPECT_TRUE(hats[0]->equipBtn->interactable);
    EXPECT_EQ(pet->hat->picture, "hat_2");
    // Index 2 picks the third position, {0, 220}. The 220 in the next check is the width from
    // hatSize, equal only by chance.
    EXPECT_EQ(pet->hat->GetNode().anchoredPosition.y, 220);
    EXPECT_EQ(pet->hat->GetNode().Size().x, 220);

    hats[0]->EquipClick();
    EXPECT_EQ(hats[2]->equipText->text, "Equip") << "another hat replaces it";
    EXPECT_EQ(pet->hat->picture, "hat_0");
}

// The pair is one item with one index, 1 here, which is looked up in both the left and the right
// lists: -142 and 142.
TEST_F(PetShopTest, EquippingAGlovePairSetsBothHands) {
    CurrencyController::SetBalance(15);
    gloves[1]->BuyClick();
    gloves[1]->EquipClick();
    EXPECT_EQ(pet->glove1->picture, "glove_left_1");
    EXPECT_EQ(pet->glove2->picture, "glove_right_1");
    EXPECT_EQ(pet->glove1->GetNode().anchoredPosition.x, -142);
    EXPECT_EQ(pet->glove2->GetNode().anchoredPosition.x, 142);
}

TEST_F(PetShopTest, AWearableBoughtAdvancesTheShownBuyItemAchievement) {
    // A single instance shared across tests, so the list is loaded and its progress worked out
    // from this test's store before anything is measured.
    MyAchievements& achievements = MyAchievements::instance();
    achievements.LoadFile("tasks");
    achievements.UpdateData();
    // Gives the step of the BuyItem task on show, or -1 if there is none. In that case both
    // readings would be -1 and the final check would fail, so a missing task cannot pass
    // unnoticed.
    const auto shownBuyItem = [&] {
        for (const Achievement& shown : achievements.GetAchievementsToShow())
            if (shown.type == "BuyItem") return shown.currentStep;
        return -1;
    };
    const int before = shownBuyItem();
    CurrencyController::SetBalance(100);
    gloves[0]->BuyClick();
    EXPECT_EQ(shownBuyItem(), before + 1);
}

}  // namespace
}  // namespace Orvane
