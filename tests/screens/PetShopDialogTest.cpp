/*
 * Drives the pet shop by touch from the home screen and checks what a purchase does to the
 * balance, the owned items, the shop's buttons and the pet's pictures. Each fresh scenario wipes
 * the preferences and sets the balance before Start, so the screen is built from that state. The
 * last Start skips the wipe, which is how it shows that the worn hat is stored.
 */
#include "HomeStage.h"

#include "app/dialogs/PetShopDialog.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/CurrencyController.h"
#include "rewards/PetItem.h"
#include "shell/DialogController.h"

namespace Orvane {
namespace {

using PetShopDialogTest = HomeStage;
using Type = PetItem::PetItemType;

// The shop opened from the home screen's button, bought from and worn by touch.
TEST_F(PetShopDialogTest, BuyingTakesExactlyThePriceAndWearingShowsOnThePet) {
    const int price = PetShopDialog::HAT_PRICES[2];
    // The two balances lie on either side of the limit: the exact price buys and leaves 0, one
    // less buys nothing and stays as it was.
    const struct {
        int balance;
        bool bought;
    } cases[] = {{price, true}, {price - 1, false}};
    for (const auto& c : cases) {
        CPlayerPrefs::DeleteAll();
        CurrencyController::SetBalance(c.balance);
        Start();
        Tap("ShopButton");
        runtime.RunSeconds(0.5f);
        ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::PetShop));
        EXPECT_EQ(Stage().Find("Hat_2_Buy")->Find("Label")->GetComponent<Text>()->text,
                  std::to_string(price));
        Tap("Hat_2_Buy");
        EXPECT_EQ(PetItem::IsOwned(Type::Hat, 2), c.bought) << c.balance;
        EXPECT_EQ(CurrencyController::GetBalance(), c.bought ? 0 : c.balance);
        EXPECT_EQ(Stage().Find("Hat_2_Equip")->ActiveSelf(), c.bought);
        EXPECT_EQ(Stage().Find("Hat_2_Buy")->ActiveSelf(), !c.bought);
        EXPECT_EQ(PetItem::GetEquippedIndex(Type::Hat), PetItem::NOT_EQUIPPED) << "buying does not put it on";
    }
    // The equip button is inactive here, so the tap has nothing to reach.
    Tap("Hat_2_Equip");
    EXPECT_EQ(PetItem::GetEquippedIndex(Type::Hat), -1) << "the last case bought nothing";

    CPlayerPrefs::DeleteAll();
    CurrencyController::SetBalance(1000);
    Start();
    Tap("ShopButton");
    runtime.RunSeconds(0.5f);
    // Hat 4 is bought but not put on, so hat 2 stays on the pet and hat 4 still offers "Equip".
    for (const char* name : {"Hat_2_Buy", "Hat_2_Equip", "Hat_4_Buy"}) Tap(name);
    Node& pet = *Stage().Find("Pet");
    EXPECT_EQ(pet.Find("Hat")->GetComponent<Image>()->picture, "pet/hat_2");
    EXPECT_EQ(Stage().Find("Hat_2_Equip")->Find("Label")->GetComponent<Text>()->text, "Equipped");
    EXPECT_FALSE(Stage().Find("Hat_2_Equip")->GetComponent<Button>()->interactable);
    EXPECT_EQ(Stage().Find("Hat_4_Equip")->Find("Label")->GetComponent<Text>()->text, "Equip");

    Tap("GlovesTab");
    EXPECT_TRUE(Stage().Find("Gloves")->ActiveSelf());
    EXPECT_FALSE(Stage().Find("Hats")->ActiveSelf());
    Tap("Gloves_1_Buy");
    Tap("Gloves_1_Equip");
    // One gloves item dresses two nodes, each with its own left or right picture.
    EXPECT_EQ(pet.Find("Glove1")->GetComponent<Image>()->picture, "pet/glove_left_1");
    EXPECT_EQ(pet.Find("Glove2")->GetComponent<Image>()->picture, "pet/glove_right_1");

    Start();  // a restart keeps what is worn
    Tap("ShopButton");
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(Stage().Find("Pet")->Find("Hat")->GetComponent<Image>()->picture, "pet/hat_2");
}

}  // namespace
}  // namespace Orvane
