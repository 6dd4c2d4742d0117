#include "app/learners/PortraitTemplate.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/dialogs/PetFigure.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Image.h"
#include "screens/LearnerPortrait.h"

namespace Orvane {
namespace {

// The pet's share of the disc, and where its hat sits on its pictures' canvas.
constexpr float PET_SHARE = 0.62f;
constexpr Vector2 HAT_CENTRE{200.0f, 48.0f};
constexpr Vector2 HAT_SIZE{220.0f, 150.0f};

}  // namespace

LearnerPortrait& PortraitTemplate::Build(Node& parent, std::string name, float size) {
    Node& node = parent.CreateChild(std::move(name));
    node.sizeDelta = {size, size};
    LearnerPortrait& portrait = node.AddComponent<LearnerPortrait>();
    portrait.petBackground = Theme::BACKGROUND_ALT;
    Image& disc = Widgets::Fill(Widgets::Stretch(node.CreateChild("Disc")), Theme::BACKGROUND_ALT, size / 2);
    portrait.disc = disc;
    const float scale = size * PET_SHARE / PetFigure::CANVAS.x;
    const Vector2 petSize = PetFigure::CANVAS * scale;
    // A little low, so the hat stays inside the disc.
    Image& pet = Widgets::Picture(node, "Pet", "pet/pet", petSize, {0.0f, -size * 0.1f});
    portrait.pet = pet;
    const Vector2 hatAt{(HAT_CENTRE.x - PetFigure::CANVAS.x / 2) * scale,
                        (PetFigure::CANVAS.y / 2 - HAT_CENTRE.y) * scale};
    portrait.hat = Widgets::Picture(pet.GetNode(), "Hat", "pet/none", HAT_SIZE * scale, hatAt);
    return portrait;
}

}  // namespace Orvane
