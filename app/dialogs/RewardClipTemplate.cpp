#include "app/dialogs/RewardClipTemplate.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/DialogFrame.h"
#include "app/dialogs/PetFigure.h"
#include "platform/scene/Animator.h"
#include "platform/scene/RectMask.h"
#include "platform/services/Translation.h"
#include "platform/videos/RewardClip.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ParticleEffect.h"
#include "platform/widgets/Text.h"

namespace Orvane {
namespace {

constexpr Vector2 PET{260.0f, 286.0f};  // the pet's 400x440 picture, scaled
// Where the pet's feet stand: above the progress bar.
constexpr Vector2 PET_AT{0.0f, -RewardClipTemplate::CARD_HEIGHT / 2.0f + 100.0f};
constexpr float JUMP = 60.0f;
constexpr float GLOW = 340.0f;
constexpr float BAR_WIDTH = 360.0f;
constexpr float BAR_HEIGHT = 16.0f;

// One jump a second: up, down, a little squash on landing; the glow behind breathes with it.
void AddDance(Node& card) {
    Animator& animator = card.AddComponent<Animator>();
    AnimatorClip dance;
    dance.Position(PET_AT, PET_AT + Vector2{0.0f, JUMP}, 0.35f, Ease::OutQuad, "Pet")
        .Position(PET_AT + Vector2{0.0f, JUMP}, PET_AT, 0.3f, Ease::InQuad, "Pet", 0.35f)
        .Scale({1.0f, 1.0f}, {1.1f, 0.9f}, 0.12f, Ease::OutQuad, "Pet", 0.65f)
        .Scale({1.1f, 0.9f}, {1.0f, 1.0f}, 0.23f, Ease::OutBack, "Pet", 0.77f)
        .Scale({1.0f, 1.0f}, {1.08f, 1.08f}, 0.5f, Ease::InOutSine, "Glow")
        .Scale({1.08f, 1.08f}, {1.0f, 1.0f}, 0.5f, Ease::InOutSine, "Glow", 0.5f);
    dance.loop = true;
    animator.AddState("Dance", dance);
}

void AddPet(Node& card) {
    Image& glow = Widgets::Picture(card, "Glow", "", {GLOW, GLOW}, {0.0f, PET_AT.y + PET.y / 2.0f});
    glow.color = Theme::STAR.WithAlpha(0.3f);
    glow.cornerRadius = GLOW / 2.0f;
    // Dressed as the learner dressed it in the shop.
    Node& pet = PetFigure::Build(card, "Pet", PET.x, PET_AT).GetNode();
    pet.pivot = {0.5f, 0.0f};  // squashes onto its feet
    pet.anchoredPosition = PET_AT;
}

// Stars thrown up from behind the pet all the time the clip plays.
void AddStars(Node& card) {
    Node& node = card.CreateChild("Stars", 0);
    node.sizeDelta = {0.0f, 0.0f};
    node.anchoredPosition = {0.0f, PET_AT.y + PET.y * 0.6f};
    ParticleEffect& stars = node.AddComponent<ParticleEffect>();
    stars.picture = "star";
    stars.burstCount = 10;
    stars.emissionRate = 7.0f;
    stars.loop = true;
    stars.lifetime = 1.4f;
    stars.minSpeed = 300.0f;
    stars.maxSpeed = 480.0f;
    stars.spreadDegrees = 100.0f;
    stars.gravity = -560.0f;
    stars.size = 40.0f;
    stars.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    stars.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    stars.destroyWhenDone = false;
}

// How much of the clip has played, along the card's bottom.
Image& AddProgress(Node& card) {
    const Vector2 at{0.0f, -RewardClipTemplate::CARD_HEIGHT / 2.0f + Theme::MARGIN + BAR_HEIGHT / 2.0f};
    Image& track = Widgets::Picture(card, "ProgressTrack", "", {BAR_WIDTH, BAR_HEIGHT}, at);
    track.color = Theme::DISABLED;
    track.cornerRadius = BAR_HEIGHT / 2.0f;
    Image& fill = Widgets::Picture(card, "Progress", "", {BAR_WIDTH, BAR_HEIGHT}, at);
    fill.color = Theme::PRIMARY;
    fill.cornerRadius = BAR_HEIGHT / 2.0f;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    return fill;
}

// The round close control on the card's top-right corner, as the dialogs have it.
Button& AddClose(Node& frame, RewardClip& clip) {
    Node& face = Widgets::IconButton(frame, "ClipCloseButton", "close", Theme::SURFACE);
    Node& control = *face.Parent();
    control.anchorMin = control.anchorMax = {1.0f, 1.0f};
    control.anchoredPosition = {-DialogFrame::CORNER_INSET, -DialogFrame::CORNER_INSET};
    face.Find("Icon")->sizeDelta = {0.0f, 0.0f};
    clip.closeControl = control;
    return *face.GetComponent<Button>();
}

}  // namespace

std::unique_ptr<Node> RewardClipTemplate::Build() {
    auto root = std::make_unique<Node>("RewardClip");
    Widgets::Stretch(*root);
    RewardClip& clip = root->AddComponent<RewardClip>();
    Node& canvas = Widgets::ScreenCanvas(*root, "Canvas");
    // Takes every press: nothing under the clip can be reached while it plays.
    Widgets::Backdrop(canvas, Theme::FADER.WithAlpha(0.9f)).GetComponent<Image>()->raycastTarget = true;

    // The card keeps its stars inside; the close control sits over its corner. On a screen too low
    // for the card (a phone held sideways) the node between scales it down whole, as a dialog's.
    Node& fit = Widgets::Fit(canvas, {CARD_WIDTH + 2.0f * DialogFrame::CORNER_OUTSET, CARD_HEIGHT},
                             DialogFrame::FIT_MARGIN);
    Node& frame = fit.CreateChild("ClipFrame");
    frame.sizeDelta = {CARD_WIDTH, CARD_HEIGHT};
    Node& card = Widgets::Stretch(frame.CreateChild("Card"));
    Image& face = card.AddComponent<Image>();
    face.color = Theme::BACKGROUND;
    face.cornerRadius = Theme::PANEL_RADIUS;
    face.raycastTarget = false;
    card.AddComponent<RectMask>();
    AddPet(card);
    AddStars(card);
    Node& title = Widgets::Label(card, "ClipTitle", Tr("Hooray!"), Theme::HEADING_SIZE, Theme::INK, true);
    title.sizeDelta = {CARD_WIDTH - 2.0f * Theme::ICON_BUTTON, Theme::HEADING_SIZE * 1.5f};
    title.anchoredPosition = {0.0f, CARD_HEIGHT / 2.0f - Theme::MARGIN - Theme::HEADING_SIZE * 0.75f};
    AddDance(card);
    clip.progress = AddProgress(card);
    clip.closeButton = AddClose(frame, clip);
    return root;
}

}  // namespace Orvane
