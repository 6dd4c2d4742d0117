// The home screen's corner: the gift and video buttons and the pet stay off
// the map's tiles on every screen, and the pet wears what the child put on,
// here, in the shop and in the reward clip alike.
#include "HomeStage.h"

#include "app/home/CornerLayout.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "rewards/CurrencyController.h"
#include "rewards/LureSettings.h"
#include "rewards/PetItem.h"
#include "shell/DialogController.h"

#include <algorithm>

namespace Orvane {
namespace {

using Type = PetItem::PetItemType;

Rect WorldRect(const Node& node) {
    const Rect local = node.LocalRect();
    const Vector2 low = node.LocalToWorld({local.x, local.y});
    const Vector2 high = node.LocalToWorld({local.x + local.width, local.y + local.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The part of a inside b (empty: a width or height of 0 or less).
Rect Inside(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y, b.y), top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = Inside(a, b);
    return both.width > 0.5f && both.height > 0.5f;
}

class HomeCornerTest : public HomeStage {
protected:
    std::string Worn(const std::string& figure, const std::string& image) {
        Node* node = Stage().Find(figure);
        EXPECT_NE(node, nullptr) << figure;
        return node ? node->FindDescendant(image)->GetComponent<Image>()->picture : "";
    }
};

TEST_F(HomeCornerTest, TheButtonsAndThePetCoverNoTileWhereverTheMapIsScrolled) {
    struct Screen {
        const char* name;
        Vector2 size;
        float pixelRatio;
        bool docked;  // on the strip below the map, rather than in a lane beside it
    };
    const Screen screens[] = {{"phone", {390.0f, 844.0f}, 3.0f, true},
                              {"tablet", {1280.0f, 800.0f}, 2.0f, false},
                              {"window", {1280.0f, 800.0f}, 1.0f, false},
                              {"tablet upright", {800.0f, 1280.0f}, 2.0f, true}};
    Start();
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Stage().Resize(screen.size, screen.pixelRatio);
        runtime.RunSeconds(0.2f);
        EXPECT_EQ(Stage().Find("Home")->GetComponentInChildren<CornerLayout>()->Docked(), screen.docked);
        Node& view = *Stage().Find("MapView");
        int tilesSeen = 0;
        for (float position : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
            view.GetComponent<ScrollView>()->SetNormalizedPosition({0.0f, position});
            runtime.RunFrames(2);
            const Rect visible = WorldRect(view);
            for (const TopicButton* tile : view.GetComponentsInChildren<TopicButton>()) {
                const Rect shown = Inside(WorldRect(tile->GetNode()), visible);
                if (shown.width <= 0.0f || shown.height <= 0.0f) continue;
                ++tilesSeen;
                for (const char* corner : {"GiftButton", "VideoButton", "HomePet"})
                    EXPECT_FALSE(Overlap(shown, WorldRect(*Stage().Find(corner))))
                        << corner << " over " << tile->GetNode().name << " at " << position;
            }
        }
        EXPECT_GT(tilesSeen, 0);
    }
}

// The grown-up's switches: each lure is shown until switched off, and then
// not at all; the video button takes the gift's corner when that is off.
TEST_F(HomeCornerTest, ASwitchedOffLureIsNotOnTheHomeScreen) {
    struct Case {
        bool video, gift;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("video ") + (c.video ? "on" : "off") + ", gift " + (c.gift ? "on" : "off"));
        if (!(c.video && c.gift)) {
            LureSettings::SetVideoShown(c.video);
            LureSettings::SetGiftShown(c.gift);
        }
        Start();
        EXPECT_EQ(Stage().Find("VideoButton")->ActiveInHierarchy(), c.video);
        EXPECT_EQ(Stage().Find("GiftButton")->ActiveInHierarchy(), c.gift);
        if (c.video && !c.gift) {
            const Rect video = WorldRect(*Stage().Find("VideoButton"));
            EXPECT_GT(video.x + video.width, Stage().ScreenSize().x - 200.0f) << "in the corner";
        }
    }
}

TEST_F(HomeCornerTest, ThePetWearsWhatTheChildPutOnHereInTheShopAndInTheRewardClip) {
    PetItem::SetOwned(Type::Hat, 2);
    PetItem::SetEquippedIndex(Type::Hat, 2);
    CurrencyController::SetBalance(500);
    Start();
    EXPECT_EQ(Worn("HomePet", "Hat"), "pet/hat_2");
    EXPECT_EQ(Worn("HomePet", "Glove1"), "pet/none");

    Tap("HomePet");  // the pet opens the shop
    runtime.RunSeconds(0.5f);
    ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::PetShop));
    Tap("GlovesTab");
    Tap("Gloves_1_Buy");
    Tap("Gloves_1_Equip");
    EXPECT_EQ(Worn("HomePet", "Glove1"), "pet/glove_left_1") << "dressed at once, under the shop";
    Tap("CloseButton");
    runtime.RunSeconds(0.5f);

    Tap("VideoButton");
    runtime.RunSeconds(0.5f);
    Node* clip = Stage().Find("RewardClip");
    ASSERT_NE(clip, nullptr);
    const Node& pet = *clip->FindDescendant("Pet");
    EXPECT_EQ(pet.FindDescendant("Hat")->GetComponent<Image>()->picture, "pet/hat_2");
    EXPECT_EQ(pet.FindDescendant("Glove2")->GetComponent<Image>()->picture, "pet/glove_right_1");
    EXPECT_EQ(pet.FindDescendant("Shawl")->GetComponent<Image>()->picture, "pet/none");
}

}  // namespace
}  // namespace Orvane
